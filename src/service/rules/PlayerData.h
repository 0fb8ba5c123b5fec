#pragma once

#include "service/rules/Context.h"

/// Each player's table of key to text.
namespace pinvale::service::playerData {

online::DataMap get(Context& context, const std::string& playerId);
void update(Context& context, const online::TextMap& data, online::Permission permission);

/// Sets one of the keys that only the operator may write; refuses a value that the game could not read in it.
void setServerKey(Context& context, const std::string& playerId, const std::string& key, const std::string& value);

/// The keys that only the operator may write.
std::vector<std::string_view> serverKeyNames();

/// One of the caller's values as a number; 0 when it is absent or not one.
int ownInteger(Context& context, std::string_view key);

bool callerIsCurator(Context& context);

} // namespace pinvale::service::playerData
