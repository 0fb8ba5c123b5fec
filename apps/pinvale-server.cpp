#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "platform/core/Dates.h"
#include "platform/core/Log.h"
#include "service/Admin.h"
#include "service/Server.h"

namespace {

using namespace pinvale;

constexpr int defaultPort = 7420;

const SystemClock systemClock;

void serveUntilSignalled(const service::ServerOptions& options) {
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const service::Server server(options, systemClock);
    fmt::print("listening on {}\n", server.url());
    std::fflush(stdout);

    int signal = 0;
    sigwait(&stopSignals, &signal);
    logging::info("stopping");
}

void printReports(service::Admin& admin) {
    for (const service::ItemReport& report : admin.reports()) {
        // The reason is a player's text: escaped, it cannot steer the terminal.
        fmt::print("{} item {} by {} category {} {:?}\n", formatDate(report.time, DateForm::Iso), report.itemId,
                   report.reporterId, report.category, report.reason);
    }
}

/// The `admin` command and the arguments of its subcommands.
class AdminCommand {
public:
    explicit AdminCommand(CLI::App& app) : command_(*app.add_subcommand("admin", "Change a database, running or not")) {
        command_.add_option("--db", database_, "The database")->required()->check(CLI::ExistingFile);
        command_.require_subcommand(1);

        withKeyAndValue(add("set", "Set a server setting", [this](auto& admin) { admin.setSetting(key_, value_); }));
        withPlayer(add("curator", "Make a player a curator", [this](auto& admin) {
            admin.setCurator(player_, !revoke_);
        })).add_flag("--revoke", revoke_, "Take the right away");
        CLI::App& ban =
            withPlayer(add("ban", "Ban a player", [this](auto& admin) { admin.ban(player_, reason_, banEnd()); }));
        ban.add_option("reason", reason_, "Shown to the player")->required();
        ban.add_option("--days", days_, "For how long; for ever when absent")->check(CLI::Range(0.001, 36500.0));
        withPlayer(add("unban", "Lift a ban", [this](auto& admin) { admin.unban(player_); }));
        withKeyAndValue(withPlayer(add("player-key", "Set a player data key that players cannot write",
                                       [this](auto& admin) { admin.setPlayerKey(player_, key_, value_); })));
        add("reports", "List the players' reports", printReports);
    }

    bool chosen() const { return command_.parsed(); }

    void run() const {
        service::Admin admin(database_, systemClock);
        action_(admin);
    }

private:
    using Action = std::function<void(service::Admin&)>;

    CLI::App& add(const char* name, const char* help, const Action& action) {
        return *command_.add_subcommand(name, help)->callback([this, action] { action_ = action; });
    }

    CLI::App& withPlayer(CLI::App& command) {
        command.add_option("player", player_, "A player id or display name")->required();
        return command;
    }

    void withKeyAndValue(CLI::App& command) {
        command.add_option("key", key_)->required();
        command.add_option("value", value_)->required();
    }

    std::optional<TimePoint> banEnd() const {
        return days_ > 0 ? std::optional(addDays(systemClock.now(), days_)) : std::nullopt;
    }

    CLI::App& command_;
    Action action_;
    std::string database_, player_, key_, value_, reason_;
    double days_ = 0;
    bool revoke_ = false;
};

} // namespace

int main(int argc, char** argv) try {
    CLI::App app("Pinvale's online service, shared over HTTP", "pinvale-server");
    service::ServerOptions options{.port = defaultPort};
    app.add_option("--db", options.database, "The database; created when absent");
    app.add_option("--host", options.host, "The address to listen on")->capture_default_str();
    app.add_option("--port", options.port, "0 takes a free one")->capture_default_str()->check(CLI::Range(0, 65535));
    auto* certificate = app.add_option("--cert", options.certificate, "A PEM certificate chain, for HTTPS");
    certificate->needs(app.add_option("--key", options.key, "The certificate's PEM private key")->needs(certificate));
    AdminCommand admin(app);
    CLI11_PARSE(app, argc, argv);

    try {
        if (admin.chosen()) {
            admin.run();
        } else if (options.database.empty()) {
            return app.exit(CLI::RequiredError("--db"));
        } else {
            serveUntilSignalled(options);
        }
    } catch (const std::exception& failure) {
        fmt::print(stderr, "pinvale-server: {}\n", failure.what());
        return EXIT_FAILURE;
    }
} catch (const std::exception& error) { // Setting up the options failed.
    fmt::print(stderr, "pinvale-server: {}\n", error.what());
    return EXIT_FAILURE;
}
