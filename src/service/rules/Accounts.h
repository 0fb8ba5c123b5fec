#pragma once

#include "service/rules/Context.h"
#include "service/wire/Records.h"

/// Players, their sessions, names, bans and follows.
namespace pinvale::service::accounts {

Session signIn(Context& context, const std::string& titleId, const std::string& deviceId, bool createAccount);
Player authenticate(Store& store, const std::string& sessionToken);

online::Account own(Context& context);
online::Account byId(Context& context, const std::string& playerId);
online::Account byName(Context& context, const std::string& displayName);
std::string setDisplayName(Context& context, const std::string& wanted);

/// The id of the player with this display name, in any case.
std::optional<std::string> idOfName(Store& store, const std::string& displayName);

/// An account without a device, so that nobody can sign in to it.
Player createUnowned(Store& store, const std::string& displayName);
void blockWord(Store& store, const std::string& word);

void ban(Store& store, const std::string& playerId, const std::string& reason, std::optional<TimePoint> until);
void unban(Store& store, const std::string& playerId);

std::vector<online::Follow> follows(Context& context);
void followById(Context& context, const std::string& playerId);
void followByName(Context& context, const std::string& displayName);
void unfollow(Context& context, const std::string& playerId);

} // namespace pinvale::service::accounts
