#include "service/client/DatabaseCopies.h"

#include "platform/core/Log.h"
#include "platform/storage/Files.h"
#include "service/Admin.h"
#include "service/DatabaseFiles.h"
#include "service/Service.h"

namespace pinvale::service {
namespace fs = std::filesystem;
namespace {

/// The time is kept in the copy itself, so that it survives being copied or moved about.
constexpr const char* copiedKey = "copied";

/// When a sound copy was taken; nothing for a file that is absent or not a sound copy.
std::optional<TimePoint> timeOfSoundCopy(const fs::path& copy) {
    std::error_code ignored;
    if (!fs::is_regular_file(copy, ignored)) return std::nullopt;
    try {
        Store store(copy);
        requireSound(copy, store);
        const auto row = store.query("SELECT value FROM about WHERE key = ?", {copiedKey});
        if (row) return row.time(0);
        logging::warning("{} does not say when it was taken", copy.string());
    } catch (const std::exception& failure) {
        logging::warning("{} is not a sound copy: {}", copy.string(), failure.what());
    }
    return std::nullopt;
}

fs::file_time_type lastWritten(const fs::path& file) {
    std::error_code absent;
    const auto time = fs::last_write_time(file, absent);
    return absent ? fs::file_time_type::min() : time;
}

} // namespace

DatabaseCopies::DatabaseCopies(const fs::path& database)
    : database_(database), copies_{withSuffix(database, ".copy-1"), withSuffix(database, ".copy-2")} {}

void DatabaseCopies::take(Service& service, TimePoint now) {
    const fs::path& older = lastWritten(copies_[0]) <= lastWritten(copies_[1]) ? copies_[0] : copies_[1];
    std::error_code ignored;
    // A damaged copy is kept for whoever wants to look into it, as any damaged file is.
    if (fs::exists(fs::symlink_status(older, ignored)) && !timeOfSoundCopy(older)) {
        if (const auto aside = setAsideFile(older); !aside) throw std::runtime_error(aside.failure().message);
    }
    writeCopy(older, [&](Store& copy) {
        service.copyTo(copy);
        copy.run("INSERT OR REPLACE INTO about VALUES (?, ?)", {copiedKey, now});
        requireSound(older, copy);
    });
}

std::optional<TimePoint> DatabaseCopies::restoreNewest() {
    std::optional<std::pair<TimePoint, fs::path>> newest;
    for (const fs::path& copy : copies_) {
        const auto time = timeOfSoundCopy(copy);
        if (time && (!newest || *time > newest->first)) newest = {*time, copy};
    }
    if (!newest) return std::nullopt;
    try {
        Admin::restore(database_, newest->second);
    } catch (const std::exception& failure) {
        logging::error("cannot restore {} from {}: {}", database_.string(), newest->second.string(), failure.what());
        return std::nullopt;
    }
    logging::warning("{} has been restored from {}", database_.string(), newest->second.string());
    return newest->first;
}

} // namespace pinvale::service
