/*
 * Runs the services that reach outside the game, namely remote settings, ads, reminders, the event
 * journal and the browser, under full control of the test. Callbacks are posted to a queue and
 * come only when the test delivers them, time moves through a manual clock, and files live in a
 * temporary folder. A second set of services over the same folder plays a later run of the
 * program. The browser test needs none of this and changes the search path instead.
 */
#include "platform/services/OutsideServices.h"

#include "platform/core/Dates.h"
#include "platform/host/Window.h"
#include "platform/services/EventJournal.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace pinvale {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class Services : public testing::Test {
protected:
    // Takes the settings through the whole sequence, from defaults through fetch to activation,
    // and checks on the way that fetched values do not count before activation. The file has to be
    // written before the fetch reads it.
    RemoteSettings& fetched(const char* file) {
        data->shared().write("remote-config.json", file);
        RemoteSettings& remote = *outside.remoteSettings;
        int answered = 0;
        const auto done = [&answered] { ++answered; };
        // Adds one only when the answer is yes, so the total of 4 below also proves availability.
        remote.checkAvailable([&answered](bool available) { answered += available; });
        remote.setDefaults({{"style", 1}, {"time", 2.5}, {"scroll", true}}, done);
        remote.fetch(done);
        EXPECT_EQ(remote.wholeNumber("style"), 1) << "not active yet";
        remote.activate(done);
        EXPECT_EQ(answered, 0) << "answered inside the call";
        // The callbacks refer to the local count, so they have to be delivered before this method
        // returns.
        answers.deliver();
        EXPECT_EQ(answered, 4);
        return remote;
    }

    // The order of these members matters: the data folder opens inside temp, and the services are
    // built from the data, the clock and the queue, so those come first and are destroyed last.
    test::TempFolder temp;
    std::unique_ptr<DataFolder> data = std::move(*DataFolder::open(temp.path()));
    ManualClock clock{makeDate(2026, 1, 2)};
    AnswerQueue answers;
    OutsideServices outside{*data, clock, answers};
    test::LogCapture log;
};

TEST_F(Services, AnAnswerPostedByAnAnswerWaitsAndClearingStopsADelivery) {
    std::string order;
    answers.post([&] {
        // Posted while a delivery is under way, so it waits for the next one and the first
        // delivery gives "ab".
        answers.post([&] {
            order += 'c';
            answers.clear();
        });
        order += 'a';
    });
    answers.post([&] { order += 'b'; });
    answers.deliver();
    EXPECT_EQ(order, "ab");
    // Stands behind the waiting 'c', which clears the queue when it runs, so 'd' is never added.
    answers.post([&] { order += 'd'; });
    answers.deliver();
    EXPECT_EQ(order, "abc");
}

TEST_F(Services, RemoteValuesOfTheRightKindOverrideTheDefaults) {
    // The whole number 7 is accepted where the default is 2.5, but 0.5 is no flag, so "scroll"
    // keeps its default of true.
    const RemoteSettings& remote = fetched(R"({"style": 3, "time": 7, "scroll": 0.5})");
    EXPECT_EQ(remote.wholeNumber("style"), 3);
    EXPECT_EQ(remote.number("time"), 7);
    EXPECT_TRUE(remote.flag("scroll"));
}

TEST_F(Services, ADamagedRemoteConfigIsReportedAndKept) {
    // The closing brace is missing. The fetch still counts as successful, the default of 1 stays
    // in force, and the bytes are kept in a second file.
    const RemoteSettings& remote = fetched(R"({"style": 3)");
    EXPECT_TRUE(remote.lastFetchSucceeded());
    EXPECT_EQ(remote.wholeNumber("style"), 1);
    EXPECT_THAT(log.text(), HasSubstr("remote-config.json is damaged"));
    EXPECT_EQ(*readFile(temp / "remote-config.json.damaged"), R"({"style": 3)");
}

