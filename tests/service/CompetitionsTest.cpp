/*
 * Plays through the competitive features with several signed-in devices: leaderboards and their
 * periods, shared rooms, and matchmaking. Time moves only when a test advances the clock, and a
 * period that has run out shows its effects in the calls that follow. Boards are rendered as text
 * rows, so rank, name and value are compared together. Rooms and tickets depend on the order of
 * calls, since a seat may hang on a ticket filed before and on the age of the room.
 */
#include <fmt/format.h>

#include "service/ServiceFixture.h"

namespace pinvale::test {
using enum ErrorCode;
namespace {

constexpr const char* daily = "Daily Speedrun ms";

std::string rowsOf(const Board& board) {
    std::vector<std::string> rows;
    for (const BoardRow& row : board.rows) {
        rows.push_back(fmt::format("{} {} {}", row.position, row.displayName.value_or("-"), row.value));
    }
    return fmt::format("{}", fmt::join(rows, ", "));
}

Board top(const Device& device, const std::string& name, Api::Version version = {}) {
    return device.call(&Api::getLeaderboard, name, 0, 10, version);
}

std::string around(const Device& device, const std::string& name, int count, Api::Version version = {}) {
    return rowsOf(device.call(&Api::getLeaderboardAroundPlayer, name, count, version));
}

void score(const Device& device, const std::string& name, int value) {
    device.call(&Api::updateStatistic, name, value, current);
}

// Asks for a single item, newest first. If there is none, at(0) throws and the test fails.
Item newest(const Device& device, const std::string& kind) {
    return device.call(&Api::searchItems, SearchRequest{kind, "", "lastModifiedDate desc", 1}).items.at(0);
}

// The number of seats is also the end of the room's name, so host X with 3 seats gets room_X3. The
// update is needed because a room without maxPlayers takes nobody in.
std::string openRoom(const Device& host, const std::string& hostId, int seats) {
    const std::string room = fmt::format("room_{}{}", hostId, seats);
    host.call(&Api::createSharedGroup, room);
    host.call(&Api::updateSharedGroup, room, TextMap{{"maxPlayers", std::to_string(seats)}});
    return room;
}

} // namespace

PINVALE_CONTRACT_SUITE(Competitions);

TEST_P(Competitions, BoardsRankAndAggregate) {
    const Device ann = player("Ann"), bob = player("Bob"), cy = player("Cy"), dee = player("Dee");
    EXPECT_EQ(rowsOf(top(ann, "Speedrun7", 0u)), "");
    score(bob, "Speedrun7", -900);
    score(ann, "Speedrun7", -500);
    score(bob, "Speedrun7", -500);
    score(ann, "Speedrun7", -500);
    score(cy, "Speedrun7", -700);
    score(cy, "Speedrun7", -800);
    // This board keeps each player's best value: Bob rises from -900 to -500, and Cy's later -800
    // does not replace -700. Ann reached -500 before Bob and stays ahead of him, also after
    // sending it again.
    EXPECT_EQ(rowsOf(top(dee, "Speedrun7")), "0 Ann -500, 1 Bob -500, 2 Cy -700");
    EXPECT_EQ(around(bob, "Speedrun7", 1), "1 Bob -500");
    EXPECT_EQ(around(bob, "Speedrun7", 3), "0 Ann -500, 1 Bob -500, 2 Cy -700");
    // The window is centred on the player and cut off at the edge, not shifted to fill it: Ann at
    // the top gets two rows out of three. Dee has no score and is placed last with 0, although 0
    // is more than the others have.
    EXPECT_EQ(around(ann, "Speedrun7", 3), "0 Ann -500, 1 Bob -500");
    EXPECT_EQ(around(dee, "Speedrun7", 3), "2 Cy -700, 3 Dee 0");
    EXPECT_EQ(around(dee, "Speedrun7", 1), "3 Dee 0");

    score(ann, "RankIron", 80);
    // Unlike the speedrun board, this one takes the latest value, even when it is lower.
    score(ann, "RankIron", -1);
    EXPECT_EQ(rowsOf(top(ann, "RankIron")), "0 Ann -1");
    for (const char* name : {"Speedrun", "Speedrun1.5", "Other"}) {
        EXPECT_EQ(ann.refusal(&Api::updateStatistic, name, 1, current), Invalid) << name;
    }
}

TEST_P(Competitions, TheDailyPeriodClosesAndPaysOnce) {
    std::vector<Device> runners;
    for (int place = 1; place <= 11; ++place) score(runners.emplace_back(player(std::to_string(place))), daily, -place);
    // The reference is taken after the loop, since a growing vector would move its elements.
    const Device& winner = runners.front();
    const Item first = newest(winner, "Speedrun");
    EXPECT_EQ(neutralText(first.description), "first run");
    // Goes to the last millisecond of the period, when nothing may be paid yet.
    clock.advance(first.creationDate + 24h - 1ms - clock.now());
    EXPECT_EQ(winner.coins(), 0);

    clock.advance(1h);
    // All eleven requests leave before any answer is awaited, so the period that is due must be
    // closed and paid once, whichever of them comes first.
    for (const Device& runner : runners) runner.api->getTime({}, {});
    std::vector<int> paid;
    for (const Device& runner : runners) paid.push_back(runner.coins());
    EXPECT_THAT(paid, ElementsAre(1000, 500, 250, 100, 100, 100, 100, 100, 100, 100, 0));
    const Item second = newest(winner, "Speedrun");
    EXPECT_EQ(neutralText(second.description), "second run");
    // The new period starts where the old one ended, not at the call that noticed it almost an
    // hour later.
    EXPECT_EQ(second.creationDate, first.creationDate + 24h);
    EXPECT_EQ(top(winner, daily).version, 2u);
    EXPECT_EQ(rowsOf(top(winner, daily)), "");
    EXPECT_EQ(top(winner, daily, 1u).rows.size(), 10u);

    // The clock now stands just short of 97 hours after the first run, so the newest one begins at
    // 96. The periods in between had no scores, and the winner gets no second payment and keeps a
    // single crown.
    clock.advance(72h);
    EXPECT_EQ(winner.coins(), 1000);
    EXPECT_EQ(rowsOf(top(winner, "Crown Leaderboard")), "0 1 1");
    EXPECT_EQ(newest(winner, "Speedrun").creationDate, first.creationDate + 96h);
}

TEST_P(Competitions, ACuratorsSpeedrunStartsAPeriod) {
    const Device ann = player("Ann");
    score(ann, daily, -100);
    const Item picked = curator().publish(itemOfKind("Speedrun", "picked"));
    EXPECT_EQ(ann.coins(), 1000);
    clock.advance(23h);
    EXPECT_EQ(newest(ann, "Speedrun").id, picked.id);
    EXPECT_EQ(top(ann, daily).version, 2u);
    // 23 hours are within the usual period but beyond 20, so the shorter duration ends it at once,
    // dated back to 20 hours after the curator's pick.
    admin->setSetting("durationInHours", "20");
    EXPECT_EQ(newest(ann, "Speedrun").creationDate, picked.creationDate + 20h);
}

TEST_P(Competitions, StreakPeriodsCountDaysOfAbsence) {
    const Device ann = player("Ann");
    const std::uint32_t today = top(ann, "Strikes").version;
    const Item level = curator().publish(itemOfKind("LevelOfTheDay", "code"));
    // This version is still accepted, so a curator's level of the day does not start a new period
    // as a curator's speedrun does.
    ann.call(&Api::updateStatistic, "Strikes", 4, today);

    clock.advance(12h);
    EXPECT_EQ(ann.refusal(&Api::updateStatistic, "Strikes", 5, today), Conflict);
    EXPECT_EQ(around(ann, "Strikes", 1), "0 Ann 0");
    EXPECT_EQ(around(ann, "Strikes", 1, today), "0 Ann 4");
    EXPECT_NE(newest(ann, "LevelOfTheDay").id, level.id);
    // Versions go on counting while nobody plays: one step after the first 12 hours and three more
    // here give today + 4.
    clock.advance(72h);
    EXPECT_EQ(top(ann, "Strikes").version, today + 4);
}

TEST_P(Competitions, ARoomLivesFromCreationToReuse) {
    const Device ann = player("Ann"), bob = player("Bob"), cy = player("Cy");
    const TimePoint origin = clock.now();
    const std::string room = openRoom(ann, ann.id, 3);
    EXPECT_EQ(ann.refusal(&Api::createSharedGroup, room), Conflict);
    clock.advance(5s);
    EXPECT_TRUE(bob.call(&Api::joinRoom, room, 60.f));
    EXPECT_FALSE(bob.call(&Api::joinRoom, room, 60.f));
    bob.call(&Api::updateSharedGroup, room, TextMap{{"newMaxStartTime", "7.5"}, {bob.id, "812|Bob"}});
    // The first start time holds. The room is 7.5 seconds old when Cy tries, so Ann's later 9 has
    // not extended it; one of the three seats is still free and cannot be the reason.
    ann.call(&Api::updateSharedGroup, room, TextMap{{"newMaxStartTime", "9"}});
    clock.advance(2500ms);
    EXPECT_FALSE(cy.call(&Api::joinRoom, room, 60.f));

    const SharedGroup group = bob.call(&Api::getSharedGroup, room);
    EXPECT_THAT(group.members, ElementsAre(ann.id, bob.id));
    EXPECT_EQ(group.data.size(), 3u);
    EXPECT_EQ(group.data.at("maxPlayers").lastUpdated, origin);

    ann.call(&Api::removeSharedGroupMembers, room, group.members);
    EXPECT_THAT(cy.call(&Api::getSharedGroup, room).members, IsEmpty());
    ann.call(&Api::createSharedGroup, room);
    EXPECT_THAT(ann.call(&Api::getSharedGroup, room).data, IsEmpty());
    EXPECT_FALSE(cy.call(&Api::joinRoom, room, 60.f)) << "no settings yet";
    // Ann is still in the room, which gave a Conflict at the start of the test. After a day the
    // name may be used again regardless.
    clock.advance(24h);
    ann.call(&Api::createSharedGroup, room);
}

TEST_P(Competitions, TheServiceDecidesWhoJoinsAndUntilWhen) {
    const Device ann = player("Ann"), bob = player("Bob"), cy = player("Cy");
    const std::string privateRoom = openRoom(ann, ann.id, 6), matchRoom = openRoom(ann, ann.entity.id, 2);
    admin->setPlayerKey("Cy", "multiplayerPermission", "-2");
    EXPECT_FALSE(cy.call(&Api::joinRoom, privateRoom, 60.f));
    // With -2 Cy could not even join; with -1 joining works, as shown below, but opening a room is
    // forbidden.
    admin->setPlayerKey("Cy", "multiplayerPermission", "-1");
    EXPECT_EQ(cy.refusal(&Api::createSharedGroup, "room_" + cy.id + "1"), Forbidden);

    clock.advance(20s);
    EXPECT_FALSE(bob.call(&Api::joinRoom, matchRoom, 999.f));
    // The room is 20 seconds old, and a limit of 20 is already too late while 60 is not. At 60
    // seconds even a caller that asks for 999 is turned away, so the service has a limit of its
    // own.
    EXPECT_FALSE(cy.call(&Api::joinRoom, privateRoom, 20.f));
    EXPECT_TRUE(cy.call(&Api::joinRoom, privateRoom, 60.f));
    clock.advance(40s);
    EXPECT_FALSE(bob.call(&Api::joinRoom, privateRoom, 999.f));
}

TEST_P(Competitions, RacersGetOneLastSeatAndNeverOverdraw) {
    const Device host = player("Host");
    const std::string room = openRoom(host, host.id, 2);
    host.call(&Api::addCurrency, coins(100));
    std::vector<Device> guests, hostDevices;
    for (int i = 0; i < 10; ++i) {
        guests.push_back(player(std::to_string(i)));
        hostDevices.push_back(player("Host"));
    }

    int seated = 0, paid = 0;
    // The requests are all sent before any is settled, so they compete. One seat is left beside
    // the host, and 100 coins cover three payments of 30, which leaves 10. A full room answers
    // false, whereas a refused payment does not reach the counting callback.
    for (const Device& guest : guests) guest.api->joinRoom(room, 60, [&](bool success) { seated += success; }, {});
    for (const Device& device : hostDevices) device.api->subtractCurrency(coins(30), [&](int) { ++paid; }, {});
    for (const auto* group : {&guests, &hostDevices}) std::ranges::for_each(*group, &Device::settle);
    EXPECT_EQ(seated, 1);
    EXPECT_EQ(host.call(&Api::getSharedGroup, room).members.size(), 2u);
    EXPECT_EQ(paid, 3);
    EXPECT_EQ(host.coins(), 10);
}

TEST_P(Competitions, MatchmakingPairsPlayersWhoAreStillThere) {
    const Device ann = player("Ann"), bob = player("Bob"), cy = player("Cy");
    const auto file = [](const Device& device, const char* queue) {
        return device.call(&Api::createTicket, TicketRequest{device.entity, {4, "nick", "skin", 1200}, queue});
    };
    const auto poll = [](const Device& device, const std::string& id, const char* queue = "Low") {
        return device.call(&Api::getTicket, id, queue);
    };
    EXPECT_EQ(ann.refusal(&Api::createTicket, TicketRequest{ann.entity, {}, "Free"}), Invalid);
    // Ann's second ticket cancels her first. Cy waits in another queue and is not paired with her.
    const std::string replaced = file(ann, "Low"), anns = file(ann, "Low"), cys = file(cy, "Mid");
    EXPECT_EQ(poll(ann, replaced).status, "Canceled");

    clock.advance(11s);
    const std::string bobs = file(bob, "Low");
    // Ann has not polled for 11 seconds and counts as absent, so Bob waits. Her own poll shows
    // that she is back and makes the match.
    EXPECT_EQ(poll(bob, bobs).status, "WaitingForMatch");
    const Ticket matched = poll(ann, anns);
    EXPECT_EQ(matched.status, "Matched");
    EXPECT_EQ(bob.refusal(&Api::cancelTicket, bobs, "Low"), Conflict);
    const Match match = bob.call(&Api::getMatch, poll(bob, bobs).matchId, "Low");
    EXPECT_EQ(match.members.at(0).entityId, ann.entity.id);
    EXPECT_EQ(match.members.at(1).attributes.roomIndex, 4);

    // Cy's ticket is now 60 seconds old and has expired. The next one is cancelled by hand, so Ann
    // finds nobody to be paired with.
    clock.advance(49s);
    EXPECT_EQ(poll(cy, cys, "Mid").status, "Canceled");
    cy.call(&Api::cancelTicket, file(cy, "Low"), "Low");
    EXPECT_EQ(poll(ann, file(ann, "Low")).status, "WaitingForMatch");
}

TEST_P(Competitions, AMatchmakingSeatBelongsToTheMatched) {
    const Device ann = player("Ann"), bob = player("Bob"), cy = player("Cy"), dee = player("Dee");
    const auto file = [](const Device& device, int roomIndex) {
        return device.call(&Api::createTicket, TicketRequest{device.entity, {roomIndex, "nick", "skin", 1200}, "Low"});
    };
    // The tickets pair up in order, Ann with Bob and Cy with Dee. Ann's ticket announces index 4,
    // which fits the room whose name ends in 4 and not the one ending in 5.
    file(ann, 4);
    file(bob, 0);
    file(cy, 0);
    file(dee, 0);
    const std::string room = openRoom(ann, ann.entity.id, 4), later = openRoom(ann, ann.entity.id, 5);

    EXPECT_FALSE(cy.call(&Api::joinRoom, room, 60.f)) << "matched, but with another player";
    EXPECT_FALSE(bob.call(&Api::joinRoom, later, 60.f)) << "not the room that the ticket announced";
    EXPECT_TRUE(bob.call(&Api::joinRoom, room, 60.f));
    EXPECT_THAT(ann.call(&Api::getSharedGroup, room).members, ElementsAre(ann.id, bob.id));
}

} // namespace pinvale::test
