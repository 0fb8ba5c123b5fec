/*
 * Does whole-file work straight on POSIX calls and hands errors back as values that carry the text
 * of errno. Reading gathers chunks until the end of the file, replacing goes through a draft
 * beside the target, and setting aside is a rename to a free name. lastError() reads errno, so it
 * has to run before any other call that may change it.
 */
#include "platform/storage/Files.h"

#include "platform/core/Log.h"
#include "platform/storage/FileDescriptor.h"

#include <fmt/core.h>

#include <array>
#include <cerrno>

namespace pinvale {
namespace fs = std::filesystem;
namespace {

/// Far above anything that the game writes.
constexpr std::size_t largestFile = 64 << 20;

Failure lastError(std::string_view action, const fs::path& path) {
    const std::string reason = std::generic_category().message(errno);
    return {fmt::format("cannot {} {}: {}", action, path.string(), reason)};
}

bool writeAll(const FileDescriptor& file, std::string_view content) {
    while (!content.empty()) {
        // A write may take fewer bytes than asked, so the loop drops what was taken and goes on
        // with the rest. After EINTR the same bytes are tried again.
        const ssize_t written = ::write(file.number(), content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(written);
    }
    return true;
}

} // namespace

Result<std::string> readFile(const fs::path& path) {
    const FileDescriptor file(path, O_RDONLY);
    if (!file) return lastError("read", path);
    std::string content;
    std::array<char, 65536> chunk{};
    // A count of zero is the end of the file.
    while (const ssize_t count = ::read(file.number(), chunk.data(), chunk.size())) {
        if (count < 0 && errno != EINTR) return lastError("read", path);
        if (count > 0) content.append(chunk.data(), count);
        if (content.size() > largestFile) return Failure{path.string() + " is too large"};
    }
    return content;
}

std::optional<Failure> replaceFile(const fs::path& path, std::string_view content) {
    const fs::path draft = path.string() + ".new";
    const FileDescriptor file(draft, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file || !writeAll(file, content) || ::fsync(file.number()) != 0 ||
        ::rename(draft.c_str(), path.c_str()) != 0) {
        // Built before the unlink, which may overwrite errno.
        const Failure failure = lastError("write", path);
        ::unlink(draft.c_str());
        return failure;
    }
    // The rename itself survives a power cut only once the folder is synced.
    if (const FileDescriptor folder(path.parent_path(), O_RDONLY | O_DIRECTORY); folder) ::fsync(folder.number());
    return std::nullopt;
}

Result<fs::path> setAsideFile(const fs::path& path) {
    std::error_code ignored;
    fs::path aside = path.string() + ".damaged";
    for (int copy = 2; fs::exists(aside, ignored); ++copy) aside = fmt::format("{}.damaged.{}", path.string(), copy);
    if (::rename(path.c_str(), aside.c_str()) != 0) return lastError("set aside", path);
    return aside;
}

std::optional<fs::path> setAsideUnlessFile(const fs::path& path) {
    std::error_code ignored;
    const auto status = fs::status(path, ignored);
    // symlink_status() looks at the link itself, while status() follows it. A link to a missing
    // file therefore exists in the first sense but is no regular file in the second, and gets
    // moved.
    if (!fs::exists(fs::symlink_status(path, ignored)) || fs::is_regular_file(status)) return std::nullopt;
    const auto aside = setAsideFile(path);
    logging::warning("{} is not a file; {}", path.string(),
                     aside ? "kept as " + aside->filename().string() : aside.failure().message);
    return aside ? std::optional(*aside) : std::nullopt;
}

} // namespace pinvale
