/*
 * Keeps one row in periods for each of the two cycles and replaces it when its time is up. Each
 * change goes through start, which writes the row and drops old scores; begin and closeOverdue
 * also add a catalog item, restartDaily and reschedule do not. A closing daily period pays its
 * winners before its version moves on. The functions that close or reschedule a period read the
 * rows that begin writes, so begin has to run first on a new database.
 */
#include "service/rules/Periods.h"

#include <fmt/core.h>

#include "service/rules/Currencies.h"
#include "service/rules/Items.h"
#include "service/rules/Settings.h"
#include "service/rules/Standings.h"
#include "service/rules/Statistics.h"
#include "service/wire/Records.h"

namespace pinvale::service {
namespace {

struct PrizeTable {
    int firstPlace = 0;
    int secondPlace = 0;
    int thirdPlace = 0;
    int top10 = 0;
};

} // namespace

PINVALE_WIRE_RECORD(PrizeTable, firstPlace, secondPlace, thirdPlace, top10);

namespace periods {
namespace {

constexpr int defaultHours = 24;
constexpr int paidPlaces = 10;

struct Cycle {
    const char* statistic;
    const char* contentType;
    const char* durationSetting;
};

constexpr Cycle daily{statistics::dailySpeedrun, items::dailySpeedrun, "durationInHours"};
constexpr Cycle streak{statistics::streaks, items::levelOfTheDay, "levelOfTheDayDuration"};

struct Period {
    std::uint32_t version = 0;
    TimePoint starts;
};

// A setting of zero or less falls back to the default, so runningAt never divides by zero.
std::chrono::hours durationOf(Store& store, const Cycle& cycle) {
    const int hours = settings::integer(store, cycle.durationSetting, defaultHours);
    return std::chrono::hours(hours > 0 ? hours : defaultHours);
}

Period current(Store& store, const Cycle& cycle) {
    const auto row = store.query("SELECT version, starts FROM periods WHERE statistic = ?", {cycle.statistic});
    return {static_cast<std::uint32_t>(row.int64(0)), row.time(1)};
}

/// `period` moved on by as many whole durations as have passed.
Period runningAt(Store& store, const Cycle& cycle, const Period& period, TimePoint now) {
    // The division drops the unfinished part: with a duration of 24 hours and 49 hours gone,
    // version 3 becomes 5 and the start moves on by 48 hours. A start that lies ahead of now
    // leaves the period as it is.
    const auto duration = durationOf(store, cycle);
    const auto passed = std::max<std::int64_t>(0, (now - period.starts) / duration);
    return {period.version + static_cast<std::uint32_t>(passed), period.starts + passed * duration};
}

void start(Store& store, const Cycle& cycle, const Period& period) {
    store.run("INSERT OR REPLACE INTO periods VALUES (?, ?, ?, ?)",
              {cycle.statistic, period.version, period.starts, period.starts + durationOf(store, cycle)});
    // Starting version 5 keeps the scores of 4 and deletes those of 3 and older. Versions count
    // from 1, as the unsigned subtraction would wrap at 0.
    store.run("DELETE FROM scores WHERE statistic = ? AND version < ?", {cycle.statistic, period.version - 1});
    standings::dropVersionsBefore(store, cycle.statistic, period.version - 1);
}

/// The pool's entry for this version. Without a pool the last item returns, since prizes are paid once for each id.
std::optional<online::NewItem> nextItem(Store& store, const Cycle& cycle, std::uint32_t version) {
    // Positions count from 0, so in a pool of three, versions 1 and 4 both take position 0. In an
    // empty pool the remainder by zero is NULL in SQLite, so no row matches and the query below
    // decides.
    if (const auto entry = store.query("SELECT item FROM pools WHERE content_type = ?1"
                                       " AND position = ?2 % (SELECT count(*) FROM pools WHERE content_type = ?1)",
                                       {cycle.contentType, version - 1})) {
        return wire::decode<online::NewItem>(entry.text(0));
    }
    const auto newest = store.query(
        fmt::format("SELECT {} FROM items WHERE title = ?1 AND content_type = ?1 AND listed AND moderation IN (?2, ?3)"
                    " ORDER BY created DESC",
                    items::columns),
        {cycle.contentType, static_cast<int>(online::ModerationStatus::NotSet),
         static_cast<int>(online::ModerationStatus::Approved)});
    if (!newest) return std::nullopt;
    const online::Item last = items::fromRow(newest);
    return online::NewItem{last.type, last.contentType, last.title, last.description, last.displayProperties};
}

void startWithNextItem(Store& store, const Cycle& cycle, const Period& period) {
    start(store, cycle, period);
    if (const auto item = nextItem(store, cycle, period.version)) {
        const std::string house = store.query("SELECT entity FROM players WHERE device_hash IS NULL").text(0);
        items::insert(store, newId(), *item, house, period.starts);
    }
}

void payDailyPrizes(Store& store, std::uint32_t version) {
    const auto table = settings::record<PrizeTable>(store, "dailySpeedrunRewards");
    const int podium[] = {table.firstPlace, table.secondPlace, table.thirdPlace};
    for (const online::BoardRow& row : statistics::ranking(store, daily.statistic, version, 0, paidPlaces)) {
        // Positions count from 0: 0 to 2 take the podium's prizes, 3 and later the common one.
        currencies::awardCoins(store, row.playerId,
                               row.position < std::ssize(podium) ? podium[row.position] : table.top10);
        if (row.position == 0) statistics::awardCrown(store, row.playerId);
    }
}

} // namespace

void begin(Store& store, TimePoint now) {
    const Period first{1, TimePoint()};
    // The daily cycle takes only the aligned start and stays at version 1. The streak takes the
    // version too, so at 24 hours it begins with the number of whole days since 1970 plus one.
    startWithNextItem(store, daily, {first.version, runningAt(store, daily, first, now).starts});
    startWithNextItem(store, streak, runningAt(store, streak, first, now));
}

bool anyOverdue(Store& store, TimePoint now) {
    return store.exists("SELECT 1 FROM periods WHERE ends <= ?", {now});
}

void closeOverdue(Store& store, TimePoint now) {
    if (!anyOverdue(store, now)) return;

    const Period lastDaily = current(store, daily);
    if (const Period due = runningAt(store, daily, lastDaily, now); due.version != lastDaily.version) {
        payDailyPrizes(store, lastDaily.version);
        startWithNextItem(store, daily, {lastDaily.version + 1, due.starts});
    }
    // Every streak period counts, also those in which the service was not running: a missed day breaks a streak.
    const Period lastStreak = current(store, streak);
    // After three passed durations version 7 becomes 10, and start deletes the scores below 9, so
    // those of 7 are gone.
    if (const Period due = runningAt(store, streak, lastStreak, now); due.version != lastStreak.version) {
        startWithNextItem(store, streak, due);
    }
}

void restartDaily(Store& store, TimePoint time) {
    const std::uint32_t version = current(store, daily).version;
    payDailyPrizes(store, version);
    // No item is drawn, and the new period runs its full duration from the given time, off the
    // earlier boundaries.
    start(store, daily, {version + 1, time});
}

void reschedule(Store& store) {
    // Version and start stay the same, so only the end is worked out anew.
    for (const Cycle& cycle : {daily, streak}) start(store, cycle, current(store, cycle));
}

void addToPool(Store& store, const online::NewItem& item) {
    // The count before the insert is the next free position, so positions run from 0 without gaps,
    // as the remainder in nextItem needs.
    store.run("INSERT INTO pools VALUES (?1, (SELECT count(*) FROM pools WHERE content_type = ?1), ?2)",
              {item.contentType, wire::encode(item)});
}

} // namespace periods
} // namespace pinvale::service
