/*
 * Drives the server program as a child process and judges it by what an operator can see: exit
 * codes, log lines, file permissions, files left on disk and the status of the health address. The
 * tests work in the fixture's folder, where start() serves the file db and admin() runs one
 * command on that same file, with its output in admin.log. Game traffic comes from signed-in
 * devices that call the server over its address. Order matters in many tests: a server is stopped
 * and waited for before its files are damaged, replaced or given other owners, because a running
 * server holds the database and keeps recent changes in a journal beside it.
 */
#include <httplib.h>
#include <sys/stat.h>

#include <csignal>

#include "platform/core/Paths.h"
#include "service/ServerProgram.h"
#include "service/Service.h"
#include "service/store/Store.h"
#include "service/wire/Message.h"

namespace pinvale::test {
using enum ErrorCode;
namespace fs = std::filesystem;
namespace {

constexpr auto ownerOnly = fs::perms::owner_read | fs::perms::owner_write;

// Returns 0 when no answer came at all, so a dead server fails a comparison with 200 or 503 and
// the helper need not throw.
int healthStatus(const std::string& url) {
    httplib::Client client(url);
    const auto result = client.Get(service::wire::http::healthPath);
    return result ? result->status : 0;
}

// Must equal the page size of the database files, because damagePage turns page numbers into byte
// offsets with it.
constexpr std::size_t pageBytes = 4096;

// SQLite counts pages from 1, so page 3 covers the bytes from 8192 up to 12288. The file has to be
// at least that long, or the fill would run past the string. Call this when no journal holds a
// newer copy of the page, since SQLite would read that copy and never see the damage.
void damagePage(const fs::path& database, std::size_t page) {
    std::string content = *readFile(database);
    ASSERT_GE(content.size(), page * pageBytes);
    std::fill_n(content.begin() + static_cast<std::ptrdiff_t>((page - 1) * pageBytes), pageBytes, '\xA5');
    ASSERT_FALSE(replaceFile(database, content));
}

/// Overwrites the first page of one table, and spares the schema and what a start reads.
void damageBalances(const fs::path& database) {
    // The root page is looked up in the schema table because its number depends on the order in
    // which the tables were created.
    damagePage(
        database,
        static_cast<std::size_t>(
            service::Store(database).query("SELECT rootpage FROM sqlite_master WHERE name = 'balances'").int64(0)));
}

} // namespace

// The backup is taken at 10 coins and 5 more are added afterwards, so the balance at the end tells
// which state the restored database holds.
TEST_F(ServerProgram, RestoresABackupOverTheJournalOfAKilledServer) {
    {
        Process server = start();
        const Device ann = signedIn(service::connectRemote(server.url()), "phone");
        ann.call(&Api::addCurrency, coins(10));
        // The folder of the target does not exist, so the backup has to fail and name the path it
        // could not write.
        EXPECT_NE(admin({"backup", folder / "absent" / "copy.db"}), 0);
        EXPECT_THAT(*readFile(folder / "admin.log"),
                    HasSubstr("cannot write " + (folder / "absent" / "copy.db").string()));
        ASSERT_EQ(admin({"backup", folder / "copy.db"}), 0);
        ann.call(&Api::addCurrency, coins(5));
        EXPECT_NE(admin({"restore", folder / "copy.db"}), 0) << "a server holds the database";
        EXPECT_THAT(*readFile(folder / "admin.log"), HasSubstr("is using the database"));
        // SIGKILL cannot be caught, so the server gets no chance to fold its journal into the
        // database. The later steps need that leftover journal.
        server.signal(SIGKILL);
    }
    ASSERT_GT(fs::file_size(folder / "db-wal"), 0u) << "the killed server has left its journal";
    // The mask keeps the nine permission bits. A backup holds the same player data as the
    // database, so nobody but its owner may read it.
    EXPECT_EQ(fs::status(folder / "copy.db").permissions() & fs::perms::all, ownerOnly);

    const std::string notADatabase = "backups are not this";
    ASSERT_FALSE(replaceFile(folder / "rubbish.db", notADatabase));
    EXPECT_NE(admin({"restore", folder / "rubbish.db"}), 0);
    EXPECT_TRUE(fs::exists(folder / "db-wal")) << "a refused restore changes nothing";

    ASSERT_EQ(admin({"restore", folder / "copy.db"}), 0);
    // The old journal must go together with the old database: SQLite could otherwise replay its
    // pages over the restored file.
    EXPECT_FALSE(fs::exists(folder / "db-wal"));
    EXPECT_FALSE(fs::exists(folder / "db-shm"));
    EXPECT_THAT(*readFile(folder / "admin.log"),
                testing::ContainsRegex("restored .* from .*copy.db, written at 20[0-9T:.-]+Z; its newest change is of "
                                       "20[0-9T:.-]+Z"));
    const Process server = start();
    // 10 and not 15: the coins added after the backup are gone, and the account itself has
    // survived.
    EXPECT_EQ(signedIn(service::connectRemote(server.url()), "phone").coins(), 10);
    EXPECT_EQ(healthStatus(server.url()), 200);
}

TEST_F(ServerProgram, HealthBackupAndRestoreRefuseDamage) {
    {
        // This run only creates a sound database with one player. The server is stopped normally
        // and waited for, so that the pages damaged below are the ones that later readers get from
        // the file.
        Process server = start();
        signedIn(service::connectRemote(server.url()), "phone");
        server.signal(SIGTERM);
        ASSERT_EQ(server.wait(), 0);
    }
    ASSERT_EQ(admin({"backup", folder / "sound.db"}), 0);
    // Damage goes into a copy, which leaves the live database intact for the second half of the
    // test.
    fs::copy_file(folder / "sound.db", folder / "damaged.db");
    damageBalances(folder / "damaged.db");
    EXPECT_NE(admin({"restore", folder / "damaged.db"}), 0);
    EXPECT_THAT(*readFile(folder / "admin.log"), HasSubstr("damaged.db is damaged"));

    // Now the live database is damaged. A backup must refuse to copy it, and must not leave a
    // partial file that could pass for a good backup.
    damageBalances(folder / "db");
    EXPECT_NE(admin({"backup", folder / "copy.db"}), 0);
    EXPECT_THAT(*readFile(folder / "admin.log"), HasSubstr((folder / "db").string() + " is damaged"));
    EXPECT_FALSE(fs::exists(folder / "copy.db"));
    // Damage does not stop the server from starting. It reports the trouble through its log and
    // through a health status of 503.
    const Process server = start();
    EXPECT_EQ(healthStatus(server.url()), 503) << server.output();
    EXPECT_THAT(server.output(), HasSubstr((folder / "db").string() + " is damaged"));
}

TEST_F(ServerProgram, AStartChecksTheWholeDatabase) {
    {
        Process server = start();
        // The address itself is not needed. Asking for it holds back the signal until the server
        // is up and has made its database.
        server.url();
        server.signal(SIGTERM);
        ASSERT_EQ(server.wait(), 0);
    }
    // The last leaf of the levels: neither a table's first row nor anything a sign-in reads.
    std::size_t last = 0, first = 0;
    {
        // dbstat is SQLite's virtual table with one row for each page of a table or index, and it
        // exists only where SQLite was built with it. The block closes the store before the file
        // is rewritten.
        service::Store store(folder / "db");
        // The sort direction is pasted into the text because SQL cannot bind a keyword as a
        // parameter. DESC gives the highest page number among the leaves, ASC the lowest.
        const auto leaf = [&](const char* order) {
            return static_cast<std::size_t>(
                store
                    .query(std::string("SELECT pageno FROM dbstat WHERE name = 'items' AND pagetype = 'leaf' ORDER BY "
                                       "pageno ") +
                           order + " LIMIT 1")
                    .int64(0));
        };
        last = leaf("DESC");
        first = leaf("ASC");
    }
    // With a single leaf, both queries would return the same page and the damage would hit the
    // first row too, which a shallow check might notice.
    ASSERT_NE(last, first) << "the levels need more than one page";
    damagePage(folder / "db", last);

    const Process server = start();
    // The sign-in succeeds although the database is damaged, so the 503 below must come from a
    // check of every page and not from a query that stumbled on the bad one.
    signedIn(service::connectRemote(server.url()), "phone");
    EXPECT_EQ(healthStatus(server.url()), 503);
    EXPECT_THAT(server.output(), HasSubstr((folder / "db").string() + " is damaged"));
}

TEST_F(ServerProgram, HealthFailsOnceTheDatabaseIsRemoved) {
    const Process server = start();
    signedIn(service::connectRemote(server.url()), "phone");
    ASSERT_EQ(healthStatus(server.url()), 200);
    // Removing an open file takes away only its name, and the server can go on reading and writing
    // through its open handles. Health therefore has to notice that the path is gone, as ordinary
    // queries may still succeed.
    for (const char* file : {"db", "db-wal", "db-shm"}) fs::remove(folder / file);
    const auto removed = std::chrono::steady_clock::now();
    // The server may take a moment to notice, so the status is polled every 50 ms. The loop gives
    // up after two seconds, and the checks below then fail instead of hanging.
    while (healthStatus(server.url()) != 503 && std::chrono::steady_clock::now() - removed < 2s) {
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_EQ(healthStatus(server.url()), 503);
    EXPECT_LT(std::chrono::steady_clock::now() - removed, 2s);
    EXPECT_THAT(server.output(), HasSubstr("is gone"));
}

// The hold must belong to the file and not to the spelling of its path, or two programs could
// write one database under two names.
TEST_F(ServerProgram, OneDatabaseFileIsHeldByEveryPathToIt) {
    Process server = start();
    server.url();
    fs::create_hard_link(folder / "db", folder / "hard.db");
    // The link's target is relative, so it is resolved from the folder that holds the link.
    fs::create_symlink("db", folder / "soft.db");
    for (const char* path : {"hard.db", "soft.db"}) {
        SCOPED_TRACE(path);
        Process second({programPath("pinvale-server"), "--db", folder / path, "--port", "0"}, folder / "second.log");
        // A server that still runs after ten seconds yields no exit status. value_or(0) turns that
        // into 0, which fails the check just as a successful exit would.
        EXPECT_NE(second.waitAtMost(10s).value_or(0), 0) << "the second server is running";
        EXPECT_THAT(*readFile(folder / "second.log"), HasSubstr("is using the database"));
        // The service embedded in a game meets the same hold as a second server. The lambda is
        // needed because the matcher has to make the call itself to catch the exception.
        EXPECT_THAT([&] { service::Service(folder / path, assetPath("service"), SystemClock().now()); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("is using the database")))
            << "a game";
        // Written out in full because admin() works on the file db, and here the path under test
        // has to be given.
        const int restored =
            Process({programPath("pinvale-server"), "admin", "--db", folder / path, "restore", folder / "db"},
                    folder / "admin.log")
                .wait();
        EXPECT_NE(restored, 0);
        EXPECT_THAT(*readFile(folder / "admin.log"), HasSubstr("is using the database"));
    }
    EXPECT_EQ(healthStatus(server.url()), 200);
    // Unlike a restore, a backup works while the server runs.
    ASSERT_EQ(admin({"backup", folder / "copy.db"}), 0);
    server.signal(SIGTERM);
    ASSERT_EQ(server.wait(), 0);

    // The restore has to replace the file behind the link. Moving the new file onto the link's own
    // path would turn soft.db into a plain file and leave db with its old content.
    ASSERT_EQ(
        Process({programPath("pinvale-server"), "admin", "--db", folder / "soft.db", "restore", folder / "copy.db"},
                folder / "admin.log")
            .wait(),
        0);
    EXPECT_TRUE(fs::is_symlink(folder / "soft.db")) << "the restore went through the link";
    EXPECT_FALSE(fs::exists(folder / "db.lock"));
    EXPECT_EQ(fs::status(folder / "db").permissions() & fs::perms::all, ownerOnly);
}

TEST_F(ServerProgram, RefusesADatabaseItCannotWrite) {
    {
        Process server = start();
        server.url();
        server.signal(SIGTERM);
        ASSERT_EQ(server.wait(), 0);
    }
    // Root may write anything: the server then runs as nobody, on files of nobody's.
    const bool asRoot = geteuid() == 0;
    constexpr uid_t nobody = 65534;
    // setpriv goes in front of the command, so the server itself runs without root's right to
    // ignore permission bits. Without that, a read-only file would still be writable and the test
    // would prove nothing.
    const auto startAsUser = [&] {
        std::vector<std::string> command{programPath("pinvale-server"), "--db", folder / "db", "--port", "0"};
        if (asRoot) command.insert(command.begin(), {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
        return Process(command, folder / "server.log");
    };
    // Does nothing for an ordinary user, who owns these files already.
    const auto ownByUser = [&](const fs::path& path) {
        if (asRoot) {
            ASSERT_EQ(chown(path.c_str(), nobody, nobody), 0);
        }
    };
    // The folder changes hands too, because the server creates files beside the database.
    ownByUser(folder.path());
    ownByUser(folder / "db");
    // The journal is created in advance, so that it can be given permissions of its own in the
    // second case.
    ASSERT_FALSE(replaceFile(folder / "db-wal", ""));
    ownByUser(folder / "db-wal");

    // First case: the database is read-only for everyone, its owner included.
    fs::permissions(folder / "db", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    Process server = startAsUser();
    EXPECT_NE(server.waitAtMost(10s).value_or(0), 0) << "the server is running";
    EXPECT_THAT(server.output(), HasSubstr((folder / "db").string() + ": Permission denied"));

    // Second case: the database is writable again, so the read-only journal is the one thing left
    // to complain about.
    fs::permissions(folder / "db", ownerOnly);
    fs::permissions(folder / "db-wal", fs::perms::owner_read);
    Process again = startAsUser();
    EXPECT_NE(again.waitAtMost(10s).value_or(0), 0) << "the server is running";
    EXPECT_THAT(again.output(), HasSubstr("cannot write " + (folder / "db-wal").string() + ": Permission denied"));
}

TEST_F(ServerProgram, ASecondServerOnOneDatabaseIsRefused) {
    const Process first = start();
    first.url();
    // The second server gets its own log, which keeps its refusal apart from the output of the
    // first.
    Process second = start({}, "second.log");
    const auto status = second.waitAtMost(10s);
    // Stops the test here if the second server still runs, since the next line reads a status that
    // would not exist.
    ASSERT_TRUE(status.has_value()) << "the second server is running";
    EXPECT_NE(*status, 0);
    EXPECT_THAT(*readFile(folder / "second.log"), HasSubstr("is using the database"));
    EXPECT_EQ(healthStatus(first.url()), 200);
}

TEST_F(ServerProgram, AFailedStartLeavesNoDatabase) {
    const Process running = start();
    const std::string takenPort = split(running.url(), ':').back();
    const std::string absent = folder / "absent.pem", notPem = folder / "text.pem";
    ASSERT_FALSE(replaceFile(notPem, "not a certificate"));
    struct Failure {
        std::vector<std::string> options;
        std::string reason; ///< What the log says: the file or the port, and why.
    };
    // Each case must fail for its own reason. 256 is too large for a part of an IPv4 address, and
    // 7420 is the port the program takes when none is given. The wording "no start line" is
    // OpenSSL's, for a file without a PEM header.
    const std::vector<Failure> failures{
        {{"--port", takenPort}, "cannot listen on 127.0.0.1 port " + takenPort + ": Address already in use"},
        {{"--host", "256.1.1.1"}, "cannot listen on 256.1.1.1 port 7420: Host not found"},
        {{"--cert", absent, "--key", absent}, "cannot use the certificate chain " + absent + ": there is no such file"},
        {{"--cert", notPem, "--key", notPem}, "cannot use the certificate chain " + notPem + ": no start line"},
    };
    for (const auto& failure : failures) {
        // Names the value of the first option, such as the port or the path, in any failure
        // message.
        SCOPED_TRACE(failure.options.at(1));
        std::vector<std::string> command{programPath("pinvale-server"), "--db", folder / "other.db"};
        command.insert(command.end(), failure.options.begin(), failure.options.end());
        EXPECT_NE(Process(command, folder / "failed.log").wait(), 0);
        // A start that fails must not leave behind a new, empty database that a later start would
        // take for an existing one.
        EXPECT_FALSE(fs::exists(folder / "other.db"));
        EXPECT_THAT(*readFile(folder / "failed.log"), testing::ContainsRegex("^\\[20[0-9-]+T[0-9:.]+Z\\] .*error"));
        EXPECT_THAT(*readFile(folder / "failed.log"), HasSubstr(failure.reason));
    }
}

TEST_F(ServerProgram, StartsPrivatelyAndLogsOnOneStreamWithTimes) {
    {
        // Started by hand because standard output needs a file of its own here. That file must
        // still be empty at the end.
        Process server({programPath("pinvale-server"), "--db", folder / "db", "--port", "0"}, folder / "server.log",
                       folder / "stdout.log");
        signedIn(service::connectRemote(server.url()), "phone");
        // An unknown path gives a 404 line in the log, and the header claims another address that
        // must not show up there.
        httplib::Client(server.url()).Post("/api/nothing", {{"X-Forwarded-For", "10.0.0.9"}}, "{}", "application/json");
        EXPECT_EQ(healthStatus(server.url()), 200);
        EXPECT_THAT(server.output(), HasSubstr("serving the new database " + (folder / "db").string() + " on http"));
        // Checked while the server runs, because the journal files exist beside the database only
        // during use.
        for (const char* file : {"db", "db-wal", "db-shm"}) {
            EXPECT_EQ(fs::status(folder / file).permissions() & fs::perms::all, ownerOnly) << file;
        }
        server.signal(SIGTERM);
        ASSERT_EQ(server.wait(), 0);
        // MatchesRegex has to match a whole line, so a single line without a time in front fails
        // the test.
        for (const std::string& line : split(server.output(), '\n', EmptyPieces::Drop)) {
            EXPECT_THAT(line, testing::MatchesRegex("\\[20[0-9]{2}-[0-9]{2}-[0-9]{2}T[0-9:.]+Z\\] .*"));
        }
        EXPECT_EQ(*readFile(folder / "stdout.log"), "");
        EXPECT_THAT(server.output(), HasSubstr("] 127.0.0.1 - 404"))
            << "without --trust-proxy the header is not heeded";
        EXPECT_THAT(server.output(), testing::Not(HasSubstr("10.0.0.9")));
        EXPECT_THAT(server.output(), HasSubstr("] 127.0.0.1 health 200"));
    }
    // The second start finds the file of the first, so the log no longer says "new".
    Process again = start();
    again.url();
    EXPECT_THAT(again.output(), testing::ContainsRegex("serving the database .* on http"));

    // SQLite accepts an empty file as an empty database. This one starts with read permission for
    // its group, which the server has to remove when it takes the file over.
    ASSERT_FALSE(replaceFile(folder / "empty.db", ""));
    fs::permissions(folder / "empty.db", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    Process empty({programPath("pinvale-server"), "--db", folder / "empty.db", "--port", "0"}, folder / "empty.log");
    empty.url();
    EXPECT_EQ(fs::status(folder / "empty.db").permissions() & fs::perms::all, ownerOnly) << "taken over as a database";

    // The version is printed bare, without the time that starts each log line.
    Process version({programPath("pinvale-server"), "--version"}, folder / "version.log");
    EXPECT_EQ(version.wait(), 0);
    EXPECT_THAT(version.output(), testing::StartsWith("pinvale-server " + std::string(programVersion())));
}

TEST_F(ServerProgram, LogsInUtcAndGoesOnAfterAHangUp) {
    // The child inherits the variable when it starts. It is removed right afterwards, so that the
    // test's own process keeps its zone.
    setenv("TZ", "EST+5", 1); // A zone that needs no zone files: five hours behind.
    Process server = start();
    unsetenv("TZ");
    const std::string url = server.url();
    const std::string line = server.output();
    ASSERT_THAT(line, testing::StartsWith("["));
    // Takes the text between the brackets: in "[abc] x" the closing bracket is at 4, so three
    // characters are read from position 1.
    const auto logged = parseIso8601(line.substr(1, line.find(']') - 1));
    ASSERT_TRUE(logged.has_value()) << line;
    // A local time marked as UTC would be off by 300 minutes, far beyond the one minute allowed.
    EXPECT_LT(std::chrono::abs(*logged - SystemClock().now()), 1min);

    // A hang-up ends a process by default, so the server has to handle the signal to go on.
    server.signal(SIGHUP);
    // Signals are handled some time after they are sent. The wait is at most about two seconds,
    // 200 tries of 10 ms.
    for (int tries = 0; tries < 200 && !contains(server.output(), "SIGHUP"); ++tries) std::this_thread::sleep_for(10ms);
    EXPECT_THAT(server.output(), HasSubstr("SIGHUP received"));
    EXPECT_EQ(healthStatus(url), 200);
    server.signal(SIGTERM);
    EXPECT_EQ(server.wait(), 0);
}

TEST_F(ServerProgram, AdminRefusesAFileThatIsNotAPinvaleDatabase) {
    const fs::path foreign = folder / "db";
    // A valid SQLite file with someone else's table. The temporary store closes at the end of the
    // statement, before the bytes are read for comparison.
    service::Store(foreign).runScript("CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('mine')");
    const std::string before = *readFile(foreign);

    EXPECT_NE(admin({"set", "dailyPostLimit", "3"}), 0);
    EXPECT_THAT(*readFile(folder / "admin.log"), HasSubstr(foreign.string() + ": not a Pinvale database"));
    // Comparing every byte also catches small changes, such as a switch of the journal mode, which
    // SQLite records in the file's header.
    EXPECT_EQ(*readFile(foreign), before);
    EXPECT_NE(Process({programPath("pinvale-server"), "--db", foreign, "--port", "0"}, folder / "server.log").wait(),
              0);
    EXPECT_EQ(*readFile(foreign), before);
    for (const char* beside : {"db.lock", "db-wal", "db-shm"}) {
        EXPECT_FALSE(fs::exists(folder / beside)) << beside << " is left beside it";
    }

    // With a slash at the end, a suffix added to the path would name a file inside the directory.
    // That is why the directory must still be empty afterwards.
    fs::create_directory(folder / "dir");
    EXPECT_NE(
        Process({programPath("pinvale-server"), "--db", folder / "dir/", "--port", "0"}, folder / "server.log").wait(),
        0);
    EXPECT_THAT(*readFile(folder / "server.log"), HasSubstr("Is a directory"));
    EXPECT_TRUE(fs::is_empty(folder / "dir"));

    // This content is no SQLite file at all, so the message is the one SQLite itself gives.
    ASSERT_FALSE(replaceFile(foreign, "plain text"));
    EXPECT_NE(admin({"reports"}), 0);
    EXPECT_THAT(*readFile(folder / "admin.log"), HasSubstr(foreign.string() + ": file is not a database"));
    // SQLite creates a missing file by default when it opens one. A mistyped path must give an
    // error and no new database.
    EXPECT_NE(
        Process({programPath("pinvale-server"), "admin", "--db", folder / "absent", "reports"}, folder / "admin.log")
            .wait(),
        0);
    EXPECT_FALSE(fs::exists(folder / "absent"));
}

TEST_F(ServerProgram, AShorterBanMustBeAskedForAndEveryCommandIsAudited) {
    const Process server = start();
    const Device ann = signedIn(service::connectRemote(server.url()), "phone");
    ann.call(&Api::setDisplayName, "Ann");

    // A ban without --days has no end, so any ban with a number of days is shorter.
    EXPECT_EQ(admin({"ban", "Ann", "cheating"}), 0);
    EXPECT_THAT(
        *readFile(folder / "admin.log"),
        testing::ContainsRegex("admin by .*: .*ban Ann cheating: banned \"Ann\" \\(" + ann.id + "\\) for ever"));
    // The refusal leaves the endless ban in force, as the sign-in below shows.
    EXPECT_NE(admin({"ban", "Ann", "spam", "--days", "2"}), 0);
    EXPECT_THAT(*readFile(folder / "admin.log"), HasSubstr("refused: \"Ann\" (" + ann.id + ") is banned for ever"));
    EXPECT_EQ(ann.refusal(&Api::signIn, titleId, "phone", true), Banned);
    // --replace allows the shortening. The ban now lasts two days, which is why three days can
    // follow without it.
    EXPECT_EQ(admin({"ban", "Ann", "spam", "--days", "2", "--replace"}), 0);
    EXPECT_THAT(*readFile(folder / "admin.log"), HasSubstr("banned \"Ann\" (" + ann.id + ") until 20"));
    EXPECT_EQ(admin({"ban", "Ann", "longer", "--days", "3"}), 0) << "a longer ban needs no --replace";
    // Zero days is refused, and the refused command appears in the audit as well, marked as an
    // error.
    EXPECT_NE(admin({"ban", "Ann", "longer", "--days", "0"}), 0);
    EXPECT_THAT(*readFile(folder / "admin.log"),
                testing::ContainsRegex("\\[error\\] admin by .*: .*ban Ann longer --days 0: refused: .*--days"));
}

} // namespace pinvale::test

namespace pinvale::test {

TEST_F(ServerProgram, ModerationThroughTheApiIsAuditedWithTheProxysAddress) {
    Process server = start({"--trust-proxy"});
    const Device ann = signedIn(service::connectRemote(server.url()), "ann-phone");
    const Device bob = signedIn(service::connectRemote(server.url()), "bob-phone");
    // The command changes the database of a running server, and the calls below show that the
    // server honours it without a restart.
    ASSERT_EQ(admin({"curator", ann.id}), 0);
    const std::string level = bob.publish(bob.level("b")).id;

    // Bob made the level, but being its creator gives him no right to moderate it.
    EXPECT_EQ(bob.refusal(&Api::setModerationState, level, ModerationStatus::Approved, "mine"), Forbidden);
    ann.call(&Api::rejectLevel, level);
    ann.call(&Api::setModerationState, level, ModerationStatus::Approved, "a mistake");
    ann.call(&Api::deleteItem, level);
    // The second deletion finds nothing, so the log must hold one deletion that was done and one
    // that was refused.
    EXPECT_EQ(ann.refusal(&Api::deleteItem, level), NotFound);

    httplib::Client client(server.url());
    // The last address of the list is the one logged, because a proxy appends the address it saw.
    // What stands before it came with the request and can be made up.
    client.Post("/api/nothing", {{"X-Forwarded-For", "6.6.6.6, 10.0.0.9"}}, "{}", "application/json");
    client.Post("/api/nothing", {{"X-Forwarded-For", "forged line\n"}}, "{}", "application/json");
    // The server is stopped first, so that the log is complete when it is read.
    server.signal(SIGTERM);
    ASSERT_EQ(server.wait(), 0);

    const std::string log = server.output();
    const auto line = [&](const std::string& who, const std::string& call, const std::string& outcome) {
        return "audit: 127.0.0.1 player " + who + " " + call + " item \"" + level + "\"" + outcome;
    };
    EXPECT_THAT(log,
                HasSubstr(line(bob.id, "setModerationState", " state approved: refused: Only curators can moderate")));
    EXPECT_THAT(log, HasSubstr(line(ann.id, "rejectLevel", ": done")));
    EXPECT_THAT(log, HasSubstr(line(ann.id, "setModerationState", " state approved: done")));
    EXPECT_THAT(log, HasSubstr(line(ann.id, "deleteItem", ": done")));
    EXPECT_THAT(log, HasSubstr(line(ann.id, "deleteItem", ": refused:")));
    EXPECT_THAT(log, HasSubstr("] 10.0.0.9 - 404"));
    EXPECT_THAT(log, HasSubstr("] 127.0.0.1 - 400")) << "a line break in a header makes the request malformed";
    EXPECT_THAT(log, testing::Not(HasSubstr("6.6.6.6")));
}

} // namespace pinvale::test

namespace pinvale::test {

TEST_F(ServerProgram, TheOperatorLooksUpPlayersAndUndoesModeration) {
    const Process server = start();
    const Device ann = signedIn(service::connectRemote(server.url()), "ann-phone");
    const Device bob = signedIn(service::connectRemote(server.url()), "bob-phone");
    ann.call(&Api::setDisplayName, "Ann");
    bob.call(&Api::setDisplayName, "Bob");
    const std::string level = ann.publish(ann.level("a")).id;
    const std::string other = ann.publish(ann.level("b")).id;
    bob.call(&Api::reportItem, level, "rude", 9);
    ASSERT_EQ(admin({"curator", "Bob"}), 0);
    bob.call(&Api::rejectLevel, level);
    // Reads the file anew on each call, because every admin command changes it.
    const auto output = [&] { return *readFile(folder / "admin.log"); };

    ann.call(&Api::addCurrency, coins(25));
    // The list takes its element type from the first entry, which spells out std::pair. The bare
    // braces after it convert to that type.
    for (const auto& [key, value] : {std::pair{"verificationColor", "red"},
                                     {"verificationColor", "400"},
                                     {"multiplayerPermission", "abc"},
                                     {"multiplayerPermission", "-3"},
                                     {"LastPlayedCodeAllowed", "yes"}}) {
        EXPECT_NE(admin({"player-key", "Ann", key, value}), 0) << key << " " << value;
        EXPECT_THAT(output(), HasSubstr(std::string("refused: ") + key + " must be"));
    }
    // The accepted values border on the refused ones: -2 passes where -3 did not.
    ASSERT_EQ(admin({"player-key", "Ann", "multiplayerPermission", "-2"}), 0);
    ASSERT_EQ(admin({"player-key", "Ann", "verificationColor", "120"}), 0);
    // From here on Ann makes no calls of her own, since the ban would refuse her. Bob's device
    // does the checks.
    ASSERT_EQ(admin({"ban", "Ann", "spam", "--days", "2"}), 0);
    ASSERT_EQ(admin({"player", "Ann"}), 0);
    EXPECT_THAT(output(),
                testing::ContainsRegex("name: \"Ann\"\nid: " + ann.id +
                                       "\nban: until 20[0-9T:.Z-]+, \"spam\"\ncurator: no\ncreated: 20[0-9T:.Z-]+\n"
                                       "last sign-in: 20[0-9T:.Z-]+\ncoins: 25\nmultiplayerPermission: -2\n"
                                       "verificationColor: 120\n"));
    // A player can be looked up by id as well as by name.
    ASSERT_EQ(admin({"player", bob.id}), 0);
    EXPECT_THAT(output(), HasSubstr("ban: none\ncurator: yes"));
    // Revoking what a player does not have counts as success, and the output says that nothing
    // changed.
    ASSERT_EQ(admin({"curator", "Ann", "--revoke"}), 0);
    EXPECT_THAT(output(), HasSubstr("\"Ann\" (" + ann.id + ") had no curator tools"));

    ASSERT_EQ(admin({"reports"}), 0);
    // Category 9 of the report sent above is printed as a word.
    EXPECT_THAT(output(), HasSubstr("item " + level + " by \"Ann\" (" + ann.id + "), reported by \"Bob\" (" + bob.id +
                                    "): profanity, \"rude\""));
    ASSERT_EQ(admin({"levels", "Ann"}), 0);
    EXPECT_THAT(output(), testing::ContainsRegex(level + " PlayerGeneratedLevel2 .* moderation rejected, 1 report"));

    // The operator overrules the curator's rejection, and Bob's next read over the API already
    // shows it. The report stays on file until it is cleared below.
    ASSERT_EQ(admin({"moderate", level, "approved", "--reason", "a mistake"}), 0);
    EXPECT_THAT(output(), HasSubstr("set the moderation of " + level));
    EXPECT_EQ(bob.call(&Api::getItem, level).moderation, ModerationStatus::Approved);
    EXPECT_NE(admin({"moderate", level, "fine"}), 0);

    // --by limits the clearing to the reports of one player. Bob's was the only one, so the next
    // attempt fails.
    ASSERT_EQ(admin({"clear-reports", level, "--by", "Bob"}), 0);
    EXPECT_THAT(output(), HasSubstr("cleared 1 report of " + level + " by \"Bob\""));
    EXPECT_NE(admin({"clear-reports", level}), 0) << "none is left";

    ASSERT_EQ(admin({"delete-level", other}), 0);
    EXPECT_THAT(output(), HasSubstr("deleted " + other));
    EXPECT_EQ(bob.refusal(&Api::getItem, other), NotFound);
    EXPECT_NE(admin({"delete-level", other}), 0);
}

} // namespace pinvale::test
