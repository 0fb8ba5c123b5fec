/*
 * Starts the game three times in a row to check that the agreed terms and the player's id outlive
 * a restart.
 */
#include "support/GameTest.h"

namespace pinvale {
namespace {

using BootTest = test::GameTest;

TEST_F(BootTest, AsksForTheTermsOnceAndKeepsThePlayerOverARestart) {
    launch();
    until("I agree");

    boot();
    const std::string firstId = playerId();

    launch();
    EXPECT_FALSE(comesTrue([&] { return sees("I agree"); }));
    EXPECT_EQ(playerId(), firstId);
}

} // namespace
} // namespace pinvale
