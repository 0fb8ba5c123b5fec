#include "platform/storage/DataFolder.h"

#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/storage/FileDescriptor.h"
#include "platform/storage/FileWriter.h"
#include "platform/storage/Files.h"

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <sys/file.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <span>

namespace pinvale {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view deviceIdFile = "device-id";
constexpr std::size_t deviceIdBytes = 32;

std::string toHex(std::span<const unsigned char> bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

/// Readable at the front. The hash keeps apart addresses that read alike, as each server must get its own device id.
std::string serviceFolderName(std::string_view serverUrl) {
    constexpr std::size_t readableLength = 48;
    constexpr std::size_t hashBytes = 8;
    while (serverUrl.ends_with('/')) serverUrl.remove_suffix(1);
    if (serverUrl.empty()) return "embedded";

    std::string readable = toLower(serverUrl.substr(serverUrl.find_last_of("/@") + 1).substr(0, readableLength));
    std::ranges::replace_if(
        readable, [](char c) { return (c < 'a' || c > 'z') && (c < '0' || c > '9'); }, '-');
    std::array<unsigned char, SHA256_DIGEST_LENGTH> hash{};
    SHA256(reinterpret_cast<const unsigned char*>(serverUrl.data()), serverUrl.size(), hash.data());
    return readable + "-" + toHex(std::span(hash).first(hashBytes));
}

bool isDeviceId(std::string_view text) {
    return text.size() == 2 * deviceIdBytes && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

/// The id as written, read past what an editor may have done to the file: a byte-order mark, blanks, capitals.
std::string readableDeviceId(std::string_view stored) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (stored.starts_with(byteOrderMark)) stored.remove_prefix(byteOrderMark.size());
    return toLower(trim(stored));
}

/// The lock must be a file; anything else in its place is set aside, as a damaged file would be.
std::unique_ptr<FileDescriptor> openLock(const fs::path& path) {
    const fs::path lock = path / "lock";
    std::error_code ignored;
    const auto status = fs::status(lock, ignored);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        const auto aside = setAsideFile(lock);
        logging::warning("{} is not a file; {}", lock.string(),
                         aside ? "kept as " + aside->filename().string() : aside.failure().message);
    }
    return std::make_unique<FileDescriptor>(lock, O_RDWR | O_CREAT);
}

Failure unwritable(const fs::path& path, std::error_code error) {
    return {fmt::format("cannot write to the data folder {}: {}", path.string(), error.message())};
}

} // namespace

fs::path DataFolder::defaultPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "pinvale";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/pinvale";
}

Result<std::unique_ptr<DataFolder>> DataFolder::open(const fs::path& path, std::string_view serverUrl) {
    const fs::path accountPath = path / "services" / serviceFolderName(serverUrl);
    std::error_code error;
    fs::create_directories(accountPath, error);
    if (error) return unwritable(path, error);
    for (const fs::path& folder : {path, accountPath}) {
        if (::access(folder.c_str(), W_OK) != 0) return unwritable(folder, {errno, std::generic_category()});
    }

    auto lock = openLock(path);
    if (!*lock) return unwritable(path, {errno, std::generic_category()});
    if (::flock(lock->number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        return Failure{
            fmt::format("another Pinvale is using the data folder {}; close it or pass --data-dir", path.string())};
    }

    std::unique_ptr<DataFolder> folder(new DataFolder(path, accountPath, std::move(lock)));
    if (auto failure = folder->loadDeviceId()) return *failure;
    return folder;
}

DataFolder::DataFolder(const fs::path& path, const fs::path& accountPath, std::unique_ptr<FileDescriptor> lock)
    : lock_(std::move(lock)),
      writer_(std::make_unique<FileWriter>()),
      shared_(path, *writer_),
      account_(accountPath, *writer_) {}

DataFolder::~DataFolder() = default;

void DataFolder::drain() {
    writer_->drain();
}

std::optional<Failure> DataFolder::loadDeviceId() {
    if (account_.exists(deviceIdFile)) {
        const auto stored = readFile(account_.pathOf(deviceIdFile));
        deviceId_ = stored ? readableDeviceId(*stored) : std::string();
        if (isDeviceId(deviceId_)) return std::nullopt;
        replacedDeviceId_ = account_.setAside(deviceIdFile, stored ? "not a device id" : stored.failure().message);
    }
    std::array<unsigned char, deviceIdBytes> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) return Failure{"the system has no random numbers for a device id"};
    deviceId_ = toHex(bytes);
    // Written before it is used: an account whose id never reached the disk would be lost.
    return replaceFile(account_.pathOf(deviceIdFile), deviceId_ + "\n");
}

} // namespace pinvale
