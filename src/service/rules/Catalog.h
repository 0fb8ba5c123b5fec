#pragma once

#include "service/rules/Context.h"

/// Who may create, see and change the catalog's items.
namespace pinvale::service::catalog {

/// The daily limit counts from the caller's own midnight, which `utcOffsetMinutes` gives.
online::Item create(Context& context, const online::NewItem& item, int utcOffsetMinutes);
online::Item get(Context& context, const std::string& itemId);
std::vector<online::Item> getMany(Context& context, const std::vector<std::string>& itemIds);
void remove(Context& context, const std::string& itemId);
void review(Context& context, const std::string& itemId, int rating, const std::string& text);
/// One report for each player and item; true when it replaced the player's earlier one.
bool report(Context& context, const std::string& itemId, const std::string& reason, int category);
void moderate(Context& context, const std::string& itemId, online::ModerationStatus status, const std::string& reason);
void reject(Context& context, const std::string& itemId);

/// What a curator's moderation does, without the question of who asks. Refuses an unknown item.
void setModeration(Store& store, const std::string& itemId, online::ModerationStatus status, const std::string& reason);
/// Takes an item down with its reviews; refuses an unknown item.
void erase(Store& store, const std::string& itemId);

} // namespace pinvale::service::catalog
