#pragma once

#include "service/rules/Context.h"
#include "service/wire/Records.h"

/// Players, their sessions, names, bans and follows.
namespace pinvale::service::accounts {

Session signIn(Context& context, const std::string& titleId, const std::string& deviceId, bool createAccount);
/// The player of a session used within `sessionLifetimeDays`, marking it used; `NotSignedIn` otherwise.
Player authenticate(Context& context, const std::string& sessionToken);
/// Whether `authenticate` would write: the session's mark of use is stale, or it has ended.
bool sessionNeedsWrite(Store& store, const std::string& sessionToken, TimePoint now);

online::Account own(Context& context);
online::Account byId(Context& context, const std::string& playerId);
online::Account byName(Context& context, const std::string& displayName);
/// Refuses a name that breaks one of the rules (see `nameRules`), and a change within `usernameChangeLimit` days
/// of the last one (`LimitReached`, with the time of the next allowed change under "nextChange").
std::string setDisplayName(Context& context, const std::string& wanted);
/// The caller's display name; empty when they have none.
std::string displayName(Context& context);

/// Whether another player's name looks like this one: equal but for case, accents typed another way, or letters of
/// another script that look the same.
bool looksLikeAnothersName(Context& context, const std::string& name);

/// Gives the names of an older database their skeletons, which the look-alike rule compares.
void fillNameSkeletons(Store& store);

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
