/*
 * Plays the game from standard input: main turns the command line into driver options, launches
 * one driver and hands it to obey, which sends each command through drive::execute and prints the
 * reply. The driver quits once the input ends. The exit status tells of failure when a reply was
 * not ok, when an exception was counted as caught, or when setting up threw.
 */
#include <CLI/CLI.hpp>

#include "drive/Commands.h"
#include "drive/Game.h"
#include "platform/core/Dates.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Strings.h"
#include "platform/storage/TempFolder.h"
#include "service/Connect.h"

namespace {

using namespace pinvale;

/// Answers each line of standard input, and tells whether all went well.
bool obey(drive::Driver& driver) {
    bool allOk = true;
    for (std::string line; std::getline(std::cin, line);) {
        // Skipped lines get no reply, so a caller must count only its commands when it matches
        // replies to them.
        if (isBlank(line) || trimmedView(line).starts_with('#')) continue;
        const drive::Reply reply = drive::execute(driver, line);
        // std::endl flushes, so that a program waiting at the other end of a pipe gets this reply
        // before it sends its next command.
        std::cout << reply.json << std::endl;
        // A failed command is remembered but does not end the session.
        allOk &= reply.ok;
    }
    return allOk;
}

TimePoint startTime(const std::string& text) {
    if (text.empty()) return SystemClock().now();
    if (const auto time = parseIso8601(text)) return *time;
    throw std::runtime_error("--now needs a time such as 2026-03-04T12:00:00Z");
}

} // namespace

int main(int argc, char** argv) try {
    drive::DriverOptions options = drive::gameOptions({});
    std::string now;
    bool verbose = false;

    CLI::App app("Plays Pinvale without a display: one command a line in, one JSON line out (docs/driver.md).",
                 "pinvale-drive");
    app.set_version_flag("--version", std::string(programVersion()));
    app.add_option("--data-dir", options.engine.dataFolder,
                   "The data folder; by default a new one, removed at the end");
    auto* server =
        app.add_option("--server", options.engine.serverUrl, "A pinvale-server to use instead of the embedded service");
    std::filesystem::path serverCertificate;
    app.add_option("--server-ca", serverCertificate, "A PEM certificate to trust for the server")
        ->check(CLI::ExistingFile)
        ->needs(server);
    app.add_option("--seed", options.engine.seed, "Seeds the game, the monkey and failing calls")
        ->capture_default_str();
    app.add_option("--now", now, "The time at which to start, in ISO 8601; by default the real one");
    app.add_flag("--realtime", options.realtime, "Run at 60 frames a second, without waiting for the service");
    app.add_flag("--developer", options.engine.developerMode, "Switch on the developer's shortcuts");
    app.add_flag("--verbose", verbose, "Log more than warnings and errors");

    try {
        app.parse(argc, argv);
        options.engine.connect = service::connectTrusting(serverCertificate);
        if (!verbose) logging::setThreshold(logging::Level::Warning);
        options.now = startTime(now);
        // Declared before the driver, and so destroyed after it: the folder outlives the game that
        // uses it.
        std::optional<TempFolder> scratch;
        if (options.engine.dataFolder.empty()) options.engine.dataFolder = scratch.emplace().path();

        drive::Driver driver(options);
        driver.launch();
        driver.frames();
        const bool allOk = obey(driver);
        driver.quit();
        return allOk && caughtExceptionCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const CLI::Success& request) {
        // Requests for help or the version arrive as exceptions. This handler has to come first,
        // since CLI::Success also derives from std::exception and would otherwise end in a failure
        // status.
        return app.exit(request);
    } catch (const std::exception& error) {
        std::cerr << app.get_name() << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
} catch (const std::exception& error) { // Setting up the options failed.
    std::cerr << "pinvale-drive: " << error.what() << '\n';
    return EXIT_FAILURE;
}
