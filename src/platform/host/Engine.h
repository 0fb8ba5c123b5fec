#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/input/ColliderPointer.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/services/AnswerQueue.h"

namespace pinvale {

class DataFolder;
class Preferences;
class UiSystem;
struct OutsideServices;

namespace online {
class OnlineService;
}

struct EngineOptions {
    using Connect = std::function<std::unique_ptr<online::OnlineService>(
        const std::string& serverUrl, const std::filesystem::path& dataFolder, const Clock&)>;

    std::filesystem::path dataFolder;
    std::string serverUrl;            ///< Empty means the embedded service.
    std::vector<SceneBuilder> scenes; ///< The first is loaded at once. With none, the scene is empty.
    std::uint64_t seed = 1;
    bool developerMode = false;
    Connect connect; ///< Makes the online client. Without it the engine has none.
    /// False when the address could not be handed to a browser.
    std::function<bool(const std::string& address)> openLink;
};

/// Owns every system of a running game and runs its frames. It neither draws nor waits: a host does that, be it the
/// window or the driver. Game code reaches it through host/Environment.h.
class Engine : public Current<Engine> {
public:
    /// Throws one line, fit to show the user, when the data folder or the service cannot be had. `clock` must
    /// outlive the engine.
    Engine(EngineOptions options, const Clock& clock);
    ~Engine();

    /// One frame of 1/60 s, up to the point at which it can be drawn.
    void runFrame();

    /// Tells the components, in the next frame, that the window has the focus again.
    void returnToForeground() { returnedToForeground_ = true; }

    /// Tells the components that the game closes. The host calls it once, after its last frame.
    void quit() { scene_.broadcast(Hook::Quit); }

    /// Takes effect at the end of the frame. Throws for an index that has no scene.
    void requestScene(int index);
    int sceneIndex() const { return sceneIndex_; }

    const EngineOptions& options() const { return options_; }
    const Clock& clock() const { return clock_; }
    float realTime() const { return static_cast<float>(realFrames_) / framesPerSecond; }
    DataFolder& dataFolder() { return *dataFolder_; }
    Preferences& preferences() { return *preferences_; }
    OutsideServices& services() { return *services_; }
    /// Null without EngineOptions::connect.
    online::OnlineService* online() { return online_.get(); }
    Random& random() { return random_; }

private:
    void deliverAnswers();
    void runGameTime(int steps);
    void switchScene(int index);

    EngineOptions options_;
    const Clock& clock_;
    Random random_;
    AnswerQueue answers_;
    std::unique_ptr<DataFolder> dataFolder_;
    std::unique_ptr<Preferences> preferences_;
    std::unique_ptr<OutsideServices> services_;
    std::unique_ptr<online::OnlineService> online_;

    Camera camera_;
    Input input_;
    ColliderPointer colliderPointer_;
    Physics physics_;
    std::unique_ptr<UiSystem> ui_;
    Scene scene_; ///< Last, so that its components can use all the rest as they are destroyed.

    std::int64_t realFrames_ = 0;
    int sceneIndex_ = 0;
    std::optional<int> requestedScene_;
    bool returnedToForeground_ = false;
};

} // namespace pinvale
