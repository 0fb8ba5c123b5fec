/*
 * Checks what the service promises about accounts: signing in, bans, names, player data, follows,
 * files, balances and permissions. Tests act through devices: call expects success and returns the
 * result, while refusal returns the error code, or nothing when the call was accepted. The admin
 * object does what players may not. Time comes from a clock that the tests move by hand, so expiry
 * and time stamps can be compared exactly.
 */
#include "service/ServiceFixture.h"
#include "service/store/Store.h"

namespace pinvale::test {
using enum ErrorCode;

PINVALE_CONTRACT_SUITE(Accounts);

TEST_P(Accounts, ADeviceFindsItsAccountAgain) {
    const Device device{connect()};
    // The last argument allows an account to be created. Without it an unknown device is refused,
    // so this call must come before the one that creates the account.
    EXPECT_EQ(device.refusal(&Api::signIn, titleId, "phone", false), NotFound);
    EXPECT_EQ(device.refusal(&Api::signIn, "nope", "phone", true), Invalid);

    const TimePoint firstTime = clock.now();
    const SignIn first = device.call(&Api::signIn, titleId, "phone", true);
    EXPECT_TRUE(first.newlyCreated);
    EXPECT_FALSE(first.previousSignIn);
    EXPECT_NE(first.playerId, first.entity.id);

    clock.advance(90min);
    const SignIn second = device.call(&Api::signIn, titleId, "phone", true);
    EXPECT_FALSE(second.newlyCreated);
    EXPECT_EQ(second.playerId, first.playerId);
    // The time reported is that of the sign-in before this one, 90 minutes ago, and not of the
    // present one.
    EXPECT_EQ(second.previousSignIn, firstTime);
    EXPECT_EQ(device.call(&Api::getTime), clock.now());
    EXPECT_THAT(device.call(&Api::getSettings).at("matchSettings"), HasSubstr(R"({"Low":50,"Mid":200,"High":1000})"));
}

TEST_P(Accounts, ABanEndsSessionsAndLastsAsLongAsItSays) {
    Device ann = player("Ann");
    const Device bob = player("Bob");
    // The name is written in lower case on purpose: the ban has to find Ann whatever the case.
    admin->ban("ann", "spam", clock.now() + 48h);
    // The session she already holds ends at once; she does not keep it until it runs out.
    EXPECT_EQ(ann.refusal(&Api::getTime), NotSignedIn);
    EXPECT_TRUE(bob.call(&Api::getAccountById, ann.id).banned);
    const Error error = ann.attempt(&Api::signIn, titleId, "device of Ann", true).second.value();
    EXPECT_EQ(error.code, Banned);
    EXPECT_THAT(error.report, HasSubstr("banned"));
    // The details map the reason to the end of the ban, 48 hours ahead on the test's clock.
    EXPECT_THAT(error.details.at("spam"), ElementsAre("2026-03-12T12:00:00"));

    // The clock now stands exactly at the end of the ban, and that moment already counts as free.
    clock.advance(48h);
    ann.signIn("device of Ann");
    // No end is given, so the ban still holds after a thousand days and only unban lifts it.
    admin->ban(ann.id, "again");
    clock.advance(24h * 1000);
    EXPECT_EQ(ann.refusal(&Api::signIn, titleId, "device of Ann", true), Banned);
    admin->unban(ann.id);
    ann.signIn("device of Ann");
}

TEST_P(Accounts, NamesAreUniqueWellFormedAndPolite) {
    // With the limit at 0 Bob can change his name several times in a row, which the accepted cases
    // below rely on.
    admin->setSetting("usernameChangeLimit", "0");
    const Device zoe = player("Zoë");
    const Device bob = player("Bob");
    // An empty code means the name is accepted. Bob may change the case of his own name, but Zoë's
    // is taken in any case, accents included. Length is counted in characters: 24 times é fits
    // although it takes 48 bytes, and 25 letters are too many. Dots or other signs between letters
    // don't hide a rude word, while Scunthorpe passes.
    const std::pair<std::string, std::optional<ErrorCode>> cases[] = {
        {"ZOË", NameTaken},
        {"pinvale", NameTaken},
        {"pinvale ", Invalid},
        {"BOB", {}},
        {" ", Invalid},
        {"a|b", Invalid},
        {"a*b", Invalid},
        {"a\nb", Invalid},
        {std::string(25, 'x'), Invalid},
        {"\xff", Invalid},
        {"Scunthorpe", {}},
        {"S.h.i.t", ProfaneName},
        {"éééééééééééééééééééééééé", {}},
        {"oh_Shit7", ProfaneName},
    };
    for (const auto& [name, code] : cases) EXPECT_EQ(bob.refusal(&Api::setDisplayName, name), code) << name;
    EXPECT_EQ(bob.call(&Api::getAccountByName, "zoë").entity.id, zoe.entity.id);
    // Bob has been renamed by the accepted cases, so his first name no longer leads to him.
    EXPECT_EQ(bob.refusal(&Api::getAccountByName, "Bob"), NotFound);
}

TEST_P(Accounts, NamesThatLookLikeAnotherOrShowNothingAreRefused) {
    admin->setSetting("usernameChangeLimit", "0");
    const Device zoe = player("Zoë"), ann = player("Ann"), bill = player("Bill");
    const Device bob = player("Bob");
    // Names that read like a taken one count as taken, and invisible or unusual blanks are invalid
    // wherever they stand. Sixteen hexadecimal digits are refused because they could be mistaken
    // for a player id; a G in the last place makes the same text an ordinary name.
    const std::pair<std::string, std::optional<ErrorCode>> cases[] = {
        {"Zoe\u0308", NameTaken},          // the accent typed as a combining mark
        {"\u0410nn", NameTaken},           // a Cyrillic A
        {"\uFF21\uFF4E\uFF4E", NameTaken}, // full-width letters
        {"BiII", NameTaken},               // capital i for l
        {"An\u200Bn", Invalid},            // a zero-width space
        {"Ann\u00A0Lee", Invalid},         // a no-break space
        {"An\u00ADn", Invalid},            // a soft hyphen
        {"Ann\u202E", Invalid},            // a right-to-left override
        {"\u3164", Invalid},               // a filler that shows nothing
        {"Ann\u2800", Invalid},            // the braille blank
        {"Pinvale\u2800", Invalid},
        {"\u2800\u2800\u2800", Invalid},
        {"Ann\u2003Lee", Invalid}, // an em space
        {"Ann\u3000", Invalid},    // the ideographic space
        {"Ann\u205F", Invalid},    // the medium mathematical space
        {"A\u115Fnn", Invalid},    // a Hangul filler
        {"-.-", Invalid},          // no letter or digit
        {" Annie", Invalid},       // a space at either end
        {"Annie ", Invalid},
        {"7", {}},
        {"0123456789ABCDEF", NameTaken}, // a player id
        {"0123456789abcdef", NameTaken},
        {"0123456789ABCDEG", {}},
        {"Annie", {}},
        {"Ann Lee", {}},
    };
    for (const auto& [name, code] : cases) EXPECT_EQ(bob.refusal(&Api::setDisplayName, name), code) << name;
    // The lookup treats both spellings of the accent as one name, as the uniqueness check does.
    EXPECT_EQ(bob.call(&Api::getAccountByName, "Zoe\u0308").playerId, zoe.id);
}

TEST(OlderDatabase, NamesTakenBeforeTheLookAlikeRuleAreProtectedByIt) {
    const TempFolder folder;
    const ManualClock clock{makeDate(2026, 3, 10)};
    const auto connect = [&] { return service::connectEmbedded(folder / "service.db", clock); };
    signedIn(connect(), "device of Ann").call(&Api::setDisplayName, "Ann");
    // As a database made before the rule holds them.
    service::Store(folder / "service.db").run("UPDATE players SET name_skeleton = NULL");

    // Connecting again has to fill in the missing skeleton. If it stayed null, nothing would link
    // the Cyrillic spelling to Ann's name.
    EXPECT_EQ(signedIn(connect(), "device of Bob").refusal(&Api::setDisplayName, "\u0410nn"), NameTaken);
}

TEST_P(Accounts, PlayerDataMergesRestampsAndHidesPrivateKeys) {
    const Device ann = player("Ann");
    ann.call(&Api::updatePlayerData, TextMap{{"room", ""}, {"stars", "3"}}, Permission::Public);
    ann.call(&Api::updatePlayerData, TextMap{{"secret", "x"}}, Permission::Private);
    admin->setPlayerKey("Ann", "verificationText", "Maker");
    admin->setCurator("Ann");
    clock.advance(5s);
    // The same value is sent again, yet its time stamp must move; stars is not sent and keeps both
    // its value and its old time.
    ann.call(&Api::updatePlayerData, TextMap{{"room", ""}}, Permission::Public);
    // One value that is too long refuses the whole call. The short key a must not be stored
    // either, which the list of keys below confirms.
    EXPECT_EQ(
        ann.refusal(&Api::updatePlayerData, TextMap{{"a", "1"}, {"b", std::string(70'000, 'x')}}, Permission::Public),
        Invalid);

    const DataMap seen = player("Bob").call(&Api::getPlayerData, ann.id);
    using testing::Key;
    // Others see neither the private key nor the curator mark, though both are stored. The
    // verification text set by the admin is shown to them.
    EXPECT_THAT(seen, ElementsAre(Key("room"), Key("stars"), Key("verificationText")));
    EXPECT_EQ(seen.at("room").lastUpdated, clock.now());
    EXPECT_EQ(seen.at("stars").lastUpdated, clock.now() - 5s);
    const DataMap own = ann.call(&Api::getPlayerData, ann.id);
    EXPECT_EQ(own.at("secret").value, "x");
    EXPECT_EQ(own.at(curatorKey).value, "1");
}

TEST_P(Accounts, FollowsKeepTheirOrderAndShowCurrentNames) {
    const Device ann = player("Ann"), bob = player("Bob"), cy = player("Cy");
    ann.call(&Api::addFollowByName, "Cy");
    ann.call(&Api::addFollowById, bob.id);
    // Cy is followed already, by name. Following again by id adds no second entry and does not
    // move the first one behind Bob.
    ann.call(&Api::addFollowById, cy.id);
    // The list has to show the new name although the follow was made under the old one.
    cy.call(&Api::setDisplayName, "Cyrus");
    const auto named = [](const char* name) { return testing::Field(&Follow::displayName, name); };
    EXPECT_THAT(ann.call(&Api::listFollows), ElementsAre(named("Cyrus"), named("Bob")));
    EXPECT_THAT(bob.call(&Api::listFollows), IsEmpty());
    EXPECT_EQ(ann.refusal(&Api::addFollowById, ann.id), Invalid);
    EXPECT_EQ(ann.refusal(&Api::addFollowById, "nobody"), NotFound);
    ann.call(&Api::removeFollow, cy.id);
    EXPECT_THAT(ann.call(&Api::listFollows), ElementsAre(named("Bob")));
}

TEST_P(Accounts, AnUploadReplacesAFileOnlyWhenFinalized) {
    const Device ann = player("Ann");
    // The length is given because the content starts with a zero byte, at which a plain literal
    // would end. The name looks like a path but must be handled as a mere label.
    const std::string name = "../file", binary("\0\xff old", 6);
    // Asked for anew each time, since an address belongs to one stored version and expires.
    const auto address = [&] { return ann.call(&Api::listFiles, ann.entity).at(0).downloadAddress; };
    ann.storeFile(name, binary);

    const std::string abandoned = ann.call(&Api::startUpload, ann.entity, name);
    EXPECT_EQ(ann.refusal(&Api::finalizeUpload, ann.entity, name), Invalid);
    // One byte more than 4 MiB. The refusal leaves the upload open, so the next call can still use
    // its address.
    EXPECT_EQ(ann.refusal(&Api::uploadFile, abandoned, std::string((4 << 20) + 1, 'x')), Invalid);
    ann.call(&Api::uploadFile, abandoned, "new");
    // Until the upload is finalized, readers get the old content.
    EXPECT_EQ(ann.call(&Api::downloadFile, address()), binary);
    EXPECT_EQ(ann.refusal(&Api::startUpload, ann.entity, name), FileOperationPending);
    // Aborting frees the name for another upload and makes the pending address useless.
    ann.call(&Api::abortUpload, ann.entity, name);
    EXPECT_EQ(ann.refusal(&Api::uploadFile, abandoned, "late"), NotFound);

    ann.storeFile(name, "");
    ann.storeFile("other", "x");
    const std::string old = address();
    // An empty file is a valid file, not a missing one.
    EXPECT_EQ(ann.call(&Api::downloadFile, old), "");
    EXPECT_EQ(ann.refusal(&Api::downloadFile, "2" + old.substr(1)), NotFound);
    // An address is good for less than an hour: at exactly one hour it is already refused.
    clock.advance(1h);
    EXPECT_EQ(ann.refusal(&Api::downloadFile, old), NotFound);
}

TEST_P(Accounts, BalancesStayInRangeAndARetryPaysOnce) {
    const Device ann = player("Ann");
    EXPECT_EQ(ann.call(&Api::getInventory), (Inventory{{"CN", 0}, {"CR", 0}, {"SF", 0}, {"SS", 0}, {"XP", 0}}));
    EXPECT_EQ(ann.call(&Api::addCurrency, coins(0)), 0);

    const CurrencyChange prize = coins(100, ann.api->newRequestId());
    // The fault loses the reply and not the request: the caller sees Unreachable, but the 100
    // coins have been paid.
    ann.api->injectFault("addCurrency", {Fault::Kind::Drop, 1});
    EXPECT_EQ(ann.refusal(&Api::addCurrency, prize), Unreachable);
    EXPECT_EQ(ann.coins(), 100);
    // The retry carries the same request id, so it reports the balance of 100 without paying
    // again.
    EXPECT_EQ(ann.call(&Api::addCurrency, prize), 100);

    EXPECT_EQ(ann.refusal(&Api::addCurrency, coins(-1)), Invalid);
    EXPECT_EQ(ann.refusal(&Api::subtractCurrency, coins(-1)), Invalid);
    // On top of the 100 coins already there, the sum would exceed the largest 32-bit number.
    EXPECT_EQ(ann.refusal(&Api::addCurrency, coins(INT32_MAX)), Invalid);
    EXPECT_EQ(ann.refusal(&Api::addCurrency, CurrencyChange{"GOLD", 1}), Invalid);
    // The balance is 100, one too few. The id fee comes back two lines on, when the coin is there,
    // and must then work.
    EXPECT_EQ(ann.refusal(&Api::subtractCurrency, coins(101, "fee")), Invalid);
    EXPECT_EQ(ann.call(&Api::addCurrency, coins(1)), 101);
    EXPECT_EQ(ann.call(&Api::subtractCurrency, coins(101, "fee")), 0) << "a refusal must not use up the request id";
}

TEST_P(Accounts, WhoMayNot) {
    const Device ann = player("Ann"), bob = player("Bob"), eve = player("Eve"), stranger{connect()};
    const std::string level = ann.publish(ann.level("code")).id;
    ann.storeFile("likesFileData", "[]");
    ann.storeFile("solvedFileData", "[]");
    // A room's name contains its host's id, which is how a room made under another's name can be
    // told apart.
    const std::string room = "room_" + ann.id + "1";
    ann.call(&Api::createSharedGroup, room);
    ann.call(&Api::updateSharedGroup, room, TextMap{{"maxPlayers", "3"}});
    ASSERT_TRUE(bob.call(&Api::joinRoom, room, 60.f));
    const std::string ticket = ann.call(&Api::createTicket, TicketRequest{ann.entity, {}, "Low"});
    // The second ticket in the same queue completes a pair, so Ann's ticket has a match id when it
    // is read next.
    bob.call(&Api::createTicket, TicketRequest{bob.entity, {}, "Low"});
    const std::string match = ann.call(&Api::getTicket, ticket, "Low").matchId;
    // Two otherwise ordinary levels, each with one property that players may not set, so that
    // property alone explains the refusal.
    NewItem prized = eve.level("x"), numbered = eve.level("x");
    prized.displayProperties.prize = 1;
    numbered.displayProperties.category = 1;

    // The calls run in this order while the array is being built, and are checked only afterwards.
    // They share one level, room and match, so an attempt that got through could change the
    // outcome of those after it.
    const std::pair<const char*, std::optional<ErrorCode>> attempts[] = {
        {"delete another's level", eve.refusal(&Api::deleteItem, level)},
        {"publish under another's id", eve.refusal(&Api::createItem, ann.level("x"))},
        {"publish a prize", eve.refusal(&Api::createItem, prized)},
        {"publish with a category", eve.refusal(&Api::createItem, numbered)},
        {"publish a speedrun", eve.refusal(&Api::createItem, itemOfKind("Speedrun", "x"))},
        {"moderate", ann.refusal(&Api::setModerationState, level, ModerationStatus::Approved, "")},
        {"reject", eve.refusal(&Api::rejectLevel, level)},
        {"become a curator", eve.refusal(&Api::updatePlayerData, TextMap{{curatorKey, "1"}}, Permission::Private)},
        {"verify oneself", eve.refusal(&Api::updatePlayerData, TextMap{{"verificationText", "x"}}, Permission::Public)},
        {"upload for another", eve.refusal(&Api::startUpload, ann.entity, "likesFileData")},
        {"finalize for another", eve.refusal(&Api::finalizeUpload, ann.entity, "likesFileData")},
        {"abort for another", eve.refusal(&Api::abortUpload, ann.entity, "likesFileData")},
        {"award a crown", eve.refusal(&Api::updateStatistic, "Crown Leaderboard", 1, current)},
        {"create another's room", eve.refusal(&Api::createSharedGroup, "room_" + ann.id + "2")},
        {"read a room from outside", eve.refusal(&Api::getSharedGroup, room)},
        {"post a result from outside", eve.refusal(&Api::updateSharedGroup, room, TextMap{{eve.id, "1|Eve"}})},
        {"change the host's settings", bob.refusal(&Api::updateSharedGroup, room, TextMap{{"amount", "1"}})},
        {"post a guest's result", ann.refusal(&Api::updateSharedGroup, room, TextMap{{bob.id, "9|Bob"}})},
        {"remove the host", bob.refusal(&Api::removeSharedGroupMembers, room, std::vector{ann.id})},
        {"queue for another", eve.refusal(&Api::createTicket, TicketRequest{ann.entity, {}, "Low"})},
        {"read another's ticket", eve.refusal(&Api::getTicket, ticket, "Low")},
        {"cancel another's ticket", eve.refusal(&Api::cancelTicket, ticket, "Low")},
        {"read another's match", eve.refusal(&Api::getMatch, match, "Low")},
    };
    // An attempt that was accepted yields an empty code, which differs from Forbidden and fails
    // here by name.
    for (const auto& [what, code] : attempts) EXPECT_EQ(code, Forbidden) << what;

    // Another player's files can be listed, but only the likes appear; the solved levels stay
    // hidden.
    EXPECT_THAT(eve.call(&Api::listFiles, ann.entity), ElementsAre(testing::Field(&FileInfo::name, "likesFileData")));
    // Someone without a session is told to sign in, even for reading, and not that the action is
    // forbidden.
    EXPECT_EQ(stranger.refusal(&Api::getLeaderboard, "Highscore", 0, 10, current), NotSignedIn);
    EXPECT_EQ(stranger.refusal(&Api::addCurrency, coins(1)), NotSignedIn);
}

} // namespace pinvale::test
