/*
 * Checks the rules that the service enforces on names, levels, reports, sessions and uploads,
 * whatever the game puts into its requests. Devices act as players through the API, the admin
 * object changes the limits, and the clock is moved by hand so that days pass at once. In the
 * limits set to 0 here, zero means no limit. Some tests open the database file directly, to count
 * rows that the API does not show or to put it into a state that the API cannot produce. The last
 * test builds a database with an older schema and lets the service upgrade it.
 */
#include "levelformat/LevelCode.h"
#include "platform/core/Strings.h"
#include "service/ServiceFixture.h"
#include "service/store/Schema.h"
#include "service/store/Store.h"

namespace pinvale::test {
using enum ErrorCode;

PINVALE_CONTRACT_SUITE(PlayerRules);

/// A level code with this many walls.
std::string codeWithWalls(int walls) {
    LevelDescription level;
    level.bounces = 1;
    // The walls repeat ten positions from 0.0 to 0.9, so the eleventh lies on the first. Only
    // their number matters to the limits.
    for (int i = 0; i < walls; ++i) level.objects.push_back({.position = {0.1f * static_cast<float>(i % 10), 0}});
    return *levelcode::encode(level);
}

TEST_P(PlayerRules, NoOtherPlayersNameShowsOnALevelAMatchOrARoomResult) {
    // Eve posts twelve levels in a row, so the daily limit is lifted first.
    admin->setSetting("dailyPostLimit", "0");
    const Device ann = player("Ann"), eve = player("Eve");
    // Most of these look like Ann or Pinvale on screen but differ in their bytes. The entry with a
    // zero byte needs an explicit length, because a plain literal would end before it.
    const std::string borrowed[] = {
        "Ann\u00A0",
        "Ann ",
        "Ann\u3000",
        "Ann\u2003",
        std::string("Ann\0", 4),
        "Ann\t",
        "Pinvale\u00A0",
        "Ann",
        std::string(25, 'x'),
        "*",
        "|",
        "",
    };
    for (const std::string& name : borrowed) {
        // The level's own name must not be empty, so that this case tests nothing but the
        // creator's name.
        NewItem level = eve.level(name.empty() ? "empty" : name);
        level.displayProperties.creatorDisplayName = name;
        EXPECT_EQ(eve.publish(level).displayProperties.creatorDisplayName, "Eve") << name;
    }
    // This device signs in but never sets a name. The claimed name is then dropped and the creator
    // stays empty.
    const Device nameless = signedIn(connect(), "device of nobody");
    NewItem unsigned_ = nameless.level("x");
    unsigned_.displayProperties.creatorDisplayName = "Ann";
    EXPECT_EQ(nameless.publish(unsigned_).displayProperties.creatorDisplayName, "");

    // Matchmaking hands the opponent the account's name, whatever the ticket says.
    const std::string evesTicket =
        eve.call(&Api::createTicket, TicketRequest{eve.entity, {1, "Ann", "skin", 3}, "Low"});
    ann.call(&Api::createTicket, TicketRequest{ann.entity, {2, "Ann", "skin", 3}, "Low"});
    // Ann's ticket completes the match, and Eve finds its id by asking for her own ticket again.
    const Match match = ann.call(&Api::getMatch, eve.call(&Api::getTicket, evesTicket, "Low").matchId, "Low");
    ASSERT_EQ(match.members.size(), 2u);
    EXPECT_EQ(match.members[0].attributes.nickname, "Eve");
    EXPECT_EQ(match.members[0].attributes.skin, "skin");
    EXPECT_EQ(match.members[1].attributes.nickname, "Ann");

    // So does a room's results board.
    const std::string room = "room_" + eve.id + "1";
    eve.call(&Api::createSharedGroup, room);
    // The value holds a number and a name with a bar between them. The number is kept and the name
    // is replaced, so "1|Ann" is read back as "1|Eve".
    eve.call(&Api::updateSharedGroup, room, TextMap{{eve.id, "1|Ann"}});
    EXPECT_EQ(eve.call(&Api::getSharedGroup, room).data.at(eve.id).value, "1|Eve");
}

TEST_P(PlayerRules, ANameChangesOnceInTheLimitAfterTheFirstName) {
    const Device cy = signedIn(connect(), "device of Cy");
    // refusal() gives nothing when the call succeeds. Going from no name to Cy is free, and the
    // change to Cyd starts the waiting time.
    EXPECT_EQ(cy.refusal(&Api::setDisplayName, "Cy"), std::nullopt) << "the first name";
    EXPECT_EQ(cy.refusal(&Api::setDisplayName, "Cyd"), std::nullopt) << "the first change";
    clock.advance(24h * 29);
    const Error refused = cy.attempt(&Api::setDisplayName, "Cyn").second.value();
    EXPECT_EQ(refused.code, LimitReached);
    // The date is 30 days after the change to Cyd: from 10 March at noon to 9 April at noon.
    EXPECT_THAT(refused.details.at("nextChange"), ElementsAre("2026-04-09T12:00:00"));
    EXPECT_EQ(cy.refusal(&Api::setDisplayName, "Cyb"), LimitReached);
    EXPECT_EQ(cy.refusal(&Api::setDisplayName, "Cyd"), std::nullopt) << "the name it has is no change";
    EXPECT_EQ(cy.call(&Api::getOwnAccount).displayName, "Cyd");

    // 29 days and one more make exactly 30, and at that moment a change is allowed again.
    clock.advance(24h);
    EXPECT_EQ(cy.refusal(&Api::setDisplayName, "Cyn"), std::nullopt);
    // Cyn was taken a moment ago, so Cyb can pass only because the limit is off.
    admin->setSetting("usernameChangeLimit", "0");
    EXPECT_EQ(cy.refusal(&Api::setDisplayName, "Cyb"), std::nullopt);
}

TEST_P(PlayerRules, PublishedLevelsKeepTheEditorsLimits) {
    const Device ann = player("Ann");
    // The limit itself is still allowed: three walls pass and four do not.
    admin->setSetting("obstaclesLimit", "3");
    EXPECT_EQ(ann.refusal(&Api::createItem, ann.level(codeWithWalls(3))), std::nullopt);
    const Error refused = ann.attempt(&Api::createItem, ann.level(codeWithWalls(4))).second.value();
    EXPECT_EQ(refused.code, LimitReached);
    EXPECT_EQ(refused.message, "Too many elements, unable to post level");
    // The description is the code that games play: a small level code beside it changes nothing.
    online::NewItem disguised = ann.level(codeWithWalls(1));
    disguised.description = ann.level(codeWithWalls(4)).description;
    // The small code has one wall and the description four, and the count is taken from the
    // description.
    EXPECT_EQ(ann.refusal(&Api::createItem, disguised), LimitReached);
    admin->setSetting("obstaclesLimit", "0");
    EXPECT_EQ(ann.refusal(&Api::createItem, ann.level(codeWithWalls(4))), std::nullopt);

    const std::string code = codeWithWalls(2);
    // The length is counted in code points and not in bytes. A limit one below the length refuses
    // the level, and a limit equal to it lets it pass.
    admin->setSetting("levelLenghtLimit", std::to_string(toUtf32(code).size() - 1));
    EXPECT_EQ(ann.refusal(&Api::createItem, ann.level(code)), LimitReached);
    admin->setSetting("levelLenghtLimit", std::to_string(toUtf32(code).size()));
    EXPECT_EQ(ann.refusal(&Api::createItem, ann.level(code)), std::nullopt);
}

TEST_P(PlayerRules, APlayersNewReportOnALevelReplacesTheOld) {
    const Device ann = player("Ann"), bob = player("Bob"), cy = player("Cy");
    const std::string level = ann.publish(ann.level("a")).id;
    // The call returns whether an older report of the same player was replaced: false for the
    // first, true for the second. Cy's report leaves Bob's alone.
    EXPECT_FALSE(bob.call(&Api::reportItem, level, "rude", 1));
    EXPECT_TRUE(bob.call(&Api::reportItem, level, "very rude", 2));
    EXPECT_FALSE(cy.call(&Api::reportItem, level, "spam", 3));
    std::vector<std::tuple<std::string, int, std::string>> filed;
    for (const auto& report : admin->reports()) filed.emplace_back(report.reporterId, report.category, report.reason);
    // Three reports were sent and two remain. Their order is not part of the rule.
    EXPECT_THAT(filed, testing::UnorderedElementsAre(std::tuple(bob.id, 2, "very rude"), std::tuple(cy.id, 3, "spam")));
}

TEST_P(PlayerRules, ASessionUnusedForItsLifetimeEndsAndTheGameSignsInAgain) {
    const Device ann = player("Ann");
    const auto sessions = [&] {
        return service::Store(database).count("SELECT count(*) FROM sessions WHERE player = ?", {ann.id});
    };
    // The uses span 60 days, longer than a session lasts unused, but no gap exceeds 20 days. The
    // one session therefore stays alive.
    for (int i = 0; i < 3; ++i) {
        clock.advance(24h * 20);
        EXPECT_EQ(ann.call(&Api::getOwnAccount).displayName, "Ann") << "each use keeps the session";
    }
    EXPECT_EQ(sessions(), 1);

    // 30 days without a call end the session. The client renews it by itself, and the caller sees
    // only the answer. The ended session keeps its row, hence two.
    clock.advance(24h * 30);
    EXPECT_EQ(ann.call(&Api::getOwnAccount).displayName, "Ann");
    EXPECT_EQ(sessions(), 2) << "the client signed in again";

    admin->setSetting("sessionLifetimeDays", "1");
    clock.advance(25h);
    // The call meets an ended session and is repeated after the renewal. The balance of 5 shows
    // that the coins were added only once.
    ann.call(&Api::addCurrency, coins(5));
    EXPECT_EQ(sessions(), 3);
    EXPECT_EQ(ann.coins(), 5);

    // A server that no longer knows the device, as after a restore, gets no new account from a renewal.
    const auto players = [&] { return service::Store(database).count("SELECT count(*) FROM players"); };
    const auto before = players();
    // The stored hash no longer matches any device, so the renewal has to fail. Creating an
    // account instead would quietly give the player an empty one.
    service::Store(database).run("UPDATE players SET device_hash = 'forgotten' WHERE id = ?", {ann.id});
    clock.advance(25h);
    EXPECT_EQ(ann.refusal(&Api::getOwnAccount), NotSignedIn);
    EXPECT_EQ(players(), before);
}

TEST_P(PlayerRules, AnUploadAddressServesOnlyItsUploader) {
    const Device ann = player("Ann"), eve = player("Eve");
    const std::string address = ann.call(&Api::startUpload, ann.entity, "likesFileData");
    // Knowing the address is not enough. Eve gets the same answer as for an address that does not
    // exist.
    EXPECT_EQ(eve.refusal(&Api::uploadFile, address, "eve's"), NotFound);
    ann.call(&Api::uploadFile, address, "ann's");
    ann.call(&Api::finalizeUpload, ann.entity, "likesFileData");
    // Reading is open to other players: Eve can list and download what Ann has uploaded.
    const auto files = eve.call(&Api::listFiles, ann.entity);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(eve.call(&Api::downloadFile, files[0].downloadAddress), "ann's");
}

TEST(OlderDatabase, KeepsEachPlayersNewestReportAndTheLastNameChange) {
    constexpr int versionBeforeTheseRules = 5;
    const TempFolder folder;
    const ManualClock clock{makeDate(2026, 3, 10)};
    const TimePoint renamed = clock.now() - 24h * 10;
    {
        service::Store store(folder / "service.db");
        // Stops the upgrade at the older version, so the rows below go into the tables as they
        // were then.
        service::upgradeSchema(store, versionBeforeTheseRules);
        // U+2800 is a braille pattern without dots: it shows as a blank but does not count as
        // white space. The stored skeleton is deliberately wrong, so Ann's name is recognised only
        // if the upgrade works it out again.
        store.run(
            "INSERT INTO players (id, entity, name, folded_name, name_skeleton) VALUES"
            " ('A', 'EA', 'Ann\u2800', 'ann\u2800', 'skeleton of old')");
        store.run("INSERT INTO player_data VALUES ('A', 'LastDisplayName', 1, ?, 'Ann\u2800')", {renamed});
        // One player reports one level three times. Category 1 is one hour old and category 3
        // three hours, so the report with category 1 is the newest and has to survive.
        for (int category = 1; category <= 3; ++category) {
            store.run("INSERT INTO reports VALUES ('level', 'A', ?, ?, ?)",
                      {category, fmt::format("reason {}", category), clock.now() - std::chrono::hours(category)});
        }
    }
    // Opening the embedded service upgrades the database, and Bob's attempt then tests the new
    // name rules on the old row.
    EXPECT_EQ(signedIn(service::connectEmbedded(folder / "service.db", clock), "device of Bob")
                  .refusal(&Api::setDisplayName, "Ann"),
              NameTaken)
        << "a name padded with blanks is still Ann's";

    service::Store store(folder / "service.db");
    const auto report = store.query("SELECT category, reason FROM reports");
    EXPECT_EQ(std::tuple(report.integer(0), report.text(1)), std::tuple(1, "reason 1"));
    EXPECT_EQ(store.count("SELECT count(*) FROM reports"), 1);
    // The time of the last change has moved from the player's data into a column of its own, so
    // the waiting time goes on across the upgrade.
    EXPECT_EQ(store.query("SELECT name_changed FROM players WHERE id = 'A'").time(0), renamed);
}

} // namespace pinvale::test
