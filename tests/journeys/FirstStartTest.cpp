/*
 * Follows a new player through the first levels, the collections added by the service and a solve
 * in the feed.
 */
#include "support/PlayTest.h"
#include "userlevels/swipePageLogic.h"

namespace pinvale::test {
namespace {

using FirstStart = PlayTest;

TEST_F(FirstStart, PlayLeadsThroughTheFirstLevels) {
    boot();
    solveFirstLevels(4);
    until("Level 5");
}

TEST_F(FirstStart, TheServiceAddsItsCollectionsToTheChain) {
    boot();
    // Three collections come on top of those from loadCollections(), once the service has
    // answered.
    until([] { return sequence().levelCollections.size() == loadCollections().size() + 3; });
}

TEST_F(FirstStart, TheFeedHasALevelToSolve) {
    boot();
    tapWhenShown("userLevels");
    until([] { return swipePageLogic::instance->onSwipePage; });
    wait(2);
    solve();
    until([] { return play().solvedBadge->isActive(); });
}

} // namespace
} // namespace pinvale::test