TEST_F(Services, AnAdRewardsOnlyWhenWatchedToItsEnd) {
    using enum AdEvent::Kind;
    std::vector<AdEvent::Kind> events;
    outside.ads->addListener([&](const AdEvent& event) { events.push_back(event.kind); });
    // Closing after 2.9 seconds brings no reward, while 3.1 seconds does. Each round ends with a
    // single Hidden, even though closeEarly is also called after the ad has run out.
    for (const float watched : {2.9f, 3.1f}) {
        outside.ads->load("");
        outside.ads->show("hints");
        outside.update(watched);
        outside.ads->closeEarly();
    }
    // The earlier show used up the loaded ad, so without another load this one ends in
    // DisplayFailed.
    outside.ads->show("hints");
    EXPECT_TRUE(events.empty());
    answers.deliver();
    EXPECT_THAT(events, ElementsAre(Loaded, Displayed, RevenuePaid, Hidden, Loaded, Displayed, RevenuePaid, Rewarded,
                                    Hidden, DisplayFailed));
}

TEST_F(Services, AReminderNeedsPermissionAndFallsDueInALaterRun) {
    const Notification reminder{"main", "Come back", "", clock.now() + 5min};
    outside.notifications->registerChannel({"main"});
    // Without permission this call leaves nothing behind, which is why the later run finds one
    // reminder and not two.
    outside.notifications->schedule(reminder);
    outside.notifications->requestPermission();
    outside.notifications->schedule(reminder);

    OutsideServices nextRun(*data, clock, answers);
    nextRun.update(0);
    EXPECT_EQ(nextRun.notifications->scheduled().size(), 1u);
    clock.advance(5min);
    nextRun.update(0);
    EXPECT_THAT(log.text(), HasSubstr("Come back"));
    // A third run finds nothing, so a reminder that was shown is also gone from the stored
    // schedule.
    EXPECT_TRUE(OutsideServices(*data, clock, answers).notifications->scheduled().empty());
}

TEST_F(Services, TheJournalHoldsOneLineAnEventWithinItsCap) {
    // A line here takes some 87 bytes, so two do not fit under the cap of 150. Each new event
    // therefore moves the one before into "events.1": 19 is in the current file, 18 in the other.
    EventJournal journal(temp / "events", clock, 150);
    for (int i = 0; i < 20; ++i) journal.logEvent({"solved", {{"id", "a\nb"}, {"count", i}}});
    EXPECT_EQ(*readFile(temp / "events"),
              R"({"time":"2026-01-02T00:00:00Z","event":"solved","parameters":{"id":"a\nb","count":19}})"
              "\n");
    EXPECT_THAT(*readFile(temp / "events.1"), HasSubstr(R"("count":18)"));
}

// The desktop's opener, played by a script that answers as the real one does with and without a browser.
TEST(Browser, ALinkOpensOnlyWhereTheDesktopsOpenerTakesIt) {
    const TempFolder bin;
    // Copied into a string, because the pointer from getenv may no longer hold once setenv changes
    // the variable.
    const std::string path = std::getenv("PATH");
    const auto opener = [&](const char* script) {
        // Removed first, so that an empty script means there is no opener at all.
        std::filesystem::remove(bin / "xdg-open");
        if (!*script) return;
        std::ofstream(bin / "xdg-open") << "#!/bin/sh\n" << script << "\n";
        std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    };
    // The path now holds this folder alone, so no real opener can be found, and the scripts have
    // to name /bin/sh and /bin/sleep in full.
    setenv("PATH", bin.path().c_str(), 1);
    // An opener that is still running after a while, as with the sleep, counts as having taken the
    // link.
    for (const auto& [script, opens] : {std::pair{"exit 0", true}, std::pair{"echo no method >&2; exit 3", false},
                                        std::pair{"", false}, std::pair{"exec /bin/sleep 3", true}}) {
        opener(script);
        EXPECT_EQ(Window::openInBrowser("file:///nowhere/terms.html"), opens) << script;
    }
    // Put back for the tests that run later in the same process.
    setenv("PATH", path.c_str(), 1);
}

} // namespace
} // namespace pinvale
