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
    setAsideUnlessFile(lock);
    return std::make_unique<FileDescriptor>(lock, O_RDWR | O_CREAT);
}

bool isServiceId(std::string_view text) {
    constexpr std::size_t serviceIdDigits = 32;
    return text.size() == serviceIdDigits && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

/// The folder that an address leads to: its own, or through a link the folder of its service.
fs::path accountFolder(const fs::path& services, const std::string& addressName) {
    const fs::path address = services / addressName;
    std::error_code error;
    if (!fs::is_symlink(address, error)) return address;
    const fs::path target = services / fs::read_symlink(address, error).filename();
    if (!error && fs::is_directory(target, error)) return target;
    fs::remove(address, error); // A link to nothing: the address starts afresh.
    return address;
}

/// NAME.earlier, or NAME.earlier.2 and so on when that is taken.
fs::path earlierName(const fs::path& path) {
    std::error_code ignored;
    fs::path earlier = path.string() + ".earlier";
    for (int copy = 2; fs::exists(fs::symlink_status(earlier, ignored)); ++copy) {
        earlier = fmt::format("{}.earlier.{}", path.string(), copy);
    }
    return earlier;
}

/// Whatever stands where the folders of services belong and is not a folder (a file, a link that leads nowhere or round
/// in a loop) is set aside, so that the folders can be made. Gives the first item set aside and where it went.
std::optional<std::pair<fs::path, fs::path>> setAsideNonFolders(const fs::path& services, const fs::path& account) {
    std::optional<std::pair<fs::path, fs::path>> first;
    for (const fs::path& folder : {services, account}) {
        std::error_code ignored;
        if (!fs::exists(fs::symlink_status(folder, ignored)) || fs::is_directory(folder, ignored)) continue;
        const auto aside = setAsideFile(folder);
        logging::warning("{} is not a folder; {}", folder.string(),
                         aside ? "kept as " + aside->filename().string() : aside.failure().message);
        if (aside && !first) first = {folder, *aside};
    }
    return first;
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
    const std::string addressName = serviceFolderName(serverUrl);
    const fs::path accountPath = accountFolder(path / "services", addressName);
    auto setAside = setAsideNonFolders(path / "services", accountPath);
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

    std::unique_ptr<DataFolder> folder(
        new DataFolder(path, accountPath, serverUrl.empty() ? "" : addressName, std::move(lock)));
    folder->replacedFolder_ = std::move(setAside);
    if (auto failure = folder->loadDeviceId()) return *failure;
    return folder;
}

DataFolder::DataFolder(const fs::path& path, const fs::path& accountPath, std::string addressName,
                       std::unique_ptr<FileDescriptor> lock)
    : lock_(std::move(lock)),
      writer_(std::make_unique<FileWriter>()),
      shared_(path, *writer_),
      account_(accountPath, *writer_),
      addressName_(std::move(addressName)) {
    if (isServiceId(accountPath.filename().string())) serviceId_ = accountPath.filename().string();
}

DataFolder::~DataFolder() = default;

DataFolder::Adoption DataFolder::adoptService(std::string_view serviceId) {
    if (addressName_.empty() || !isServiceId(serviceId) || serviceId == serviceId_) return Adoption::Kept;
    const std::string id(serviceId);
    const fs::path home = path() / "services" / id;
    writer_->drain();
    std::error_code ignored;
    return fs::exists(home, ignored) ? switchToAccountIn(home, id) : moveAccountTo(home, id);
}

DataFolder::Adoption DataFolder::moveAccountTo(const fs::path& home, const std::string& serviceId) {
    std::error_code error;
    if (account_.path() == path() / "services" / addressName_) {
        fs::rename(account_.path(), home, error);
    } else {
        // The folder of another service that was found at this address: it stays that service's.
        fs::copy(account_.path(), home, fs::copy_options::recursive, error);
    }
    if (error) {
        logging::warning("cannot move {} to {}: {}", account_.path().string(), home.string(), error.message());
        return Adoption::Kept;
    }
    account_.moveTo(home);
    serviceId_ = serviceId;
    pointAddressAt(serviceId);
    return Adoption::Moved;
}

DataFolder::Adoption DataFolder::switchToAccountIn(const fs::path& home, const std::string& serviceId) {
    const auto stored = readFile(home / deviceIdFile);
    const std::string homeDeviceId = stored ? readableDeviceId(*stored) : std::string();
    if (!isDeviceId(homeDeviceId)) return Adoption::Kept;

    const fs::path address = path() / "services" / addressName_;
    if (account_.path() == address) {
        const fs::path earlier = earlierName(address);
        std::error_code error;
        fs::rename(address, earlier, error);
        if (error) return Adoption::Kept;
        account_.moveTo(earlier);
        logging::warning("{} is a new address of the service in {}; this start's files are kept in {}", addressName_,
                         home.string(), earlier.string());
    }
    pointAddressAt(serviceId);
    serviceId_ = serviceId;
    deviceId_ = homeDeviceId;
    return Adoption::Switched;
}

void DataFolder::pointAddressAt(const std::string& serviceId) {
    const fs::path address = path() / "services" / addressName_;
    std::error_code error;
    if (fs::is_symlink(address, error)) fs::remove(address, error);
    fs::create_directory_symlink(serviceId, address, error);
    if (error) logging::warning("cannot link {} to {}: {}", address.string(), serviceId, error.message());
}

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
