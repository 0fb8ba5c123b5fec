/*
 * Starts the game with the online service in trouble in three different ways and checks that a
 * level can still be played through to the next one without a sign-in.
 */
#include "backend/BackEndManager.h"
#include "support/PlayTest.h"

namespace pinvale::BackEnd {
namespace {

class OfflinePlayTest : public test::PlayTest {
protected:
    void expectALevelToPlay(const Action& trouble) {
        boot(trouble);
        // Not each kind of trouble brings up a message to dismiss.
        if (canTap("ok")) tap("ok");
        openList({{.bounces = 1}, {.bounces = 1}});
        tap("level1");
        shoot(270);
        until("level 2");
        EXPECT_FALSE(BackEndManager::instance->logedIn);
    }
};

TEST_F(OfflinePlayTest, WithTheServiceUnreachable) {
    expectALevelToPlay([&] { failServiceCalls(1); });
}

TEST_F(OfflinePlayTest, WithTheServiceSlow) {
    expectALevelToPlay([] {
        // A minute of frames keeps the sign-in unanswered while the level is played.
        onlineService().injectFault("signIn", {.kind = online::Fault::Kind::Delay, .frames = 60 * framesPerSecond});
    });
}

TEST_F(OfflinePlayTest, WithTheServiceSwitchedOff) {
    expectALevelToPlay([&] { setServerSetting("serviceActive", "0"); });
}

} // namespace
} // namespace pinvale::BackEnd
