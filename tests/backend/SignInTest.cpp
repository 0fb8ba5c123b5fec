/*
 * Drives the running game through signing in, loading settings and choosing a name, and checks
 * what the player sees when a step fails. SignInTest covers what a sign-in does to progress,
 * accounts and settings; GateTest covers the gate that features pass before they open;
 * NicknameTest covers the name panel. Faults and admin settings prepare each case, then a restart,
 * a gate or a tap sets it off. takeMessage() fetches the message shown, so tests also call it to
 * clear one before the next step.
 */
#include "backend/OnlineGame.h"

#include "backend/NicknamePanel.h"
#include "backend/SignInGate.h"
#include "backend/UGCManager.h"
#include "competitions/ChallangeManager.h"
#include "competitions/MatchmakingManager.h"
#include "economy/ClassicRewardManager.h"
#include "economy/CurrencyManager.h"
#include "economy/shop.h"
#include "play/MovementScript.h"
#include "play/levelProgressManager.h"
#include "userlevels/swipePageLogic.h"

namespace pinvale::BackEnd {
namespace {

using SignInTest = OnlineGame;

TEST_F(SignInTest, TheSideWithMoreSolvedLevelsWins) {
    solveBuiltIn("0111");
    restart();
    EXPECT_THAT(storedData("levelProgress"), StartsWith("01110"));
    EXPECT_EQ(storedData("sessionNumber"), "2");

    // Three levels on each side is a tie: the service keeps 0111 and the device keeps 1110.
    solveBuiltIn("1110");
    restart();
    EXPECT_THAT(storedData("levelProgress"), StartsWith("01110"));
    EXPECT_THAT(levelProgressManager::Instance->getTotalLevelProgressString(), StartsWith("11100"));

    // One solved level against three: the stored progress replaces the device's.
    solveBuiltIn("1000");
    restart();
    EXPECT_THAT(levelProgressManager::Instance->getTotalLevelProgressString(), StartsWith("01110"));
}

TEST_F(SignInTest, AnAccountThatTheServerHasLostIsToldOfBeforeANewOneIsMade) {
    // The copy is made before the second player exists, so restoring it removes that account while
    // the device still remembers it.
    admin().backUp(folder / "before.db");
    restartAsAnotherPlayer();
    const std::string lost = playerId();
    EXPECT_EQ(takeMessage(), "") << "a new device's first account is made without a word";
    quit();
    service::Admin::restore(database(), folder / "before.db");

    restart();
    EXPECT_THAT(takeMessage(), HasSubstr("This server no longer knows your account: it may have been restored"));
    const std::string made = playerId();
    EXPECT_NE(made, lost);
    restart();
    // The notice comes once: the new account is now the one the device remembers.
    EXPECT_EQ(takeMessage(), "");
    EXPECT_EQ(playerId(), made);
}

TEST_F(SignInTest, UnreadPlayerDataIsNotOverwritten) {
    backend().SetUserData({{"levelProgress", "1111"}, {"sessionNumber", "7"}, {"totalMinutes", "90.5"}});
    backend().SetUserData({{"totalBonusPrizeBackend", "90"}});
    prefs().setInt("totalBonusPrize", 10);
    solveBuiltIn("1");
    // With the mark gone, a run that could read the player data would be free to set it. The
    // failed run must leave it unset, so that the work is still done later.
    prefs().remove("XPSet");

    restart({"getPlayerData"});
    EXPECT_TRUE(backend().logedIn);
    EXPECT_FALSE(prefs().has("XPSet"));
    onlineService().clearFaults();
    // The device had one solved level and a bonus of 10; sending either up unread would have
    // replaced the larger stored values.
    EXPECT_EQ(storedData("levelProgress"), "1111");
    EXPECT_EQ(storedData("totalBonusPrizeBackend"), "90");

    restart();
    // The stored 7 becomes 8, not 9: the run that could not read the number did not count itself.
    EXPECT_EQ(storedData("sessionNumber"), "8");
    EXPECT_EQ(storedData("totalMinutes"), "90.5");
    EXPECT_EQ(levelProgressManager::Instance->getTotalLevelProgress(), 4);
}

TEST_F(SignInTest, SettingsReachTheirOwnersPastUnreadableOnes) {
    EXPECT_EQ(MovementScript::instance->bonusSetBack, 1);
    EXPECT_EQ(backend().rewardManager->rewards.back(), 200);
    EXPECT_EQ(MatchmakingManager::Instance->matchData.matches.at(1).first, "Mid");

    storeUnreadableSetting("rankSettings", "null");
    storeUnreadableSetting("advancedSettings", "{broken");
    storeUnreadableSetting("skinPrices", R"({"DefaultBall": 7})");
    storeUnreadableSetting("multiplayerEnabled", "yes");
    storeUnreadableSetting("titleDataRefreshPeriod", "-5");
    bool wentOn = false;
    // The callback has to run although several settings are bad, since whatever waits for the
    // settings would hang otherwise.
    backend().ClientGetTitleData([&] { wentOn = true; });
    settle();

    EXPECT_TRUE(wentOn);
    EXPECT_EQ(CurrencyManager::Instance->nextRankValue.back(), 10000);
    EXPECT_EQ(backend().rewardManager->rewards.back(), 200);
    // Of these values only the skin price can be used, and it is applied; the rest leave the
    // earlier values in place.
    EXPECT_EQ(shop::Instance->skinPrices.at(0).second, 7);
    EXPECT_EQ(ChallangeManager::Instance->multiplayerEnabled, 0);

    admin().setSetting("dailyPostLimit", "9");
    // The period of -5 was not taken over, so the new limit is not yet there after 45 and arrives
    // by 60.
    wait(45);
    EXPECT_EQ(UGCManager::Instance->DailyPostLimit, 5);
    wait(15);
    EXPECT_EQ(UGCManager::Instance->DailyPostLimit, 9);
}

TEST_F(SignInTest, ADeveloperMessageShowsInAsManyRunsAsItsImportance) {
    admin().setSetting("developerMessage", "New levels");
    admin().setSetting("messageNumber", "3");
    admin().setSetting("messageImportance", "2");
    backend().ClientGetTitleData();
    settle();
    // Fetching the settings again in a running game shows no message; only a start does.
    EXPECT_EQ(takeMessage(), "");

    // An importance of 2 gives two runs with the message and none in the third.
    for (const char* expected : {"New levels", "New levels", ""}) {
        restart();
        EXPECT_EQ(takeMessage(), expected);
    }
}

class GateTest : public OnlineGame {
protected:
    void enter(SignInGate gate = {}) {
        // The caller chooses the gate's conditions, and these two callbacks are set here to record
        // what it does.
        gate.onReady = [this] { ++openings; };
        gate.showBusy = [this](bool now) { busy = now; };
        gate.enter();
        settle();
    }

