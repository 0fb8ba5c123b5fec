/*
 * Runs either the HTTP server, until a stop signal arrives, or one admin command on a database.
 * The main function binds the server's options and the admin command to one parser and parses
 * once. Parsing only records which admin action was chosen and with what arguments; the action
 * itself runs afterwards. An action prints its listing to standard output and returns a short
 * result for the audit line, while a failure travels as an exception and is logged as a refusal.
 */
#include <fmt/core.h>

#include <fmt/format.h>
#include <pwd.h>
#include <unistd.h>

#include <malloc.h>
#include <CLI/CLI.hpp>

#include <csignal>
#include <span>

#include "platform/core/Dates.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "service/Admin.h"
#include "service/Server.h"

namespace {

using namespace pinvale;

constexpr int defaultPort = 7420;
/// The allocator would give each of the server's many threads a heap of its own as they first contend, and keep what
/// each has freed: the resident memory then climbs for many minutes under load. So they share a few.
constexpr int heaps = 4;

// Handed to the server and to the admin connection, and read for the end of a ban. At namespace
// scope it outlives both.
const SystemClock systemClock;

// The server lives exactly as long as this call: built once the signals are blocked, destroyed on
// return. An exception from its constructor passes to main, which logs it and exits with a
// failure.
void serveUntilSignalled(const service::ServerOptions& options) {
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGHUP); // A closed terminal or a reload: the server has nothing to reload, and goes on.
    // New threads inherit this mask. Without it, SIGTERM would end the process by its default
    // action and the server's destructor would not run.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Has to precede the server, since the limit stops further arenas from being made but does not
    // take back those that exist.
    mallopt(M_ARENA_MAX, heaps);

    const service::Server server(options, systemClock);
    // The address is asked of the server, not built from the options, where a port of 0 names no
    // actual port.
    logging::info("serving the {}database {} on {}, for up to {} connections at once",
                  server.createdDatabase() ? "new " : "", std::filesystem::absolute(options.database).string(),
                  server.url(), server.capacity());

    int signal = 0;
    // SIGTERM, SIGINT or a failing wait ends the loop. Two SIGHUPs and then a SIGTERM log two
    // lines and stop.
    while (sigwait(&stopSignals, &signal) == 0 && signal == SIGHUP) {
        logging::info("SIGHUP received: there is nothing to reload, serving on");
    }
    logging::info("stopping");
}

/// The operator, for the audit line: the account that ran the command.
std::string operatorName() {
    // The effective user, so a command run through sudo names the account it runs as. An id
    // without an account, as happens in containers, gives null and falls through to a text such as
    // "uid 1000".
    if (const passwd* account = getpwuid(geteuid())) return account->pw_name;
    return fmt::format("uid {}", geteuid());
}

/// The command as typed, each argument escaped when it holds more than plain characters.
std::string commandLine(std::span<char* const> arguments) {
    std::vector<std::string> words;
    for (const std::string_view argument : arguments) {
        // An empty argument counts as not plain, so that it shows as a pair of quotes instead of
        // vanishing. A space is not in the set either: the arguments ban, Ann and too rude become
        // ban Ann "too rude". Line breaks come out escaped, which keeps the audit entry on one
        // line.
        const bool plain = !argument.empty() && argument.find_first_not_of(
                                                    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOP"
                                                    "QRSTUVWXYZ0123456789_-+=.,:/@") == std::string_view::npos;
        words.push_back(plain ? std::string(argument) : fmt::format("{:?}", argument));
    }
    return fmt::format("{}", fmt::join(words, " "));
}

/// Escaped only when it could steer the terminal.
std::string printable(const std::string& text) {
    // The bytes are compared as unsigned: where char is signed, those of UTF-8 letters beyond
    // ASCII would be negative and pass for control characters. 0x7f is the delete character.
    const bool plain = std::ranges::none_of(text, [](unsigned char c) { return c < ' ' || c == 0x7f; });
    return plain ? text : fmt::format("{:?}", text);
}

