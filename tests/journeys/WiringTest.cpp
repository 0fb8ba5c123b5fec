#include <set>
#include <typeinfo>

#include "support/GameTest.h"

namespace pinvale::test {
namespace {

class WiringTest : public GameTest {
protected:
    /// Plays at random, and after every step names each plain button within reach that nothing listens to. The
    /// start screen's pencil is left out: the sign-in reads it while it is held, not when it is clicked.
    std::set<std::string> deadButtons(int steps) {
        std::set<std::string> dead;
        for (int step = 0; step < steps; ++step) {
            monkey(1);
            for (const UiSystem::Reachable& reachable : uiSystem().reachableControls()) {
                const Ref<Button> button = reachable.control->object()->get<Button>();
                if (!button || typeid(*button) != typeid(Button) || !button->onClick.empty()) continue;
                if (reachable.name != "editUsername") dead.insert(reachable.name);
            }
        }
        return dead;
    }
};

TEST_F(WiringTest, EveryButtonThatAPlayerReachesDoesSomething) {
    boot();
    EXPECT_EQ(deadButtons(1500), std::set<std::string>());
}

TEST_F(WiringTest, SoDoesEveryButtonThatACuratorReaches) {
    bootAsCurator();
    EXPECT_EQ(deadButtons(1500), std::set<std::string>());
}

} // namespace
} // namespace pinvale::test