    void expectTurnedAway(const std::string& message) {
        EXPECT_THAT(takeMessage(), HasSubstr(message));
        // `openings` is never reset, so this check fits only tests in which no gate has opened
        // yet.
        EXPECT_EQ(openings, 0);
        EXPECT_FALSE(busy);
        EXPECT_FALSE(swipePageLogic::instance->waitPanel->isActive());
    }

    int openings = 0;
    bool busy = false;
};

TEST_F(GateTest, EveryFailureEndsInItsMessage) {
    restart({"signIn"});
    enter();
    expectTurnedAway("can’t log in, check your internet connection");
    enter({.signedOutMessage = "Must be online"});
    expectTurnedAway("Must be online");

    onlineService().clearFaults();
    // Here the sign-in itself succeeds and reading the account fails, so the player is turned away
    // but stays signed in.
    onlineService().injectFault("getOwnAccount", {});
    enter();
    expectTurnedAway("can’t log in");
    EXPECT_TRUE(backend().logedIn);

    admin().ban(backend().playerAccountID, "Spam");
    // A signed-in game would not meet the ban, so the flag is cleared to make the gate sign in
    // again.
    backend().logedIn = false;
    enter();
    expectTurnedAway("Spam\n\nExpires in: permanent");
    enter({.fromLevelCreator = true});
    expectTurnedAway("banned");
}

TEST_F(GateTest, ASwitchedOffServiceLeavesTheGameSignedOut) {
    admin().setSetting("serviceActive", "0");
    restart();
    EXPECT_EQ(takeMessage(), "the server is temporary disabled");
    EXPECT_FALSE(backend().logedIn);

    enter();
    expectTurnedAway("the server is temporary disabled");
}

TEST_F(GateTest, SignsInOnDemandEvenWithoutSettings) {
    restart({"signIn"});
    onlineService().clearFaults();
    onlineService().injectFault("getSettings", {});
    // The delay outlasts the settle() in enter(), which lets the test see the busy state before
    // the sign-in is answered. The failing settings must not keep the gate shut.
    onlineService().injectFault("signIn", {.kind = online::Fault::Kind::Delay, .frames = 90});

    enter();
    EXPECT_TRUE(busy && swipePageLogic::instance->waitPanel->isActive());
    EXPECT_EQ(openings, 0);
    wait(2);
    EXPECT_EQ(openings, 1);
}

TEST_F(GateTest, AsksForANameAndForgetsTheRequestAfterwards) {
    enter({.needsName = true, .nameNeededMessage = "A name, please"});
    tap("closeNickname");
    expectTurnedAway("A name, please");

    enter({.needsName = true});
    enterName("Robin");
    EXPECT_EQ(openings, 1);

    swipePageLogic::instance->waitPanel->hide();
    // This rename comes from the home page. Had the gate kept its request, the new name would open
    // the feature again and `openings` would be 2.
    tap("editUsername");
    takeMessage();
    enterName("Robin2");
    EXPECT_EQ(backend().playerTitleDisplayName, "Robin2");
    EXPECT_EQ(openings, 1);
}

TEST_F(GateTest, TheSignInWaitsForANameThatTheServerRequires) {
    // With this setting the sign-in itself is held up until a name is given, although the gate did
    // not ask for one.
    admin().setSetting("displayNameAlwaysRequired", "1");
    restart({"signIn"});
    onlineService().clearFaults();
    enter();
    tap("closeNickname");
    expectTurnedAway("You have to enter a username for this feature");

    enter();
    enterName("Robin");
    EXPECT_EQ(openings, 1);
}

class NicknameTest : public OnlineGame {
protected:
    static NicknamePanel& panel() { return *loginManager::instance->nicknamePanel; }
    static std::string shownName() { return loginManager::instance->usernameTextHomePage->text; }
    // Text left in a hidden error field does not count as an error.
    static std::string error() { return panel().errorText->isLive() ? panel().errorText->text : ""; }
};

TEST_F(NicknameTest, RefusalsKeepThePanelReady) {
    EXPECT_EQ(shownName(), "Username");
    tap("editUsername");
    EXPECT_THAT(takeMessage(), HasSubstr("only once every 30 days"));
    tap("confirmNickname");
    EXPECT_EQ(error(), "Please enter a nickname");

    enterName("search");
    EXPECT_THAT(takeMessage(), StartsWith("This is not a search field."));
    // An empty name and "search" are both refused in the game, without a request.
    EXPECT_EQ(onlineService().callCount("setDisplayName"), 0);

    const std::pair<online::ErrorCode, const char*> refusals[] = {{online::ErrorCode::NameTaken, "isn't available"},
                                                                  {online::ErrorCode::ProfaneName, "isn't appropriate"},
                                                                  {online::ErrorCode::Unreachable, "went wrong"}};
    for (const auto& [code, text] : refusals) {
        // Each fault is used up by one attempt, so the next name is entered in the same open panel
        // and meets only its own refusal.
        onlineService().injectFault("setDisplayName", {.times = 1, .code = code});
        enterName("Robin");
        EXPECT_THAT(error(), HasSubstr(text));
        takeMessage();
    }

    tap("closeNickname");
    tap("editUsername");
    // Joined together, the three texts are empty only if each one is: the panel reopens without
    // the hint, the last error or the typed name.
    EXPECT_EQ(takeMessage() + error() + panel().nicknameInput->text(), "");
}

TEST_F(NicknameTest, SpacesTypedAtTheEndsOfANameAreLeftOut) {
    tap("editUsername");
    takeMessage();
    enterName("  Robin ");
    EXPECT_EQ(error(), "");
    EXPECT_EQ(shownName(), "Robin");
}

TEST_F(NicknameTest, OnlyTheChangeOfAnExistingNameStartsTheWait) {
    const auto rename = [&](const std::string& name) {
        tap("editUsername");
        takeMessage();
        enterName(name);
    };
    // "First" replaces no name and starts no wait, so "Second" is accepted at once. That change
    // starts the wait which stops "Third".
    rename("First");
    rename("Second");
    rename("Third");
    EXPECT_EQ(shownName(), "Second");
    EXPECT_EQ(error(), "The next nickname change is not allowed until 04/03/2026");

    // A game that does not know of the last change, as on another device, hears of the wait from the service.
    tap("closeNickname");
    // Without this entry the game lets the request through, and the service's refusal has to give
    // the same date.
    loginManager::instance->userProfileData.data->erase("LastDisplayName");
    rename("Third");
    EXPECT_EQ(shownName(), "Second");
    EXPECT_EQ(error(), "The next nickname change is not allowed until 04/03/2026");
    // The calls are "First", "Second" and the last "Third"; the earlier "Third" was stopped in the
    // game.
    EXPECT_EQ(onlineService().callCount("setDisplayName"), 3);

    restart();
    EXPECT_EQ(shownName(), "Second");
    EXPECT_FALSE(loginManager::instance->UpdateDisplayNameAllowed());
    // The wait is measured against the time kept here, so moving it 30 days on is enough to end
    // it.
    UGCManager::Instance->backendTime += std::chrono::days(30);
    EXPECT_TRUE(loginManager::instance->UpdateDisplayNameAllowed());
}

} // namespace
} // namespace pinvale::BackEnd