// For nouns that take a plain s: 0 gives "0 reports", 1 gives "1 report".
std::string count(std::size_t number, const char* noun) {
    return fmt::format("{} {}{}", number, noun, number == 1 ? "" : "s");
}

/// A player's name is their own text: escaped, it cannot steer the terminal.
std::string named(const std::optional<std::string>& name, const std::string& id) {
    return name ? fmt::format("{:?} ({})", *name, id) : id;
}

// A missing time is spelled out, so callers can print an optional one without testing it.
std::string when(const std::optional<TimePoint>& time) {
    return time ? formatDate(*time, DateForm::Iso) : "unknown";
}

// The reports go to standard output; only the summary returned, such as "listed 3 reports",
// reaches the audit line.
std::string listReports(service::Admin& admin) {
    const auto reports = admin.reports();
    for (const service::ItemReport& report : reports) {
        // Two things can be missing here: without an id the creator is shown as deleted, without
        // just a name the bare id is shown.
        const std::string creator = report.creatorId ? named(report.creatorName, *report.creatorId) : "(deleted)";
        fmt::print("{} item {} by {}, reported by {}: {}, {:?}\n", formatDate(report.time, DateForm::Iso),
                   report.itemId, creator, named(report.reporterName, report.reporterId), report.categoryLabel,
                   report.reason);
    }
    return "listed " + count(reports.size(), "report");
}

std::string showPlayer(service::Admin& admin, const std::string& player) {
    const service::PlayerRecord record = admin.player(player);
    fmt::print("name: {}\nid: {}\n", record.name ? fmt::format("{:?}", *record.name) : "(none)", record.id);
    // The reason alone decides whether there is a ban. A reason without an end is a ban for ever.
    if (!record.banReason) {
        fmt::print("ban: none\n");
    } else {
        fmt::print("ban: {}, {:?}\n", record.banEnd ? "until " + when(record.banEnd) : "for ever", *record.banReason);
    }
    fmt::print("curator: {}\ncreated: {}\nlast sign-in: {}\ncoins: {}\n", record.curator ? "yes" : "no",
               when(record.created), when(record.lastSignIn), record.coins);
    // Values go through printable, not the quoting format, so that one holding quotes stays
    // readable unless it also has control characters.
    for (const auto& [key, value] : record.serverKeys) fmt::print("{}: {}\n", key, printable(value));
    // Built from the record, not from the argument, so the audit line holds the id even when a
    // display name was typed.
    return "showed " + named(record.name, record.id);
}

std::string listLevels(service::Admin& admin, const std::string& player) {
    const auto levels = admin.levelsOf(player);
    for (const service::LevelRecord& level : levels) {
        fmt::print("{} {} {} {:?} moderation {}{}, {}\n", formatDate(level.created, DateForm::Iso), level.id,
                   level.contentType, level.title, level.moderation, level.listed ? "" : ", hidden",
                   count(static_cast<std::size_t>(level.reports), "report"));
    }
    return fmt::format("listed {} of {}", count(levels.size(), "level"), player);
}

std::string listSettings(service::Admin& admin) {
    for (const service::SettingValue& setting : admin.settings()) {
        // Keeps a setting that is absent apart from one set to an empty text, which prints nothing
        // after the equals sign.
        const std::string value = !setting.value ? "(not set)" : printable(*setting.value);
        if (setting.meaning.empty()) {
            fmt::print("{} = {}: nothing reads it\n", setting.key, value);
        } else {
            fmt::print("{} ({}) = {}: {}\n", setting.key, setting.kind, value, setting.meaning);
        }
    }
    return "listed the settings";
}

