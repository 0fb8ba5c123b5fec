/*
 * Runs the service in the game's own process, behind the Transport interface. The constructor
 * checks the database, replaces it if damaged, and opens a Service on it; `exchange` then passes
 * each request to that Service and, once it is handled, either marks damage or takes a copy that
 * is due. Damage found in use changes nothing until the next start, which finds the mark in
 * `damageOf`. What the player should hear waits in `notice_`, the one member shared between
 * threads and so guarded by a mutex.
 */
#include "service/client/EmbeddedTransport.h"

#include <mutex>

#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/storage/Files.h"
#include "service/DatabaseFiles.h"
#include "service/Service.h"
#include "service/client/DatabaseCopies.h"
#include "service/store/Schema.h"

namespace pinvale::service {
namespace fs = std::filesystem;
namespace {

using Notice = online::DataNotice;

constexpr auto copyInterval = std::chrono::minutes(10);

/// Left beside the database by a request that met damage, so that even a crash cannot keep the next start from
/// putting a copy in its place.
fs::path damageMark(const fs::path& database) {
    return withSuffix(database, ".unsound");
}

/// With its journals, so that none is replayed into what takes its place. Throws when it cannot.
fs::path setAside(const fs::path& database, std::string_view reason) {
    const auto aside = setAsideFile(database);
    if (!aside) throw std::runtime_error(aside.failure().message);
    for (const char* journal : {"-wal", "-shm", "-journal"}) {
        // A journal that does not exist merely sets this code, where the other overload of rename
        // would throw.
        std::error_code absent;
        fs::rename(withSuffix(database, journal), withSuffix(*aside, journal), absent);
    }
    logging::warning("{} {} and has been set aside as {}", database.string(), reason, aside->string());
    return *aside;
}

/// Why the database cannot be used as it stands; nothing when it is sound or absent.
std::optional<std::string> damageOf(const fs::path& database) {
    std::error_code ignored;
    // The link itself is looked at, not its target: a dangling link counts as present, fails the
    // test for a regular file below and is set aside.
    if (!fs::exists(fs::symlink_status(database, ignored))) return std::nullopt;
    // The mark outweighs the check below, which might pass a database that failed a request.
    if (fs::exists(damageMark(database), ignored)) return "met damage while in use";
    if (!fs::is_regular_file(database, ignored)) return "is not a file";
    try {
        Store store(database);
        if (schemaVersion(store) == 0) return "is not a Pinvale database";
        const std::string check = store.query("PRAGMA quick_check(1)").text(0);
        if (check != "ok") return "is damaged: " + replaceAll(check, "\n", "; ");
    } catch (const std::exception& failure) {
        // Whatever is thrown while opening or checking counts as damage.
        return std::string("is damaged: ") + failure.what();
    }
    return std::nullopt;
}

class EmbeddedTransport final : public Transport {
public:
    EmbeddedTransport(const fs::path& database, const fs::path& startingData, const Clock& clock)
        : database_(database), copies_(database), clock_(clock), lastCopy_(clock.now()) {
        try {
            service_ = open(startingData);
        } catch (const std::exception& failure) {
            // `service_` stays null, and `exchange` throws for every request.
            logging::error("cannot open {}: {}", database.string(), failure.what());
        }
    }

    /// The game quits cleanly: a last copy.
    ~EmbeddedTransport() override {
        // After damage no copy is taken, so that the older sound one is not replaced.
        if (service_ && !service_->damageSeen()) takeCopy(clock_.now());
    }

    wire::Reply exchange(const wire::Request& request, Instant) override {
        if (!service_) throw std::runtime_error("the database is not open");
        wire::Reply reply = service_->handle(request);
        if (service_->damageSeen()) {
            markDamage();
        } else if (request.time - lastCopy_ >= copyInterval) {
            // Taken after the request, so that the copy holds its changes. With the last copy at
            // 12:00, a request made at 12:09 takes none and one made at 12:10 does.
            takeCopy(request.time);
        }
        return reply;
    }

    std::optional<Notice> takeDataNotice() override {
        const std::lock_guard lock(noticeMutex_);
        return std::exchange(notice_, std::nullopt);
    }

private:
    std::unique_ptr<Service> open(const fs::path& startingData) {
        if (const auto damage = damageOf(database_)) replaceDamaged(*damage);
        std::error_code ignored;
        // Removed only after the replacement: if that throws or the game crashes during it, the
        // mark stays and the next start tries again.
        fs::remove(damageMark(database_), ignored);
        try {
            return std::make_unique<Service>(database_, startingData, lastCopy_);
        } catch (const DamagedDatabase&) {
            // Damage that the check did not find. No copy is put back here, and this notice takes
            // the place of a Restored one told just before.
            tell({Notice::Kind::Replaced, std::nullopt, setAside(database_, "is damaged").string()});
            return std::make_unique<Service>(database_, startingData, lastCopy_);
        }
    }

    void replaceDamaged(const std::string& damage) {
        // Must come first, since `restoreNewest` needs the database's place to be free.
        const fs::path kept = setAside(database_, damage);
        const auto copyTime = copies_.restoreNewest();
        tell({copyTime ? Notice::Kind::Restored : Notice::Kind::Replaced, copyTime, kept.string()});
    }

    void takeCopy(TimePoint now) {
        // Set before the attempt, so that a failed copy is tried again after a whole interval and
        // not at every request.
        lastCopy_ = now;
        try {
            copies_.take(*service_, now);
        } catch (const std::exception& failure) {
            logging::error("cannot keep a copy of {}: {}", database_.string(), failure.what());
        }
    }

    void markDamage() {
        if (markedDamage_) return;
        markedDamage_ = true;
        if (auto failure = replaceFile(damageMark(database_), "a request met damage\n")) {
            logging::error("{}", failure->message);
        }
        tell({Notice::Kind::DamagedInUse});
    }

    void tell(Notice notice) {
        const std::lock_guard lock(noticeMutex_);
        notice_ = std::move(notice);
    }

    fs::path database_;
    DatabaseCopies copies_;
    const Clock& clock_;
    TimePoint lastCopy_;
    std::unique_ptr<Service> service_;
    bool markedDamage_ = false;

    std::mutex noticeMutex_;
    std::optional<Notice> notice_;
};

} // namespace

std::unique_ptr<Transport> makeEmbeddedTransport(const fs::path& database, const fs::path& startingData,
                                                 const Clock& clock) {
    return std::make_unique<EmbeddedTransport>(database, startingData, clock);
}

} // namespace pinvale::service
