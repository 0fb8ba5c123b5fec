#pragma once

#include "platform/core/Result.h"
#include "platform/storage/Folder.h"

#include <memory>
#include <utility>

namespace pinvale {

class FileDescriptor;

/// Where the game keeps everything. One game holds it at a time; destruction finishes every write.
class DataFolder {
public:
    /// $XDG_DATA_HOME/pinvale, or ~/.local/share/pinvale.
    static std::filesystem::path defaultPath();

    /// Creates and locks the folder. `serverUrl` picks the subfolder of account(); empty means the embedded service.
    /// An address that adoptService() has met before leads to the subfolder of its service. A failure is one line,
    /// fit to show the user.
    static Result<std::unique_ptr<DataFolder>> open(const std::filesystem::path& path, std::string_view serverUrl = {});

    ~DataFolder();

    const std::filesystem::path& path() const { return shared_.path(); }

    /// What is the same for every service: the editor's lists, settings, analytics.
    Folder& shared() { return shared_; }

    /// What belongs to the player of one service: preferences, likes, solved and ownership records.
    Folder& account() { return account_; }

    /// 256 random bits in hex, made once for each service. It is the player's only credential: never log it.
    const std::string& deviceId() const { return deviceId_; }

    /// Where an unreadable device id was kept, when a new one, and with it a new account, had to be made in this
    /// start. Given once, so that the player is told once.
    std::optional<std::filesystem::path> takeReplacedDeviceId() { return std::exchange(replacedDeviceId_, {}); }
    bool hasReplacedDeviceId() const { return replacedDeviceId_.has_value(); }

    /// What stood where a folder of the game belongs, was not a folder and was set aside in this start, and where it
    /// was kept. The device id was in that folder, so the account is a new one. Given once, as the other.
    std::optional<std::pair<std::filesystem::path, std::filesystem::path>> takeReplacedFolder() {
        return std::exchange(replacedFolder_, {});
    }

    enum class Adoption {
        Kept,    ///< account() was that service's already, or the id is not one.
        Moved,   ///< account() is now named after the service, and the address leads to it.
        Switched ///< Another address of that service was met first: deviceId() is now its, for the account to be
                 ///< signed in to again. This start's files go on to a folder set aside; the next start uses its.
    };

    /// Keys account() by the service's own identity, which a server tells at sign-in, so that the player has the
    /// same account under any address of it. Nothing for the embedded service, which has a folder of its own.
    Adoption adoptService(std::string_view serviceId);

    /// Returns when every write so far is on disk.
    void drain();

private:
    DataFolder(const std::filesystem::path& path, const std::filesystem::path& accountPath, std::string addressName,
               std::unique_ptr<FileDescriptor> lock);

    Adoption moveAccountTo(const std::filesystem::path& home, const std::string& serviceId);
    Adoption switchToAccountIn(const std::filesystem::path& home, const std::string& serviceId);
    void pointAddressAt(const std::string& serviceId);

    std::optional<Failure> loadDeviceId();

    std::unique_ptr<FileDescriptor> lock_; ///< Declared before the writer, so held until the last write is done.
    std::unique_ptr<FileWriter> writer_;
    Folder shared_;
    Folder account_;
    std::string deviceId_;
    std::optional<std::filesystem::path> replacedDeviceId_;
    std::optional<std::pair<std::filesystem::path, std::filesystem::path>> replacedFolder_;
    std::string addressName_; ///< Of the server's address under services/; empty for the embedded service.
    std::string serviceId_;   ///< Of the service whose folder account() is; empty while none is known.
};

} // namespace pinvale
