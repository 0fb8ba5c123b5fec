/*
 * Plays the game's level feed through its buttons, drags and clock, and checks what the player
 * sees, what the service receives and what comes back after a restart. A test publishes its levels
 * and then opens the feed, which searches as it opens and begins with the newest level. Levels are
 * recognised by the bounces that they ask for, so `levelInView` tells where the feed stands, and
 * -1 that it shows none. A fault is injected just before the step whose call it is to hit.
 */
#include "userlevels/FeedTest.h"
#include "platform/storage/DataFolder.h"

#include "backend/SolvedLevelsManager.h"
#include "economy/CurrencyManager.h"
#include "levelcode/LevelFrame.h"
#include "levelcode/SampleLevels.h"
#include "platform/core/Dates.h"
#include "platform/storage/Files.h"
#include "userlevels/LevelCollection.h"
#include "userlevels/QRCodeGeneratorScript.h"
#include "userlevels/SwipePageCollections.h"

namespace pinvale::test {
namespace {

using BackEnd::SolvedLevelsManager;

// An empty feed gets the same text as a failed search, so the message alone does not tell the two
// apart.
constexpr const char* loadFailure = "Unable to load levels, something went wrong";

TEST_F(FeedTest, ALongDragSlidesAndAShortOneSpringsBack) {
    publishLevels(3);
    openFeed();
    EXPECT_TRUE(sees("Maya"));

    // Each pair holds the share of the screen's height to drag and the level expected afterwards,
    // and each drag starts where the last one ended. There is nothing before level 1, so -0.4
    // stays there; 0.19 and -0.19 spring back, while 0.21 and -0.21 slide. The turning point thus
    // lies near a fifth of the height.
    const std::pair<float, int> drags[] = {{-0.4f, 1}, {0.19f, 1}, {0.21f, 2}, {-0.19f, 2}, {-0.21f, 1}};
    for (const auto& [share, expected] : drags) {
        swipe(share);
        EXPECT_EQ(levelInView(), expected) << share;
        EXPECT_EQ(mainCamera().position.y, 0) << share;
        EXPECT_TRUE(canTap("like")) << share;
    }

    tap("back");
    EXPECT_TRUE(canTap("userLevels"));
    EXPECT_EQ(levelInView(), -1);
}

TEST_F(FeedTest, AHintTakenInACollectionIsNotDrawnOnTheFeedsLevels) {
    // Looks at the level in view and at the one lined up after it, since a hint left in either
    // slot would turn up in the feed.
    const auto hintShown = [] {
        return std::ranges::any_of(std::array{LevelSlots::Current, LevelSlots::Next}, [](int place) {
            const auto lines = LevelSlots::at(place).userlevel->child(levelObjectLayout::Hints)->children();
            return std::ranges::any_of(lines, [](const Ref<Object>& line) { return line->isActive(); });
        });
    };
    publishLevels(3);
    tapWhenShown("play");
    tapWhenShown("hint");
    wait(3);
    // Without a hint on the screen here, the checks in the feed would pass without proving
    // anything.
    ASSERT_TRUE(hintShown());

    tap("home");
    wait(1);
    openFeed();
    for (int level = 1; level <= 3; ++level) {
        EXPECT_EQ(levelInView(), level);
        EXPECT_FALSE(hintShown()) << level;
        swipe();
    }
}

TEST_F(FeedTest, LevelsKeepComingInOrderAndTheSceneDoesNotGrow) {
    constexpr int count = 205; // More than two searches deliver.
    publishLevels(count);
    openFeed();

    // The count after five swipes is the baseline. At 200 swipes the scene may hold no more than
    // that, which fails if levels that slid out leave objects behind.
    std::size_t objectsAfterFive = 0;
    for (int swipes = 1; swipes < count; ++swipes) {
        swipe();
        ASSERT_EQ(levelInView(), swipes + 1);
        if (swipes == 5) objectsAfterFive = scene().objectCount();
        if (swipes == 200) {
            EXPECT_LE(scene().objectCount(), objectsAfterFive);
        }
    }
    // The 204 swipes lead from level 1 to level 205 without a message. Only the swipe after them
    // runs out of levels.
    EXPECT_EQ(takeMessage(), "");
    swipe();
    EXPECT_EQ(takeMessage(), "no more levels to load");
    EXPECT_EQ(levelInView(), count);
}

TEST_F(FeedTest, ALevelThatSlidInRunsLikeOneThatWasThereFromTheStart) {
    // Both levels have the same code, so a difference between the runs can only come from how the
    // level arrived. The bounces cannot tell them apart either, which is why `currentLevel` is
    // compared below.
    for (int copy = 0; copy < 2; ++copy) publish(*levelcode::encode(samples::everything()));
    openFeed();
    // The restart gives both runs the same beginning. The ball goes first and the obstacles follow
    // in their holder's order, so an index means the same object in both lists.
    const auto placesAfterASecond = [&] {
        tap("restart");
        wait(1);
        std::vector<Vec2> places{ballPosition()};
        for (const auto& object : card().obstacleHolder->children()) places.push_back(object->position());
        return places;
    };
    const auto expected = placesAfterASecond();
    const auto first = feed().currentLevel();
    drag({60, 500}, {60, 200}, 0.5f);
    wait(0.5f);
    ASSERT_NE(feed().currentLevel(), first);

    const auto places = placesAfterASecond();
    // Ends the test when the counts differ, since the loop below uses one index for both lists.
    ASSERT_EQ(places.size(), expected.size());
    for (std::size_t i = 0; i < places.size(); ++i) EXPECT_LT(glm::distance(places[i], expected[i]), 0.02f) << i;
}

TEST_F(FeedTest, WorkingALevelsObjectDoesNotDragThePage) {
    for (const ObjectKind kind : {ObjectKind::TurnableWall, ObjectKind::SwingingBall, ObjectKind::Snowball}) {
        publish(*levelcode::encode({.bounces = 9, .objects = {{kind, {0, 1}}}}));
        // The new level is the newest, so a freshly opened feed starts on it. From the second
        // round on, the feed is still open and has to be left first.
        if (feed().onSwipePage) tap("back");
        openFeed();
        const auto body = card().obstacleHolder->getBelow<Collider>();
        // The press alone must set the lock. If it came only with the movement, the page could
        // already have begun to follow the finger.
        press(onScreen(body->object()->position()));
        EXPECT_TRUE(feed().lockedIn) << typeDigit(kind);
        release();
    }
}

TEST_F(FeedTest, CodesThatCannotBePlayedAreLeftOut) {
    // The last four characters are cut off and `withChecksum` is applied to the altered text, so
    // that those codes are refused for their content and not for a checksum that no longer fits.
    const std::string raw = *levelcode::rawForm(codeOf(9));
    const std::string sections = raw.substr(0, raw.size() - 4);
    std::string tooNew = sections;
    tooNew[4] = 'z';

    publish(codeOf(2));
    publish(codeOf(9).substr(0, 30));
    publish(levelcode::playForm(*levelcode::withChecksum(tooNew)));
    publish(levelcode::playForm(*levelcode::withChecksum(sections + "99999999")));
    publish(codeOf(1));
    openFeed();

    // The three unplayable codes lie between level 1, the newest, and level 2, the oldest. One
    // swipe has to pass over them all without raising the error box.
    swipe();
    EXPECT_EQ(levelInView(), 2);
    EXPECT_FALSE(levelCreator::instance->errorObject->isActive());
}

TEST_F(FeedTest, AnEmptyOrFailedFeedSaysSoAndEndsTheWait) {
    // Turned away means still on the start screen: the feed is not open, no wait panel is left
    // over, and the coins and the launcher are active.
    const auto expectTurnedAway = [&](const char* message) {
        openFeed();
        EXPECT_EQ(takeMessage(), message);
        EXPECT_FALSE(feed().waitPanel->isActive());
        EXPECT_FALSE(feed().onSwipePage);
        EXPECT_TRUE(play().coinTransform->isActive() && launcher().isActive());
    };
    // Nothing has been published yet, so this case needs no fault.
    expectTurnedAway(loadFailure);

    publishLevels(2);
    failOnce("searchItems");
    expectTurnedAway(loadFailure);

    // With the login taken back, opening the feed has to sign in first, and that call fails. The
    // fault is then used up, so the next opening succeeds.
    BackEnd::BackEndManager::instance->logedIn = false;
    failOnce("signIn");
    expectTurnedAway("unable to load levels, can’t log in, check your internet connection");

    openFeed();
    // A failure inside an open feed does not close it. The feed stays, without levels.
    failOnce("searchItems");
    tap("reload");
    EXPECT_EQ(takeMessage(), loadFailure);
    EXPECT_TRUE(sees("No levels here yet"));

    swipe(); // With no level to go on from, the search starts over.
    EXPECT_EQ(levelInView(), 1);
    EXPECT_FALSE(sees("No levels here yet"));
}

TEST_F(FeedTest, ALateAnswerDoesNotReopenAClosedFeed) {
    publishLevels(2);
    openFeed();
    // `takeMessage` lets eight of the 40 frames pass, so the first reload is still under way when
    // the second is refused and when the feed closes. The wait after that gives the answer time to
    // reach the closed feed.
    onlineService().injectFault("searchItems", {.kind = online::Fault::Kind::Delay, .times = 1, .frames = 40});
    tap("reload");
    tap("reload");
    EXPECT_EQ(takeMessage(), "Please wait for previous levels to load");
    tap("back");
    wait(1);
    EXPECT_FALSE(feed().onSwipePage);
    EXPECT_TRUE(canTap("userLevels"));
}

TEST_F(FeedTest, ClosesWhenTheServiceIsSwitchedOff) {
    publishLevels(1);
    openFeed();
    setServerSetting("serviceActive", "0");
    // The game learns of the new setting when it asks for the title data, so the test makes it
    // ask.
    BackEnd::BackEndManager::instance->ClientGetTitleData();
    EXPECT_EQ(takeMessage(), "the server is temporary disabled");
    EXPECT_FALSE(BackEnd::BackEndManager::instance->logedIn);
    EXPECT_TRUE(canTap("userLevels"));
}

TEST_F(FeedTest, AimingLocksThePageAndOnlyTheButtonLiftsAManualLock) {
    publishLevels(3);
    openFeed();
    // The lock set by aiming outlasts the release, and the next swipe is spent on lifting it.
    aim(90);
    EXPECT_EQ(feed().lockIcons.front()->color, feed().lockActiveColor);
    EXPECT_EQ(mainCamera().position.y, 0);
    release();

    swipe(); // Only lifts the lock.
    EXPECT_EQ(levelInView(), 1);
    swipe();
    EXPECT_EQ(levelInView(), 2);

    // Two swipes are needed here, because the first would have lifted a lock set by aiming and the
    // second would then have moved the page.
    tap("lock");
    swipe();
    swipe();
    EXPECT_EQ(levelInView(), 2);
    tap("lock");
    swipe();
    EXPECT_EQ(levelInView(), 3);
}

TEST_F(FeedTest, APrizeIsPaidOnceAndTheFeedSlidesOn) {
    publish(codeOf(2));
    const std::string itemID = publish(codeOf(1), 12.9);
    openFeed();
    const int before = CurrencyManager::Instance->coins;
    EXPECT_TRUE(card().prizeHolder()->isLive());

    solveLevel();
    wait(2.2f);
    EXPECT_EQ(levelInView(), 2);
    // Prizes are paid in whole coins: 12.9 gives 12.
    EXPECT_EQ(SolvedLevelsManager::instance->GetSFD(itemID)->collected, 12);

    // Back on the solved level, the badge shows and the prize does not. Solving it again adds
    // nothing, so the balance ends at 12 above `before`, not 24.
    swipe(-0.3f);
    EXPECT_TRUE(card().solvedBadgeCollections->isLive());
    EXPECT_FALSE(card().prizeHolder()->isLive());
    solveLevel();
    wait(4);
    EXPECT_EQ(CurrencyManager::Instance->coins, before + 12);
    EXPECT_TRUE(canTap("myAccount"));
}

TEST_F(FeedTest, TheDeviceIdAloneBringsBackALikeASolveAndItsCoins) {
    nameThePlayer("Pat");
    publish(codeOf(1), 30);
    openFeed();
    tap("like");
    solveLevel();
    wait(4);

    // The path is fetched while the game is running. After the quit only the device id is kept, so
    // the coins, the like and the solve can come back only from the service.
    const auto account = dataFolder().account().path();
    quit();
    for (const auto& file : std::filesystem::directory_iterator(account)) {
        if (file.path().filename() != "device-id") std::filesystem::remove(file);
    }
    restart();
    EXPECT_EQ(CurrencyManager::Instance->coinsTextGame->text, "30");
    tapWhenShown("closeStars");
    openFeed();
    EXPECT_EQ(card().likeButton->icon->color, feed().likedColor);
    EXPECT_TRUE(card().solvedBadgeCollections->isLive());
    solveLevel();
    wait(4);
    EXPECT_EQ(CurrencyManager::Instance->coins, 30);
}

TEST_F(FeedTest, AnUnpaidPrizeIsPaidWhenItsLevelComesIntoView) {
    const std::string itemID = publish(codeOf(2), 25);
    publish(codeOf(1));
    // The level counts as solved but has no record of a payment. It is second in the feed, so the
    // test can see that nothing is paid until the swipe brings it into view.
    SolvedLevelsManager::instance->solvedLevels.push_back(itemID);
    openFeed();
    EXPECT_FALSE(SolvedLevelsManager::instance->GetSFD(itemID));
    swipe();
    EXPECT_EQ(SolvedLevelsManager::instance->GetSFD(itemID)->collected, 25);
}

TEST_F(FeedTest, ASlideByHandCancelsTheOneAfterASolve) {
    publishLevels(3);
    openFeed();
    solveLevel();
    EXPECT_TRUE(card().solvedBadgeCollections->isLive());
    swipe();
    // Long enough for the slide that follows a solve, which the prize test sees done after 2.2
    // seconds. If it still ran, the feed would stand at level 3.
    wait(2.5f);
    EXPECT_EQ(levelInView(), 2);
}

TEST_F(FeedTest, LikesAndReportsReachTheServiceAndSurviveAFailure) {
    nameThePlayer("Pat");
    const std::string itemID = publish(codeOf(1));
    openFeed();
    // Past the free share, a like or a report goes on through the follow-up gate.
    feed().freeLikesPerSessionLimit = feed().freeReportsPerSessionLimit = 1;

    // The first like fails and leaves the count at 0, the second raises it to 1, and the third
    // press changes nothing. The service sees two calls, the failed one included.
    failOnce("reviewItem");
    for (const char* expected : {"0", "1", "1"}) {
        tap("like");
        frames(3);
        EXPECT_EQ(card().likeText->text, expected);
    }
    EXPECT_EQ(card().likeButton->icon->color, feed().likedColor);
    EXPECT_EQ(onlineService().callCount("reviewItem"), 2);

    tap("report");
    tap("reportCategory");
    tap("Malware");
    enter("reportReason", "odd");
    failOnce("reportItem");
    tap("sendReport");
    EXPECT_EQ(takeMessage(), "Something went wrong, please try again");
    EXPECT_FALSE(feed().waitPanel->isActive());
    // The form is still open after the failure, so the report can be sent again. The delay holds
    // the answer back long enough to see the wait panel.
    onlineService().injectFault("reportItem", {.kind = online::Fault::Kind::Delay, .times = 1, .frames = 30});
    tap("sendReport");
    EXPECT_TRUE(feed().waitPanel->isActive()) << "a report on its way shows its wait";
    until([] { return !feed().waitPanel->isActive(); });
    EXPECT_EQ(takeMessage(), "Successfully reported. Thank you!");
    const auto report = admin().reports().at(0);
    EXPECT_EQ(std::tuple(report.itemId, report.category, report.reason), std::tuple(itemID, 3, "odd"));

    // A second report on the level replaces the first, and says so.
    tap("report");
    enter("reportReason", "odder");
    tap("sendReport");
    until([] { return !feed().waitPanel->isActive(); });
    EXPECT_EQ(takeMessage(), "You already reported this level. Your report is updated.");
    ASSERT_EQ(admin().reports().size(), 1u);
    EXPECT_EQ(admin().reports().at(0).reason, "odder");

    // The player has made nothing, so the profile falls back on its liked tab.
    wait(3);
    tap("myAccount");
    settleOnProfile();
    EXPECT_EQ(feed().currentSearchType(), SearchTypes::Liked);
    EXPECT_EQ(feed().currentLevel()->itemID, itemID);
    // Fetched again, the level's count holds the player's like, which is not added a second time.
    EXPECT_EQ(card().likeText->text, "1");
    EXPECT_EQ(card().likeButton->icon->color, feed().likedColor);
}

TEST_F(FeedTest, TheFilterListsFeaturedLevelsByLikes) {
    // By date level 2 would come before level 3, so it is the like that puts 3 first. Level 1 has
    // no prize and is left out of the featured ones.
    const std::string liked = publish(codeOf(3), 10);
    publish(codeOf(2), 10);
    publish(codeOf(1));
    newMaker("Noor").like(liked);
    openFeed();

    const int searches = onlineService().callCount("searchItems");
    // Cancelling drops the choice of popular, so the later apply finds nothing changed and sends
    // no search.
    for (const char* control : {"filter", "popular", "cancel", "filter", "apply"}) tap(control);
    EXPECT_EQ(onlineService().callCount("searchItems"), searches);
    EXPECT_TRUE(sees("recent"));

    for (const char* control : {"filter", "popular", "days30", "popular", "featured", "apply"}) tap(control);
    wait(0.3f);
    EXPECT_TRUE(sees("popular 30D"));
    EXPECT_EQ(levelInView(), 3);
    swipe();
    EXPECT_EQ(levelInView(), 2);
    swipe();
    EXPECT_EQ(takeMessage(), "no more levels to load");
}

TEST_F(FeedTest, TheOldestFeedRemembersWhatItHasShown) {
    // `publish` itself moves the clock on by two seconds. Level 4 is therefore about two hours
    // older than level 3, level 3 about half an hour older than level 2, and level 2 only seconds
    // older than level 1.
    publish(codeOf(4));
    advanceClock(2 * 3600);
    publish(codeOf(3));
    advanceClock(1800);
    publishLevels(2);
    openFeed();
    tap("filter");
    tap("oldest");
    wait(0.3f);

    // Gives the date in the form in which `lastDate` is saved, so that the two compare as text.
    const auto created = [] { return formatDate(*feed().currentLevel()->creationDate, DateForm::Iso); };
    swipe();
    const std::string second = created();
    swipe(); // Half an hour older moves nothing; two hours do.
    EXPECT_EQ(prefs().getText("lastDate"), second);
    swipe();
    EXPECT_EQ(prefs().getText("lastDate"), created());
}

TEST_F(FeedTest, ThePosterScansToTheCopiedCodeAndLeavesTheFeedAsItWas) {
    publishLevels(2);
    openFeed();
    // The two buttons copy the same level in different forms, and only the first has to be
    // unpacked. The plain code is copied last because the scan is compared with the clipboard.
    tap("copyForEditor");
    EXPECT_EQ(*levelcode::DecompressText(clipboardText()), codeOf(1));
    tap("copyCode");
    EXPECT_EQ(clipboardText(), codeOf(1));

    tap("lock");
    tap("qrCode");
    EXPECT_TRUE(sees("Maya"));
    shot(folder / "poster.png");
    // Needs a shell and the zbarimg tool. Its options leave the bare content of the QR code, which
    // must equal the clipboard to the byte.
    const std::string scan = fmt::format("cd '{}' && zbarimg -q --raw --oneshot -Sbinary poster.png >scanned 2>errors",
                                         folder.path().string());
    ASSERT_EQ(std::system(scan.c_str()), 0);
    EXPECT_EQ(*readFile(folder / "scanned"), clipboardText());

    // The lock set before the poster opened must still be there once it closes. With the lock off,
    // the open poster alone has to keep the swipe from moving the page.
    swipe();
    tap("qrCode");
    EXPECT_TRUE(feed().lockedIn);
    tap("lock");
    tap("qrCode");
    swipe();
    tap("qrCode");
    EXPECT_EQ(levelInView(), 1);

    // A QR code holds at most 2953 bytes, so 3000 characters fit into none. The player gets a
    // message and keeps the use of the feed.
    QRCodeGeneratorScript::instance->showQRCode({.code = std::string(3000, 'x')});
    EXPECT_NE(takeMessage(), "");
    EXPECT_TRUE(canTap("like"));
}

TEST_F(FeedTest, CuratorToolsShowForCuratorsAndTellTheirOutcome) {
    publishLevels(2);
    openFeed();
    EXPECT_FALSE(canTap("curate") || canTap("moderate"));

    admin().setCurator(playerId());
    restart();
    openFeed();
    const std::string source = feed().currentLevel()->itemID;
    const auto use = [&](const char* tool) {
        tap("curate");
        tap(tool);
    };

    use("addPrize");
    tap("publishPrizeLevel");
    EXPECT_EQ(takeMessage(), "Couldn't parse level index");
    enter("prize", "12.9");
    tap("publishPrizeLevel");
    EXPECT_EQ(takeMessage(), "added!");
    EXPECT_EQ(maya->itemsOf("PlayerGeneratedLevel2").at(0).displayProperties.prize, 12);
    tap("close");

    use("addToCollection");
    for (const auto& [field, text] : std::map<std::string, std::string>{
             {"levelIndex", "9001"}, {"levelIndex2", "2"}, {"collectionIndex", "3"}, {"prize", "4"}}) {
        enter(field, text);
    }
    tap("publishCollectionLevel");
    EXPECT_EQ(takeMessage(), "added!");
    const auto copy = maya->itemsOf("CollectionLevel").at(0).displayProperties;
    // The two level indexes arrive as the categories and the collection index as the category
    // index, while `levelObjects` names the level that was copied.
    EXPECT_EQ(std::tuple(copy.category, copy.category2, copy.categoryIndex, copy.prize, copy.levelObjects),
              std::tuple(9001, 2, 3, 4, source));
    tap("close");

    use("levelOfTheDay");
    EXPECT_EQ(takeMessage(), "level of the day set!");
    EXPECT_EQ(online::neutralText(maya->itemsOf("LevelOfTheDay").at(0).description), codeOf(1));

    for (const auto& [entry, message] :
         {std::pair{"Awaiting moderation", "Level awaiting moderation"}, {"Rejected", "Level rejected"}}) {
        for (const char* control : {"moderate", "status", entry, "setStatus"}) tap(control);
        EXPECT_EQ(takeMessage(), message);
    }

    swipe();
    use("reject");
    EXPECT_EQ(takeMessage(), "level rejected!");
    // The running game still offers the tools after the rights are withdrawn, so the refusal has
    // to come from the service and reach the player.
    admin().setCurator(playerId(), false);
    use("reject");
    EXPECT_EQ(takeMessage(), "failed");
}

TEST_F(FeedTest, InACollectionTheCuratorToolsTakeItsLevelAndNameThatLevelsSource) {
    admin().setCurator(playerId());
    restart();
    const auto collection = std::make_shared<LevelCollection>();
    // This level is itself a copy and names its source in `levelObjects`. A copy made from it must
    // pass on "original" and not its own id, "copy".
    const auto level = collection->levels.emplace_back(std::make_shared<BackEnd::UGCLevel>());
    *level = {.itemID = "copy", .code = codeOf(4), .displayProperty = {.levelObjects = "original"}};
    SwipePageCollections::Instance->openCollectionLevels(collection, 0, true, 0);
    frames(2);

    tap("curate");
    tap("addToCollection");
    enter("levelIndex", "9001");
    enter("prize", "30");
    tap("publishChallengeLevel");
    EXPECT_EQ(takeMessage(), "added!");
    const auto copy = maya->itemsOf("ChallangeLevel").at(0).displayProperties;
    EXPECT_EQ(std::tuple(copy.levelCode, copy.levelObjects, copy.prize), std::tuple(codeOf(4), "original", 30));
}

} // namespace
} // namespace pinvale::test