/// The `admin` command and the arguments of its subcommands. Each run writes one audit line to the log.
class AdminCommand {
public:
    // The parser keeps references to the fields, and the callbacks hold this object's address, so
    // it must stay in place until parsing and run are over. A copy would leave both pointing at
    // the original.
    explicit AdminCommand(CLI::App& app) : command_(*app.add_subcommand("admin", "Change a database, running or not")) {
        command_.add_option("--db", database_, "The database")->required();
        // Exactly one subcommand: none at all is a parse error, and so is a second, which is why
        // they can share the fields below.
        command_.require_subcommand(1);

        withKeyAndValue(
            add("set", "Set a server setting", [this](auto& admin) { return admin.setSetting(key_, value_); }));
        withPlayer(add("curator", "Make a player a curator", [this](auto& admin) {
            // The flag is inverted: without --revoke the call gets true and grants the right.
            return admin.setCurator(player_, !revoke_);
        })).add_flag("--revoke", revoke_, "Take the right away");
        // Positional arguments are matched in the order they are added, so the player comes before
        // the reason: ban Ann "rude name" --days 7.
        CLI::App& ban = withPlayer(add(
            "ban", "Ban a player", [this](auto& admin) { return admin.ban(player_, reason_, banEnd(), replace_); }));
        ban.add_option("reason", reason_, "Shown to the player")->required();
        // The lower bound, about a minute and a half, also keeps a given length above 0, the value
        // that banEnd takes for no length at all.
        ban.add_option("--days", days_, "For how long; for ever when absent")->check(CLI::Range(0.001, 36500.0));
        ban.add_flag("--replace", replace_, "Let the ban end sooner than the one in force");
        withPlayer(add("unban", "Lift a ban", [this](auto& admin) { return admin.unban(player_); }));
        // The inner call runs first, which gives the order player, key, value on the command line.
        withKeyAndValue(withPlayer(add("player-key", "Set a player data key that players cannot write",
                                       [this](auto& admin) { return admin.setPlayerKey(player_, key_, value_); })));
        add("reports", "List the players' reports", listReports);
        withItem(add("clear-reports", "Take an item's reports off the list once dealt with", [this](auto& admin) {
            // An empty reporter means that --by was not given, and is passed on as no reporter at
            // all.
            return admin.clearReports(item_, reporter_.empty() ? std::nullopt : std::optional(reporter_));
        })).add_option("--by", reporter_, "Only the report of this player");
        withPlayer(add("player", "Show a player", [this](auto& admin) { return showPlayer(admin, player_); }));
        withPlayer(add("levels", "List a player's levels", [this](auto& admin) { return listLevels(admin, player_); }));
        CLI::App& moderate = withItem(add("moderate", "Set a level's moderation state",
                                          [this](auto& admin) { return admin.moderate(item_, state_, reason_); }));
        moderate.add_option("state", state_, "none, awaiting, approved or rejected")->required();
        moderate.add_option("--reason", reason_, "Kept with the item");
        withItem(add("delete-level", "Delete a level", [this](auto& admin) { return admin.deleteLevel(item_); }));
        add("settings", "List the server settings with their values and meaning", listSettings);
        withFile(add("backup", "Write a copy of the database, also while it is in use", [this](auto& admin) {
            admin.backUp(file_);
            return fmt::format("backed up {} to {}", database_, file_);
        }));
        // Only a flag is set, as this command must not go through withAdmin, which would insist on
        // an existing database and open it.
        withFile(*command_.add_subcommand("restore", "Replace the stopped database with a backup")).callback([this] {
            restoring_ = true;
        });
    }

    // Already true when parsing fails somewhere after the word admin, which main needs in order to
    // audit such refusals.
    bool chosen() const { return command_.parsed(); }

    /// Returns the exit status.
    int run(const std::string& typed) const {
        try {
            const std::string result = restoring_ ? restore() : withAdmin();
            logging::info("admin by {}: {}: {}", operatorName(), typed, result);
            return EXIT_SUCCESS;
        } catch (const std::exception& failure) {
            auditRefusal(typed, failure.what());
            return EXIT_FAILURE;
        }
    }

    // Static, and shared by run with main, which calls it for arguments that the parser refused.
    static void auditRefusal(const std::string& typed, const std::string& reason) {
        logging::error("admin by {}: {}: refused: {}", operatorName(), typed, reason);
    }

private:
    using Action = std::function<std::string(service::Admin&)>;

