#pragma once

#include "platform/core/Result.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole files, read and written at once on the calling thread. Game code uses Folder instead.
namespace pinvale {

Result<std::string> readFile(const std::filesystem::path& path);

/// Writes beside `path`, syncs and renames, so that a kill at any moment leaves the old or the new file. Only the
/// user may read it. Returns what went wrong, if anything.
[[nodiscard]] std::optional<Failure> replaceFile(const std::filesystem::path& path, std::string_view content);

/// Renames `path` to NAME.damaged, or to NAME.damaged.2 and so on when that is taken. Returns the new path.
Result<std::filesystem::path> setAsideFile(const std::filesystem::path& path);

/// Sets aside, as setAsideFile() does, whatever stands at `path` that is not a file (a folder, a link that leads
/// nowhere or round in a loop), so that a file can be made there; logs what it did. Returns where it was kept; nothing
/// when `path` is a file, is absent or could not be moved.
std::optional<std::filesystem::path> setAsideUnlessFile(const std::filesystem::path& path);

} // namespace pinvale
