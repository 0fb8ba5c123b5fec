/*
 * Builds the game's systems and runs each frame in a fixed order: outside services, waiting
 * answers, input, UI, game time, then any scene change. Game time stands still while an ad shows,
 * but the rest of the frame goes on. Scene requests are only noted during the frame and carried
 * out near its end, so components are not destroyed in the middle of their own hooks.
 */
#include "platform/host/Engine.h"

#include "platform/scene/Sequencer.h"
#include "platform/services/OnlineService.h"
#include "platform/services/OutsideServices.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/UiSystem.h"

namespace pinvale {
namespace {

std::unique_ptr<DataFolder> openDataFolder(const EngineOptions& options) {
    auto folder = DataFolder::open(options.dataFolder, options.serverUrl);
    if (!folder) throw std::runtime_error(folder.failure().message);
    return std::move(*folder);
}

} // namespace

// Members are built in the order the class declares them, not the order of this list. The data
// folder must precede the preferences and services, which use it. The first scene loads in the
// body, once every system exists.
Engine::Engine(EngineOptions options, const Clock& clock)
    : options_(std::move(options)),
      clock_(clock),
      random_(options_.seed),
      dataFolder_(openDataFolder(options_)),
      preferences_(std::make_unique<Preferences>(dataFolder_->account())),
      services_(std::make_unique<OutsideServices>(*dataFolder_, clock_, answers_)),
      online_(options_.connect ? options_.connect(options_.serverUrl, options_.dataFolder, clock_) : nullptr),
      ui_(std::make_unique<UiSystem>()) {
    if (!options_.scenes.empty()) switchScene(0);
}

// Defined here because the unique_ptr members need their complete types, which the header only
// declares.
Engine::~Engine() = default;

void Engine::runFrame() {
    ++realFrames_;
    guarded("the outside services", [&] { services_->update(frameSeconds); });
    // Read once, so that an ad that starts or ends while answers are delivered cannot change this
    // frame halfway.
    const bool gameTimeRuns = !services_->ads->showing();
    const int steps = gameTimeRuns ? scene_.advance() : 0;

    deliverAnswers();
    if (std::exchange(returnedToForeground_, false)) scene_.broadcast(Hook::Foreground);
    input_.beginFrame();
    guarded("the UI", [&] { ui_->update(); });
    if (gameTimeRuns) runGameTime(steps);
    scene_.broadcast(Hook::RealFrame);

    // The request is emptied before the switch, so one made while the new scene loads is kept for
    // the next frame.
    if (requestedScene_) switchScene(*std::exchange(requestedScene_, std::nullopt));
    scene_.runStarts();
    scene_.sweep();
    preferences_->flush();
}

void Engine::deliverAnswers() {
    // First, or whether a request made by another answer were answered in this frame would be a race.
    if (online_) online_->deliverAnswers(reportCaught);
    answers_.deliver([](const AnswerQueue::Answer& answer) { guarded("an outside service's answer", answer); });
}

void Engine::runGameTime(int steps) {
    const Pointer& pointer = input_.pointer();
    colliderPointer_.update(pointer, pointer.pressed && ui_->isPointerOverUi());

    // There may be no step in a frame, or several; the hooks after the loop run once either way.
    for (int step = 0; step < steps; ++step) {
        scene_.broadcast(Hook::Step);
        physics_.step();
    }
    scene_.broadcast(Hook::Frame);
    scene_.sequencer().resumeDue();
    scene_.broadcast(Hook::Animate);
    scene_.sequencer().resumeAtEndOfFrame();
}

// A bad index throws before anything is stored, so an earlier request stands. A later good one
// replaces it.
void Engine::requestScene(int index) {
    if (index < 0 || index >= std::ssize(options_.scenes)) {
        throw std::out_of_range(fmt::format("there is no scene {}", index));
    }
    requestedScene_ = index;
}

void Engine::switchScene(int index) {
    // The old scene goes first: what it asks for as it is destroyed must be dropped too.
    scene_.clear();
    answers_.clear();
    if (online_) online_->dropPendingCallbacks();
    // The camera and gravity belong to the engine and outlast the scene, so its changes would
    // otherwise carry over.
    camera_.reset();
    physics_.gravity = Physics::defaultGravity;

    // Set before loading, so that code run by the load already sees the new index.
    sceneIndex_ = index;
    scene_.load(options_.scenes[index]);
}

} // namespace pinvale