    /// Every command but a restore needs a database to be there: a mistyped path must not create one.
    std::string withAdmin() const {
        // A directory is refused like a missing file; a symbolic link to a file passes.
        if (!std::filesystem::is_regular_file(database_)) throw std::runtime_error("there is no database " + database_);
        service::Admin admin(database_, systemClock);
        return action_(admin);
    }

    std::string restore() const { return service::Admin::restore(database_, file_); }

    CLI::App& add(const char* name, const char* help, const Action& action) {
        // The callback holds its own copy of the action, since the parameter is gone by the time
        // of parsing. It only stores that copy, so the database is not opened before the whole
        // command line has been accepted.
        return *command_.add_subcommand(name, help)->callback([this, action] { action_ = action; });
    }

    // Returns the command it was given, so that these helpers nest and further options can be
    // chained on.
    CLI::App& withPlayer(CLI::App& command) {
        command.add_option("player", player_, "A player id or display name")->required();
        return command;
    }

    CLI::App& withItem(CLI::App& command) {
        command.add_option("item", item_, "An item id")->required();
        return command;
    }

    CLI::App& withFile(CLI::App& command) {
        command.add_option("file", file_, "The backup")->required();
        return command;
    }

    void withKeyAndValue(CLI::App& command) {
        command.add_option("key", key_)->required();
        command.add_option("value", value_)->required();
    }

    // Without --days the field is still 0 and the ban has no end. With --days 7 it ends a week
    // after the moment the action runs.
    std::optional<TimePoint> banEnd() const {
        return days_ > 0 ? std::optional(addDays(systemClock.now(), days_)) : std::nullopt;
    }

    // Owned by the parser, which therefore has to outlive this object.
    CLI::App& command_;
    Action action_;
    std::string database_, player_, key_, value_, reason_, file_, item_, reporter_, state_;
    double days_ = 0;
    bool revoke_ = false, replace_ = false, restoring_ = false;
};

} // namespace

int main(int argc, char** argv) try {
    CLI::App app("Pinvale's online service, shared over HTTP", "pinvale-server");
    app.set_version_flag("--version", fmt::format("pinvale-server {}", programVersion()));
    service::ServerOptions options{.port = defaultPort};
    // Not marked as required, because the parser would then refuse admin commands, which have a
    // --db of their own. The check follows after parsing.
    app.add_option("--db", options.database, "The database; created when absent");
    app.add_option("--host", options.host, "The address to listen on")->capture_default_str();
    app.add_option("--port", options.port, "0 takes a free one")->capture_default_str()->check(CLI::Range(0, 65535));
    auto* certificate = app.add_option("--cert", options.certificate, "A PEM certificate chain, for HTTPS");
    // Each option needs the other, so a certificate without its key, or a key alone, is refused
    // while parsing.
    certificate->needs(app.add_option("--key", options.key, "The certificate's PEM private key")->needs(certificate));
    app.add_flag("--trust-proxy", options.trustProxy,
                 "Take callers' addresses from X-Forwarded-For; only behind a proxy that sets it");
    AdminCommand admin(app);
    // Taken before parsing, so that a refused command can be logged as well. The program's name is
    // left out.
    const std::string typed = commandLine(std::span(argv + 1, argc - 1));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& failure) {
        // An admin command refused for its arguments is audited too; help and the version are not refusals.
        if (admin.chosen() && failure.get_exit_code() != 0) admin.auditRefusal(typed, failure.what());
        // Prints the help, the version or the error, and returns the matching status, which is 0
        // for the first two.
        return app.exit(failure);
    }

    if (admin.chosen()) return admin.run(typed);
    if (options.database.empty()) return app.exit(CLI::RequiredError("--db"));
    try {
        // Once a stop signal has ended this call, control runs off the end of main, which means
        // status 0.
        serveUntilSignalled(options);
    } catch (const std::exception& failure) {
        logging::error("cannot serve: {}", failure.what());
        return EXIT_FAILURE;
    }
} catch (const std::exception& error) { // Setting up the options failed.
    logging::error("{}", error.what());
    return EXIT_FAILURE;
}
