/*
 * Feeds the game random input: a percentage drawn for each step picks a tap on a reachable
 * control, a tap or drag anywhere, or typed text with a key press, and a random wait follows. The
 * draws share one generator, seeded on the first call and kept in the driver, so a later call goes
 * on with the sequence instead of repeating it.
 */
#include "drive/Driver.h"

namespace pinvale::drive {
namespace {

constexpr float longestPause = 0.5f;
constexpr float longestDrag = 0.4f;

template <class List>
const auto& anyOf(const List& list, Random& random) {
    // The list must not be empty, and the drawn index has to stay below its size.
    return list[random.range(0, static_cast<int>(std::size(list)))];
}

Vec2 anywhere(Random& random) {
    return Vec2{random.value(), random.value()} * screenSize;
}

void typeSomething(Driver& driver, Random& random) {
    static const std::string awkwardTexts[] = {
        "monkey", "0", "-1", "3.5", "99999999999999999999", " ", "Zoë ∞ 猫", "'\"<b>%s{}\\", std::string(300, 'w'),
    };
    constexpr Key keys[] = {Key::Enter, Key::Enter, Key::Escape, Key::Backspace, Key::SelectAll, Key::Paste};
    driver.type(anyOf(awkwardTexts, random));
    driver.pressKey(anyOf(keys, random));
}

} // namespace

std::set<std::string> Driver::monkey(int count) {
    if (!monkeyRandom_) monkeyRandom_.emplace(options.engine.seed);
    Random& random = *monkeyRandom_;

    std::set<std::string> tapped;
    for (; count > 0; --count) {
        const std::vector<ControlInfo> reachable = controls();
        const int percent = random.range(0, 100);
        // With no control reachable, a draw below 60 falls through to the tap anywhere.
        if (percent < 60 && !reachable.empty()) {
            const ControlInfo& control = anyOf(reachable, random);
            tapped.insert(control.name);
            tap(control.position);
        } else if (percent < 70) {
            tap(anywhere(random));
        } else if (percent < 90) {
            const Vec2 from = anywhere(random);
            const Vec2 to = anywhere(random);
            drag(from, to, random.range(0.0f, longestDrag));
        } else {
            typeSomething(*this, random);
        }
        wait(random.range(0.0f, longestPause));
    }
    return tapped;
}

} // namespace pinvale::drive
