#pragma once

#include <array>
#include <filesystem>
#include <optional>

#include "platform/core/Clock.h"

namespace pinvale::service {

class Service;

/// The copies that a game keeps of its embedded service's database, beside it: two, `NAME.copy-1` and `NAME.copy-2`,
/// replaced in turn, each a sound snapshot that knows when it was taken.
class DatabaseCopies {
public:
    explicit DatabaseCopies(const std::filesystem::path& database);

    /// Replaces the older copy with a snapshot of `service`'s database as of `now`, unless the snapshot is not sound.
    /// An older copy that is not sound is set aside first. Throws when no copy could be written.
    void take(Service& service, TimePoint now);

    /// Puts the newest sound copy in place of the database, which must be set aside already, and gives the time of
    /// that copy; nothing when there is no sound copy.
    std::optional<TimePoint> restoreNewest();

private:
    std::filesystem::path database_;
    std::array<std::filesystem::path, 2> copies_;
};

} // namespace pinvale::service
