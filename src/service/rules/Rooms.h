#pragma once

#include "service/rules/Context.h"

/// Multiplayer rooms: a member list and a small table that the members share.
namespace pinvale::service::rooms {

online::SharedGroup get(Context& context, const std::string& roomId);
void create(Context& context, const std::string& roomId);
void update(Context& context, const std::string& roomId, const online::TextMap& data);
void removeMembers(Context& context, const std::string& roomId, const std::vector<std::string>& playerIds);

/// Whether the caller got a seat. Joining closes `windowSeconds` after the room's settings were written.
bool join(Context& context, const std::string& roomId, double windowSeconds);

/// Whether the multiplayer switch and the caller's own permission let the caller take part.
bool callerMayPlay(Context& context);

} // namespace pinvale::service::rooms
