/*
 * Starts the game from the command line. The main function fills the engine options with defaults,
 * lets the arguments override them and passes them to play, which blocks until the window's loop
 * ends. A bad argument and a failure in the game end alike, with one line on standard error and a
 * failing status.
 */
#include <CLI/CLI.hpp>

#include "content/GameScene.h"
#include "content/kit/Theme.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/host/Engine.h"
#include "platform/host/Window.h"
#include "platform/storage/DataFolder.h"
#include "service/Connect.h"

namespace {

using namespace pinvale;

// The order of the locals matters: the engine is given the clock and the window the engine. They
// are destroyed in reverse, the audio device first.
void play(const EngineOptions& options) {
    // Comes before the engine is built, so that its start is logged at the chosen level too.
    if (!options.developerMode) logging::setThreshold(logging::Level::Warning);
    const SystemClock clock;
    Engine engine(options, clock);
    Window window(engine, "Pinvale", content::theme::nightBottom);
    const AudioDevice loudspeaker;
    window.run();
}

} // namespace

int main(int argc, char** argv) try {
    EngineOptions options{
        .dataFolder = DataFolder::defaultPath(),
        .scenes = content::gameScenes(),
        .seed = Random::freshSeed(),
        .openLink = Window::openInBrowser,
    };

    CLI::App app("Pinvale: pull the ball back, let go, and leave after exactly the right number of bounces.",
                 "pinvale");
    app.set_version_flag("--version", fmt::format("Pinvale {}", programVersion()));
    app.add_option("--data-dir", options.dataFolder, "Where progress and levels are kept")
        ->type_name("FOLDER")
        ->default_str(options.dataFolder.string());
    auto* server =
        app.add_option("--server", options.serverUrl, "Play on a shared pinvale-server instead of the built-in service")
            ->type_name("URL");
    std::filesystem::path serverCertificate;
    app.add_option("--server-ca", serverCertificate,
                   "A PEM certificate to trust for the server, besides the system's authorities")
        ->type_name("FILE")
        ->check(CLI::ExistingFile)
        ->needs(server);
    app.add_flag("--developer", options.developerMode, "Switch on the developer's shortcuts and the full log");

    try {
        app.parse(argc, argv);
        // Has to wait for parsing, which fills in the certificate's path; without --server-ca the
        // path is empty.
        options.connect = service::connectTrusting(serverCertificate);
        play(options);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        // Help and version requests arrive as exceptions too. This handler must stand before the
        // general one, which would catch them as well and report a failure.
        return app.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "pinvale: {}\n", error.what());
        return EXIT_FAILURE;
    }
} catch (const std::exception& error) { // Setting up the options failed.
    fmt::print(stderr, "pinvale: {}\n", error.what());
    return EXIT_FAILURE;
}
