#pragma once

#include <chrono>
#include <set>

#include "platform/host/Engine.h"
#include "platform/render/Display.h"

namespace pinvale::drive {

class Driver;

struct DriverOptions {
    EngineOptions engine;
    Display::Options display;
    TimePoint now = std::chrono::sys_days(std::chrono::year(2026) / 3 / 4) + std::chrono::hours(12);
    /// Paces frames by the wall clock, and lets the online service take its time. Otherwise frames run as fast as
    /// they can, every request is answered by the next frame, and a run repeats exactly.
    bool realtime = false;
    std::function<void(Driver&)> solve; ///< Plays the level in play to its end, or throws.
};

struct ControlInfo {
    std::string name;
    std::string label;
    Vec2 position;
};

/// Runs an engine without a window and does to it what a player could. Positions are logical pixels from the TOP
/// left, as in its pictures. Whatever cannot be done throws std::runtime_error.
class Driver {
public:
    static constexpr float defaultPatience = 10; ///< Seconds.

    explicit Driver(DriverOptions options = {}) : options(std::move(options)) {}

    /// Read at each launch.
    DriverOptions options;

    // The engine's life. The clock runs on from one launch to the next.

    /// Starts an engine, after quitting the one that runs. No frame has run when it returns.
    void launch();
    void quit();
    Engine& engine();

    // Time

    void frames(int count = 1);
    void wait(float duration);
    /// Runs until a readable text contains `text`.
    void until(std::string_view text, float patience = defaultPatience);
    void until(const std::function<bool()>& condition, float patience = defaultPatience);
    /// The same without throwing: tells whether the condition came to hold.
    bool comesTrue(const std::function<bool()>& condition, float patience = defaultPatience);

    const Clock& calendar();
    /// Moves the calendar clock on, without running a frame.
    void advanceClock(double duration);

    // What a player could press or read right now, from back to front

    std::vector<ControlInfo> controls() const;
    std::vector<std::string> texts() const;
    bool sees(std::string_view text) const;
    bool canTap(std::string_view name) const { return findControl(name).has_value(); }

    // The pointer. Each call runs the frames that it takes.

    /// Taps the first reachable control of that name, or else of that label. "row/like" is a "like" within a "row".
    void tap(std::string_view name);
    /// Waits for the control to be reachable first.
    void tapWhenShown(std::string_view name, float patience = defaultPatience);
    void tap(Vec2 position);
    void drag(Vec2 from, Vec2 to, float duration = 0.3f);
    void press(Vec2 position);
    void moveTo(Vec2 position);
    /// Where it was last, or, as a quick hand does, with a last move that comes with the lift.
    void release(std::optional<Vec2> at = std::nullopt);
    void turnWheel(float notches);

    /// Where a point of the world is in the picture now.
    static Vec2 onScreen(Vec2 worldPoint);

    // The rest

    void type(std::string_view text);
    void pressKey(Key key, bool shift = false);
    void returnToForeground();
    /// Fails this share, 0 to 1, of the calls to the online service.
    void failServiceCalls(double share);
    void solve();
    /// Does `count` random things, and tells the names of the controls that it tapped.
    std::set<std::string> monkey(int count);

    /// The addresses that the game would have opened in a browser.
    const std::vector<std::string>& openedLinks() const { return openedLinks_; }
    /// Whether the game is told that its links opened. False plays a machine without a browser.
    bool browserOpens = true;

    /// Opened on first use: nothing is drawn unless asked for.
    Display& display();
    Bitmap picture() { return display().capture(); }
    void shot(const std::filesystem::path& file) { picture().savePng(file); }

private:
    std::optional<Vec2> findControl(std::string_view name) const;
    void passRealTime();
    std::string describeScreen() const;

    std::optional<ManualClock> clock_;
    std::chrono::steady_clock::time_point lastFrameAt_;
    std::int64_t framesRun_ = 0;
    std::optional<Random> monkeyRandom_;
    std::vector<std::string> openedLinks_;
    Vec2 pointerAt_{0};
    std::unique_ptr<Display> display_;
    std::unique_ptr<Engine> engine_;
};

} // namespace pinvale::drive
