/*
 * Runs the catalog's requests as checks followed by SQL on the items, reviews and reports tables.
 * Lookups by id pass through `find`, which hides what the caller may not see, so `get`, and with
 * it `remove`, `review` and `report`, answers `NotFound` for a hidden item just as for a missing
 * one. `create` finishes its checks before it inserts, then reads the row back. `setModeration`
 * and `erase` ask nothing about the caller: `moderate` and `remove` do that before calling them.
 */
#include "service/rules/Catalog.h"

#include <fmt/core.h>

#include <set>

#include "levelformat/LevelCode.h"
#include "platform/core/Dates.h"
#include "platform/core/Strings.h"
#include "service/rules/Accounts.h"
#include "service/rules/Items.h"
#include "service/rules/Periods.h"
#include "service/rules/PlayerData.h"
#include "service/rules/Settings.h"

namespace pinvale::service::catalog {
namespace {

using online::ModerationStatus;

constexpr std::size_t maxItemBytes = 192 << 10;
constexpr std::size_t maxRemarkBytes = 4096;
constexpr std::size_t maxIds = 200;
constexpr int maxRating = 5;
constexpr int maxReportCategory = 9;
// Local clocks run at most 14 hours ahead of UTC; the same bound serves for offsets behind it.
constexpr std::chrono::minutes maxUtcOffset = std::chrono::hours(14);
constexpr const char* noSuchItem = "There is no such item";

// A range check, since a status may be cast from any integer, as in `statusOfNewLevels`. It holds
// only while the statuses are numbered without gaps from `NotSet` to `Rejected`.
bool isDefined(ModerationStatus status) {
    return ModerationStatus::NotSet <= status && status <= ModerationStatus::Rejected;
}

// Curators are held to this too. The one type accepted is that of a default `NewItem`, and an
// absent moderation status passes.
void requireWellFormed(const online::NewItem& item) {
    require(item.type == online::NewItem().type, ErrorCode::Invalid, "There is no such item type");
    require(!item.contentType.empty() && !online::neutralText(item.title).empty(), ErrorCode::Invalid,
            "An item needs a content type and a title");
    require(!item.moderation || isDefined(*item.moderation), ErrorCode::Invalid, "There is no such moderation status");
    requireAtMost(wire::encode(item), maxItemBytes, "The item");
}

/// A player's level bears the player's own id and display name (none for a player without one), whatever the game
/// wrote.
void makeOwnPlainLevel(Context& context, online::NewItem& item) {
    online::DisplayProperty& shown = item.displayProperties;
    require(item.contentType == items::playerLevel && shown.prize == 0 && shown.category == 0, ErrorCode::Forbidden,
            "Only curators can publish this");
    // The id must already be the caller's, or the item is refused; the name is simply overwritten.
    require(shown.creatorAccountID == context.caller.id, ErrorCode::Forbidden, "You can only publish your own levels");
    shown.creatorDisplayName = accounts::displayName(context);
}

/// The limits that the editor keeps, in the editor's words. A level carries its code twice, as its level code and as
/// its description, which is what games play: each is held to them.
void requireWithinLimits(Context& context, const online::NewItem& item) {
    // Zero or less, which is also the default, switches a limit off.
    const int longest = settings::integer(context.store, "levelLenghtLimit", 0);
    const int most = settings::integer(context.store, "obstaclesLimit", 0);
    // Length is counted in code points, not bytes: "é" takes two bytes in UTF-8 but counts once.
    const auto fits = [&](const std::string& code) {
        return (longest <= 0 || std::ssize(toUtf32(code)) <= longest) &&
               (most <= 0 || levelcode::objectCount(code) <= most);
    };
    bool all = fits(item.displayProperties.levelCode);
    for (const auto& [language, text] : item.description) all = all && fits(text);
    require(all, ErrorCode::LimitReached, "Too many elements, unable to post level");
}

// Posting is on when the setting is absent, and any value but 1 switches it off. A daily limit of
// zero or less means no limit.
void requirePostingAllowed(Context& context, std::chrono::minutes utcOffset) {
    require(settings::integer(context.store, "postingAllowed", 1) == 1, ErrorCode::Forbidden,
            "Posting levels is switched off");
    require(std::chrono::abs(utcOffset) <= maxUtcOffset, ErrorCode::Invalid, "There is no such time zone");
    const int limit = settings::integer(context.store, "dailyPostLimit", 0);
    if (limit <= 0) return;

    // Both ids must match, so a level that names the caller as its author but was published by
    // someone else does not use up the caller's limit.
    const auto postedSince = [&](TimePoint since) {
        return context.store.count(
            "SELECT count(*) FROM items WHERE creatorAccountID = ? AND created >= ? AND creator = ?",
            {context.caller.id, since, context.caller.entityId});
    };
    // The time zone is the caller's word, but 24 hours never touch more than two local days.
    const TimePoint localMidnight = startOfDay(context.now + utcOffset) - utcOffset;
    // At 23:30 UTC with an offset of 120 minutes it is 01:30 locally, so the day began at 22:00
    // UTC. With a limit of 5, a fifth level since then still passes and a sixth is refused. The
    // second count stops a caller who keeps changing the offset: 9 levels in the last 24 hours
    // pass, 10 do not.
    require(postedSince(localMidnight) < limit && postedSince(context.now - std::chrono::days(1)) / 2 < limit,
            ErrorCode::LimitReached, "You have reached the daily limit of levels");
}

// A setting outside the defined statuses counts as `NotSet`, so that no undefined status reaches
// the items table.
ModerationStatus statusOfNewLevels(Store& store) {
    const auto status = static_cast<ModerationStatus>(settings::integer(store, "waitForModeration", 0));
    return isDefined(status) ? status : ModerationStatus::NotSet;
}

/// Unlisted, rejected and awaiting items exist only for their creators and for curators, as in searches.
std::optional<online::Item> find(Context& context, const std::string& itemId) {
    // AND binds tighter than OR in SQL, so the creator sees the item whatever its listing and
    // moderation.
    static const std::string sql = fmt::format(
        "SELECT {}, listed AND moderation NOT IN (?, ?) OR creator = ? FROM items WHERE id = ?", items::columns);
    const auto row =
        context.store.query(sql, {static_cast<int>(ModerationStatus::Rejected),
                                  static_cast<int>(ModerationStatus::Awaiting), context.caller.entityId, itemId});
    // The visibility flag comes right after the item's own columns, hence the index
    // `items::columnCount`. Only when it is false does it matter whether the caller is a curator.
    if (!row || !(row.integer(items::columnCount) || playerData::callerIsCurator(context))) return std::nullopt;
    return items::fromRow(row);
}

} // namespace

online::Item create(Context& context, const online::NewItem& item, int utcOffsetMinutes) {
    requireWellFormed(item);
    online::NewItem accepted = item;
    // Curators skip this block: they may publish other content types, are not counted against the
    // daily limit, and keep the moderation status they sent.
    if (!playerData::callerIsCurator(context)) {
        makeOwnPlainLevel(context, accepted);
        requirePostingAllowed(context, std::chrono::minutes(utcOffsetMinutes));
        // Replaces whatever status the player sent, so nobody can approve their own level.
        accepted.moderation = statusOfNewLevels(context.store);
    }
    // Outside the block above, because a curator's player levels must keep the limits too.
    if (item.contentType == items::playerLevel) requireWithinLimits(context, accepted);
    const std::string id = newId();
    const TimePoint created = items::insert(context.store, id, accepted, context.caller.entityId, context.now);
    // A hidden or unpublished speedrun leaves the running one alone. The restart takes the
    // creation time that `items::insert` returned.
    if (item.contentType == items::dailySpeedrun && item.publish && !item.hidden) {
        periods::restartDaily(context.store, created);
    }
    // `find` lets creators see their own items, so this succeeds even for a level that awaits
    // moderation.
    return get(context, id);
}

online::Item get(Context& context, const std::string& itemId) {
    auto item = find(context, itemId);
    require(item.has_value(), ErrorCode::NotFound, noSuchItem);
    return std::move(*item);
}

// Ids that are missing or hidden are left out without an error, so the result can be shorter than
// the request. Items come in the order in which their ids first appear.
std::vector<online::Item> getMany(Context& context, const std::vector<std::string>& itemIds) {
    // Counted before duplicates are dropped: 201 copies of one id are refused.
    require(itemIds.size() <= maxIds, ErrorCode::Invalid, "The number of ids exceeded the maximum of 200");
    std::vector<online::Item> found;
    // The views point into `itemIds`, which outlives the set.
    std::set<std::string_view> seen;
    for (const std::string& id : itemIds) {
        if (!seen.insert(id).second) continue;
        if (auto item = find(context, id)) found.push_back(std::move(*item));
    }
    return found;
}

void remove(Context& context, const std::string& itemId) {
    // An item hidden from the caller ends here with `NotFound`, before the question of ownership
    // arises.
    const online::Item item = get(context, itemId);
    // A curator's prize copy still names the level's author, who may take it down.
    const bool isAuthor =
        item.contentType == items::playerLevel && item.displayProperties.creatorAccountID == context.caller.id;
    require(isAuthor || item.creatorEntityId == context.caller.entityId || playerData::callerIsCurator(context),
            ErrorCode::Forbidden, "You can only delete your own levels");
    erase(context.store, itemId);
}

void review(Context& context, const std::string& itemId, int rating, const std::string& text) {
    require(1 <= rating && rating <= maxRating, ErrorCode::Invalid, "A rating is 1 to 5");
    requireAtMost(text, maxRemarkBytes, "The review");
    Store& store = context.store;
    const std::string& self = context.caller.id;
    // `ratings` counts players, not reviews: one who gives 3 and later 5 adds 1 in total. The
    // look-up must precede the INSERT below, after which a review would always be found. The call
    // to `get` also refuses hidden items before anything is written.
    if (!store.exists("SELECT 1 FROM reviews WHERE item = ? AND player = ?", {get(context, itemId).id, self})) {
        store.run("UPDATE items SET ratings = ratings + 1 WHERE id = ?", {itemId});
    }
    store.run("INSERT OR REPLACE INTO reviews VALUES (?, ?, ?, ?)", {itemId, self, rating, text});
}

bool report(Context& context, const std::string& itemId, const std::string& reason, int category) {
    require(0 <= category && category <= maxReportCategory, ErrorCode::Invalid, "A report's category is 0 to 9");
    requireAtMost(reason, maxRemarkBytes, "The reason");
    Store& store = context.store;
    const std::string item = get(context, itemId).id;
    // Read before the write, which would make the answer always true.
    const bool replaced =
        store.exists("SELECT 1 FROM reports WHERE item = ? AND player = ?", {item, context.caller.id});
    store.run("INSERT OR REPLACE INTO reports VALUES (?, ?, ?, ?, ?)",
              {item, context.caller.id, category, reason, context.now});
    return replaced;
}

void moderate(Context& context, const std::string& itemId, ModerationStatus status, const std::string& reason) {
    require(playerData::callerIsCurator(context), ErrorCode::Forbidden, "Only curators can moderate");
    setModeration(context.store, itemId, status, reason);
}

// Goes through `moderate` for its curator check; the empty reason overwrites an earlier one.
void reject(Context& context, const std::string& itemId) {
    moderate(context, itemId, ModerationStatus::Rejected, "");
}

void setModeration(Store& store, const std::string& itemId, ModerationStatus status, const std::string& reason) {
    require(isDefined(status), ErrorCode::Invalid, "There is no such moderation status");
    requireAtMost(reason, maxRemarkBytes, "The reason");
    const int changed = store.run("UPDATE items SET moderation = ?, moderation_reason = ? WHERE id = ?",
                                  {static_cast<int>(status), reason, itemId});
    // SQLite counts a matched row as changed even if its values stay the same, so repeating a
    // decision succeeds and only an unknown id is refused.
    require(changed == 1, ErrorCode::NotFound, noSuchItem);
}

void erase(Store& store, const std::string& itemId) {
    require(store.run("DELETE FROM items WHERE id = ?", {itemId}) == 1, ErrorCode::NotFound, noSuchItem);
}

} // namespace pinvale::service::catalog
