/*
 * Drives the game from outside through launches, taps, drags and waits, then checks what a player
 * would see and hear and what ends up in preferences and log files. The fixture adds helpers for
 * files in the test's folder, for sliders and for scheduled reminders. Many tests boot twice, with
 * the second start showing what was kept from the first. Files and preferences that should affect
 * a start are put in place before or during the boot, and the analytics are read once the game has
 * quit. Two small tests need no running game: one parses a page, the other spells ordinals.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "platform/services/OutsideServices.h"
#include "platform/services/ShippedPage.h"
#include "platform/storage/DataFolder.h"
#include "shell/AdMenager.h"
#include "shell/GameModeChanger.h"
#include "shell/GameSettings.h"
#include "shell/NotificationsManager.h"
#include "shell/SoundMaker.h"
#include "shell/UIManager.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"

namespace pinvale::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class ShellTest : public GameTest {
protected:
    static SoundMaker& sounds() { return *SoundMaker::instance; }

    // The temporary stream is closed at the end of the statement, so the text is on file when this
    // returns. An absolute path replaces `folder` in the join, so full paths work as well as bare
    // names.
    void writeFile(const std::filesystem::path& path, std::string_view text) { std::ofstream(folder / path) << text; }

    // A file that does not exist reads as an empty string, which some tests rely on.
    std::string readFile(const std::filesystem::path& path) {
        std::ostringstream text;
        text << std::ifstream(folder / path).rdbuf();
        return text.str();
    }

    // Ends the game before reading, so it belongs after the last step that needs the game running.
    std::string analytics() {
        quit();
        return readFile("analytics.jsonl");
    }

    void slideToTheEnd(std::string_view name) {
        for (const drive::ControlInfo& control : controls()) {
            if (control.name == name) drag(control.position, control.position + Vec2(200, 0));
        }
    }

    static std::vector<std::string> reminders() {
        std::vector<std::string> titles;
        for (const Notification& reminder : services().notifications->scheduled()) titles.push_back(reminder.title);
        return titles;
    }
};

TEST_F(ShellTest, TheTermsCannotBeClosedAtStartUpAndAreAskedOnce) {
    launch();
    until("Before you play");
    wait(4);
    EXPECT_FALSE(canTap("closeTerms"));
    // Four seconds on, the loading bar has not begun to fill: start-up waits for the answer.
    EXPECT_EQ(GameStarter::instance->loadingFill->fillAmount, 0);
    tap("readPolicy");
    EXPECT_EQ(openedLinks().size(), 1u);

    tap("agree");
    until([] { return sounds().soundTrack->isPlaying(); });
    EXPECT_TRUE(GameStarter::instance->StartPanel->isActive());

    // Nothing is tapped after this launch, so reaching the start panel shows that the agreement
    // was remembered. The instance may still be null in the first frames, hence the check before
    // it is used.
    launch();
    until([] { return GameStarter::instance && GameStarter::instance->StartPanel->isActive(); });
}

TEST_F(ShellTest, WithoutABrowserTheTermsAndThePolicyShowInsideTheGame) {
    browserOpens = false;
    launch();
    for (const auto& [link, title, words] :
         {std::tuple{"readTerms", "Terms of use", "without warranty"},
          std::tuple{"readPolicy", "Privacy policy", "nothing leaves your computer"}}) {
        tapWhenShown(link);
        until(words);
        EXPECT_TRUE(sees(title));
        tap("closePage");
        // The words must be gone before the next round, or its page could not be told from this
        // one.
        EXPECT_FALSE(sees(words));
    }
    tap("agree");
    until([] { return GameStarter::instance->StartPanel->isActive(); });
}

TEST(ShippedPage, KeepsTheWordsOfItsHeadingAndParagraphsOnly) {
    // Each piece covers one rule: the title element is ignored, entities are decoded, runs of
    // white space become one space, inline tags vanish but keep their words, text in a div is
    // dropped, and so is a last paragraph that is never closed.
    const auto page = ShippedPage::fromHtml(
        "<title>Not this</title><h1>Terms &amp; rules</h1>\n"
        "<p>One\n  <b>bold</b>\tline.</p><div>skipped</div><p>&lt;2&gt;</p><p>cut");
    EXPECT_EQ(page.title, "Terms & rules");
    EXPECT_EQ(page.paragraphs, (std::vector<std::string>{"One bold line.", "<2>"}));
}

TEST_F(ShellTest, TheFirstPictureIsReadyWithinASecond) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer's checks cost more than the start-up itself";
#endif
    // The clock starts before the launch and is read after the picture is taken, so the second
    // covers both.
    const auto start = std::chrono::steady_clock::now();
    launch();
    frames();
    const Bitmap first = picture();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    // The name stands in white on the dark backdrop.
    const auto white = [](Rgba pixel) { return std::min({pixel.r, pixel.g, pixel.b}) > 230; };
    // Looks for one pixel whose weakest channel is above 230. A bright yellow of 255, 255, 0 has a
    // minimum of 0 and does not count as white.
    EXPECT_TRUE(std::any_of(first.data(), first.data() + first.size().x * first.size().y, white));
}

TEST_F(ShellTest, AStillScreenShowsNoNewPictureAndAPressAtOnce) {
    boot();
    wait(1);
    Display& screen = display();
    // Shows whatever the boot left to draw, so that the count below starts from a picture that is
    // up to date.
    EXPECT_TRUE(screen.present());
    int shown = 0;
    for (int frame = 0; frame < framesPerSecond; ++frame) {
        frames();
        shown += screen.present();
    }
    EXPECT_EQ(shown, 0) << "nothing on the start screen moves";

    const std::vector<drive::ControlInfo> shownControls = controls();
    const auto play = std::ranges::find(shownControls, "play", &drive::ControlInfo::name);
    // Stops the test here if the button is missing, since the next line dereferences the iterator.
    ASSERT_NE(play, shownControls.end());
    press(play->position);
    EXPECT_TRUE(screen.present()) << "the pressed button shows in the frame after the press";
    release();
    EXPECT_TRUE(screen.present());
}

TEST_F(ShellTest, AFirstStartWithNoNetworkReachesTheStartScreenAndALevel) {
    boot([&] { failServiceCalls(1); });
    EXPECT_TRUE(GameSettings::Instance->settingsApplied);

    tap("play");
    until([&] { return canTap("home"); });
}

TEST_F(ShellTest, MusicChangesAtOnceEffectsOnClosingAndAllSurviveARestart) {
    boot();
    const float click = sounds().ClickSource->volume();
    tap("settings");
    slideToTheEnd("musicVolume");
    slideToTheEnd("effectsVolume");
    tap("halloweenSoundtrack");
    const auto switchesLink = [&] {
        for (const drive::ControlInfo& control : controls()) {
            if (control.name == "moreSwitches") return control.position;
        }
        return Vec2(-1);
    };
    // Taken before the tap, so that the link's place can be compared once the further switches
    // have opened.
    const Vec2 link = switchesLink();
    tap("moreSwitches");
    frames(2);
    EXPECT_EQ(switchesLink(), link) << "nothing moves under the pointer";
    tap("effectsSwitch");
    EXPECT_FLOAT_EQ(sounds().soundTrack->volume(), 0.5f);
    // The music already has its new volume while the effects keep the old one until the panel
    // closes.
    EXPECT_EQ(sounds().ClickSource->volume(), click);
    tap("closeSettings");
    // Dividing by 0.4 means 2.5 times the volume read at the start: 0.2 would become 0.5. The
    // effects switch was tapped as well, yet the volume still rises, because muting is kept apart
    // from it.
    EXPECT_FLOAT_EQ(sounds().ClickSource->volume(), click / 0.4f);

    boot();
    EXPECT_FLOAT_EQ(sounds().ClickSource->volume(), click / 0.4f);
    EXPECT_FLOAT_EQ(sounds().soundTrackHalloween->volume(), 0.5f);
    EXPECT_TRUE(sounds().soundTrackHalloween->isPlaying());
    EXPECT_EQ(sounds().haloweenSoundtrackImage->color, sounds().selectedButtonColor);
    EXPECT_TRUE(sounds().BounceSoundSource->isMuted());
}

TEST_F(ShellTest, TheSpeedrunPopUpScalesInLockedAndShrinksAway) {
    boot();
    const GameModeChanger& modes = *GameModeChanger::instance;
    // Sounds may have played during the boot, so the test counts from here and expects exactly one
    // more.
    const int popUps = sounds().PopUpSorce->playCount();
    tap("trophies");
    tap("challenges");
    tap("rangeSpeedrun");
    // Read straight after the tap, while the pop-up is still growing. The waits of 0.3 s give each
    // animation time to end.
    EXPECT_LT(modes.SpeedGoBackPopUp->localScale().x, 0.5f);
    wait(0.3f);
    EXPECT_TRUE(sees("0/100 complete"));
    EXPECT_FALSE(modes.TrophyPanel_->isActive());
    EXPECT_EQ(sounds().PopUpSorce->playCount(), popUps + 1);

    tap("closePopUp");
    wait(0.3f);
    EXPECT_FALSE(modes.SpeedGoBackPanel->isActive());
}

TEST_F(ShellTest, OnlyAnAdWatchedToItsEndRewardsAndGameTimeWaitsForIt) {
    boot();
    int rewards = 0;
    AdMenager::instance->showRewardedAdFor("coins", [&] { ++rewards; });
    // Closing the first ad early must earn nothing, even after the five seconds that follow.
    tapWhenShown("closeAd");
    wait(5);
    EXPECT_EQ(rewards, 0);

    // Scene time is compared around the second ad, which runs to its end. It may advance by less
    // than 0.2 s, so the game stands still meanwhile.
    const float before = scene().time();
    AdMenager::instance->showRewardedAdFor("coins", [&] { ++rewards; });
    until([&] { return rewards == 1; });
    EXPECT_LT(scene().time() - before, 0.2f);
    frames(2);
    EXPECT_FALSE(canTap("closeAd"));
}

TEST_F(ShellTest, AnAdThatEarnsNothingIsAnImpressionOfItsSectionButNoRevenue) {
    boot();
    tap("shop");
    bool rewarded = false;
    AdMenager::instance->showRewardedAdFor("coins", [&] { rewarded = true; });
    until([&] { return rewarded; });
    frames(2);

    // [^\n]* keeps the match within one line, so the event and its section must belong to the same
    // record. The call also quits the game, which is why it comes before the other file is read.
    EXPECT_THAT(analytics(), testing::ContainsRegex("ad_impression[^\n]*\"shop\""));
    EXPECT_EQ(readFile("attribution.jsonl"), "");
}

TEST_F(ShellTest, PassingTenHoursUnlocksTheWatchAndReportsTheNextMilestone) {
    // 599.7 minutes plus 10 s is about 599.87, still short of ten hours. Another 20 s brings it to
    // 600.2, past the 600 at which the watch is unlocked.
    boot([] { prefs().setFloat("sessionMinutes", 599.7f); });
    wait(10);
    EXPECT_EQ(prefs().getInt("Watch"), 0);

    wait(20);
    EXPECT_EQ(prefs().getInt("Watch"), 1);
    EXPECT_GT(prefs().getFloat("sessionMinutes"), 600);
    EXPECT_THAT(analytics(), testing::ContainsRegex("play_time[^\n]*\"605\""));
}

TEST_F(ShellTest, SnowFallsOnlyOnTheChristmasLevels) {
    boot();
    // The object is found while it is inactive, and the same reference then serves for every
    // check.
    const Ref<Object> snow = find("snowfall");
    EXPECT_FALSE(snow->isActive());

    tap("specials");
    tapWhenShown("christmas");
    EXPECT_TRUE(snow->isActive());

    GameSettings::Instance->playBuiltInLevels();
    EXPECT_FALSE(snow->isActive());
}

TEST_F(ShellTest, TheRatingPromptWaitsForPlayTimeAndComesOnce) {
    boot();
    // The fresh profile has too little play time, so the request to open the panel has no effect.
    UIManager::instance->OpenReviewPanel();
    EXPECT_FALSE(UIManager::instance->reviewPanel->isActive());

    boot([] { prefs().setFloat("sessionMinutes", 60); });
    UIManager::instance->OpenReviewPanel();
    tapWhenShown("star2");
    EXPECT_TRUE(canTap("submitRating"));
    // Five stars come after two, yet the log must hold low_rating and no high_rating: the first
    // choice is the one reported.
    tap("star5");
    wait(0.6f);
    // Play time is still sufficient here, so what holds the panel back is that it has been shown
    // before.
    UIManager::instance->OpenReviewPanel();
    EXPECT_FALSE(UIManager::instance->reviewPanel->isActive());
    EXPECT_THAT(analytics(), AllOf(HasSubstr("low_rating"), Not(HasSubstr("high_rating"))));
}

TEST_F(ShellTest, RemoteSettingsRestyleTheStartScreen) {
    writeFile("remote-config.json", R"({"selectionStyle": 3})");
    boot();
    EXPECT_FALSE(canTap("levels"));
    EXPECT_FALSE(canTap("collections"));
    tap("play");
    EXPECT_TRUE(sees("0 / 300") || sees("0/300"));
    EXPECT_THAT(analytics(), HasSubstr("oldLevels"));
}

TEST_F(ShellTest, DamagedSettingsAreReportedAndKeptAndDefaultsApply) {
    boot();
    // The account's folder is asked for while the game runs. The game then quits before its files
    // are overwritten.
    const std::filesystem::path preferences = dataFolder().account().path() / "preferences.json";
    quit();
    writeFile(preferences, "{\"noise");
    writeFile("remote-config.json", "{\"selectionStyle\": 3");

    // Has to exist before the boot, because the messages are written while the settings load.
    const LogCapture log;
    boot();
    EXPECT_EQ(GameSettings::Instance->selectionStyle, 0);
    EXPECT_THAT(log.text(), AllOf(HasSubstr("preferences.json"), HasSubstr("remote-config.json")));
    EXPECT_EQ(readFile(preferences.string() + ".damaged"), "{\"noise");
    // The damaged text may stay in place or be moved aside. A missing file reads as empty, so the
    // two joined give the text once in either case, and a lost or doubled copy fails.
    EXPECT_EQ(readFile("remote-config.json") + readFile("remote-config.json.damaged"), "{\"selectionStyle\": 3");
}

TEST_F(ShellTest, ADailyReminderHoldsOthersBackForAMinuteAndAnUnreadableTimeForNone) {
    boot([] { prefs().setText("notificationTimeTrigger", "soon"); });
    NotificationsManager& notifications = *NotificationsManager::Instance;
    tap("classic");
    // The stored time "soon" cannot be read, and the reminders are scheduled all the same.
    EXPECT_THAT(reminders(), ElementsAre("Pinvale", "Try solving all 300 levels"));

    notifications.SendNotification("lotd_notification", "Daily", "", 1440);
    notifications.sendLevelsNotification();
    // The levels' reminders sent just after the daily one must not displace it. Once the clock is
    // past the minute, the same call replaces the whole list.
    EXPECT_EQ(reminders().front(), "Daily");
    advanceClock(61);
    notifications.sendLevelsNotification();
    EXPECT_THAT(reminders(), ElementsAre("Complete all levels", "Explore user levels"));
}

TEST_F(ShellTest, TheDeveloperPanelExistsOnlyBehindItsSwitch) {
    boot();
    EXPECT_FALSE(find("deletePreferences"));

    // The options outlive a boot, so the switch set here applies to the next one.
    options.engine.developerMode = true;
    boot();
    tap("settings");
    tap("openDeveloperPanel");
    tap("deletePreferences");
    // Deleting the preferences takes the agreement to the terms with them.
    EXPECT_FALSE(UIManager::termsAgreed());
}

TEST_F(ShellTest, TheStreamerTextStaysOnScreenAcrossRuns) {
    boot();
    tap("settings");
    tap("openStreamerText");
    tap("streamerInput");
    type("live now");
    tap("closeStreamerText");
    boot();
    EXPECT_TRUE(sees("live now"));

    // Nothing that a player may press lies under it: not on the start screen, in the shop or in a level.
    const Ref<Object> text = find("streamerText");
    // Object positions grow upwards from the text's centre, while control positions grow downwards
    // from the top, so y is flipped. On a screen 960 high, a text 40 high centred at 900 spans 40
    // to 80. The span is measured once, on the start screen, and reused for the shop and the
    // level.
    const float top = screenSize.y - (text->position().y + text->get<Text>()->size.y / 2);
    const float bottom = top + text->get<Text>()->size.y;
    const auto covered = [&] {
        constexpr float halfTarget = 24;
        std::vector<std::string> names;
        for (const drive::ControlInfo& control : controls()) {
            // Compares heights only and ignores x. With a span of 40 to 80, a control at 100
            // reaches up to 76 and counts as covered, while one at 110 reaches 86 and does not.
            if (control.position.y + halfTarget > top && control.position.y - halfTarget < bottom) {
                names.push_back(control.name);
            }
        }
        return names;
    };
    EXPECT_THAT(covered(), testing::IsEmpty());
    tap("shop");
    EXPECT_THAT(covered(), testing::IsEmpty());
    tap("back");
    tapWhenShown("levels");
    tapWhenShown("level1");
    EXPECT_THAT(covered(), testing::IsEmpty());
}

TEST(Ordinals, TeensTakeTh) {
    std::string all;
    // 11, 12, 13 and 112 take "th" although they end in 1, 2 or 3, so the last two digits decide.
    // 101 and 22 follow their last digit.
    for (const int number : {1, 2, 3, 4, 11, 12, 13, 22, 101, 112}) all += UIManager::GetNumberWithPrefix(number) + " ";
    EXPECT_EQ(all, "1st 2nd 3rd 4th 11th 12th 13th 22nd 101st 112th ");
}

} // namespace
} // namespace pinvale::test
