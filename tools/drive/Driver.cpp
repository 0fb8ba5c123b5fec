/*
 * Runs an engine frame by frame and plays the part of its player. Input methods put an event into
 * the current Input and then run a frame, so that the engine has had its turn when they return.
 * Waiting is built on frames(), which moves the calendar clock and runs the engine; launch has to
 * come first, since engine() throws without one. Looking for controls and texts asks the UiSystem
 * afresh each time, and positions are flipped on their way in and out.
 */
#include "drive/Driver.h"

#include <fmt/ranges.h>

#include <thread>

#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/host/Environment.h"
#include "platform/services/OnlineService.h"
#include "platform/ui/UiSystem.h"

namespace pinvale::drive {
namespace {

using std::chrono::microseconds;
using FrameTime = std::chrono::duration<std::int64_t, std::ratio<1, framesPerSecond>>;

/// Between the picture's coordinates and the engine's, in either direction.
Vec2 flipped(Vec2 position) {
    return {position.x, screenSize.y - position.y};
}

int framesIn(float duration) {
    constexpr double roundingError = 1e-3;
    // Rounds up, but a float slightly above a whole number of frames must not cost one more: at 60
    // frames per second 0.1f gives 6.00000009, which becomes 6 and not 7.
    return ceilToInt(static_cast<double>(duration) * framesPerSecond - roundingError);
}

bool matchesPath(Ref<Object> object, std::string_view path) {
    if (object->name == path) return true;
    std::vector<std::string> names = split(path, '/');
    if (object->name != names.back()) return false;
    // Climbs through the parents and skips those that the path does not name: "row/like" also
    // matches a like inside a box inside a row.
    for (; object && !names.empty(); object = object->parent()) {
        if (object->name == names.back()) names.pop_back();
    }
    return names.empty();
}

} // namespace

void Driver::quit() {
    if (engine_) engine_->quit();
    engine_.reset();
}

void Driver::launch() {
    quit();
    EngineOptions engineOptions = options.engine;
    // The callback holds this, so the driver must stay where it is while the engine lives.
    // browserOpens is read at each link, not at the launch.
    engineOptions.openLink = [this](const std::string& address) {
        openedLinks_.push_back(address);
        return browserOpens;
    };
    engine_ = std::make_unique<Engine>(std::move(engineOptions), calendar());
}

Engine& Driver::engine() {
    if (!engine_) throw std::runtime_error("nothing has been launched");
    return *engine_;
}

const Clock& Driver::calendar() {
    if (!clock_) {
        // options.now counts only here, on the first call; a later launch does not set the clock
        // back to it.
        clock_.emplace(options.now);
        lastFrameAt_ = std::chrono::steady_clock::now();
    }
    return *clock_;
}

void Driver::advanceClock(double duration) {
    calendar();
    clock_->advance(std::chrono::round<microseconds>(std::chrono::duration<double>(duration)));
}

void Driver::frames(int count) {
    for (; count > 0; --count) {
        Engine& running = engine();
        if (options.realtime) {
            passRealTime();
            running.runFrame();
            continue;
        }
        // Differences of a rounded total, so the rounding never adds up: at 60 frames per second
        // the clock moves by 16666, 16667 and 16667 microseconds, which makes 50000 for three
        // frames.
        const auto elapsed = [&] { return std::chrono::floor<microseconds>(FrameTime(framesRun_)); };
        const microseconds before = elapsed();
        ++framesRun_;
        if (running.online()) running.online()->waitUntilIdle();
        clock_->advance(elapsed() - before);
        running.runFrame();
        // Also afterwards: the service must not be reading the clock when a command moves it.
        if (running.online()) running.online()->waitUntilIdle();
    }
}

void Driver::passRealTime() {
    std::this_thread::sleep_until(lastFrameAt_ + FrameTime(1));
    const auto now = std::chrono::steady_clock::now();
    // A late frame takes all the time since the last one, including any pause between two
    // commands.
    clock_->advance(std::chrono::round<microseconds>(now - std::exchange(lastFrameAt_, now)));
}

void Driver::wait(float duration) {
    frames(framesIn(duration));
}

bool Driver::comesTrue(const std::function<bool()>& condition, float patience) {
    // Tested before the first frame and after the last, so a patience of 0 tests once and runs
    // nothing.
    for (int left = framesIn(patience); !condition(); --left) {
        if (left <= 0) return false;
        frames();
    }
    return true;
}

void Driver::until(const std::function<bool()>& condition, float patience) {
    if (comesTrue(condition, patience)) return;
    throw std::runtime_error(fmt::format("the condition did not hold within {} s; {}", patience, describeScreen()));
}

void Driver::until(std::string_view text, float patience) {
    if (comesTrue([&] { return sees(text); }, patience)) return;
    throw std::runtime_error(fmt::format("{:?} did not show within {} s; {}", text, patience, describeScreen()));
}

std::vector<ControlInfo> Driver::controls() const {
    std::vector<ControlInfo> list;
    for (const UiSystem::Reachable& reachable : uiSystem().reachableControls()) {
        list.push_back({reachable.name, reachable.label, flipped(reachable.position)});
    }
    return list;
}

std::vector<std::string> Driver::texts() const {
    return uiSystem().readableTexts();
}

bool Driver::sees(std::string_view text) const {
    return std::ranges::any_of(texts(), [&](const std::string& shown) { return contains(shown, text); });
}

std::optional<Vec2> Driver::findControl(std::string_view name) const {
    const std::vector<UiSystem::Reachable> reachable = uiSystem().reachableControls();
    auto found =
        std::ranges::find_if(reachable, [&](const auto& one) { return matchesPath(one.control->object(), name); });
    // A label counts only when no path matched, and only as a whole.
    if (found == reachable.end()) found = std::ranges::find(reachable, name, &UiSystem::Reachable::label);
    if (found == reachable.end()) return std::nullopt;
    return flipped(found->position);
}

std::string Driver::describeScreen() const {
    std::vector<std::string> names;
    for (const ControlInfo& control : controls()) names.push_back(control.name);
    return fmt::format("the screen has the controls {} and the texts {}", names, texts());
}

void Driver::tap(std::string_view name) {
    const std::optional<Vec2> position = findControl(name);
    if (!position) throw std::runtime_error(fmt::format("{:?} cannot be tapped; {}", name, describeScreen()));
    tap(*position);
}

void Driver::tapWhenShown(std::string_view name, float patience) {
    // It must also have come to rest, or it would slide away between the press and the release.
    std::optional<Vec2> last;
    // The outcome is ignored: tap throws with a description of the screen if the control is
    // missing, and taps one that still moves where it is now.
    comesTrue(
        [&] {
            // Compares two checks in a row: at 100, 60 and 59.5 the control counts as still on the
            // third.
            const std::optional<Vec2> before = std::exchange(last, findControl(name));
            return last && before && glm::distance(*last, *before) < 1;
        },
        patience);
    tap(name);
}

void Driver::tap(Vec2 position) {
    press(position);
    release();
}

void Driver::drag(Vec2 from, Vec2 to, float duration) {
    press(from);
    const int moves = std::max(1, framesIn(duration));
    // Stops one short so that the last move lands exactly on the end: three moves go to 1/3, to
    // 2/3 and then to the end itself.
    for (int move = 1; move < moves; ++move) moveTo(blend(from, to, static_cast<float>(move) / moves));
    moveTo(to);
    release();
}

void Driver::press(Vec2 position) {
    pointerAt_ = flipped(position);
    Input::current().pointerDown(pointerAt_, Input::Device::Touch);
    frames();
}

void Driver::moveTo(Vec2 position) {
    pointerAt_ = flipped(position);
    // A finger cannot move over the screen without touching it, so a move without a press is a
    // mouse's.
    Input::current().pointerMove(pointerAt_, pointer().held ? Input::Device::Touch : Input::Device::Mouse);
    frames();
}

void Driver::release(std::optional<Vec2> at) {
    if (at) pointerAt_ = flipped(*at);
    Input::current().pointerUp(pointerAt_, Input::Device::Touch);
    frames();
}

void Driver::turnWheel(float notches) {
    Input::current().turnWheel(notches);
    frames();
}

Vec2 Driver::onScreen(Vec2 worldPoint) {
    return flipped(mainCamera().worldToScreen(worldPoint));
}

void Driver::type(std::string_view text) {
    if (!text.empty()) Input::current().type({.text = std::string(text)});
    frames();
}

void Driver::pressKey(Key key, bool shift) {
    Input::current().type({.key = key, .shift = shift});
    frames();
}

void Driver::returnToForeground() {
    engine().returnToForeground();
    frames();
}

void Driver::failServiceCalls(double share) {
    onlineService().failShare(share, static_cast<std::uint32_t>(options.engine.seed));
}

void Driver::solve() {
    if (!options.solve) throw std::runtime_error("this driver has no solver");
    options.solve(*this);
}

Display& Driver::display() {
    if (!display_) display_ = std::make_unique<Display>(options.display);
    return *display_;
}

} // namespace pinvale::drive
