#pragma once

#include <deque>

#include "platform/services/OnlineTypes.h"

namespace pinvale::online {
class OnlineService;
}

namespace pinvale::BackEnd {

using OnText = std::function<void(const std::string&)>;

/// An error callback that hands the error's report to `onError`, which may be empty.
online::OnError reportTo(OnText onError);

/// The named text files that the service keeps for each player. Every action may be empty.
class PlayerFiles {
public:
    /// The error text for a file that does not exist, whatever its name.
    static constexpr const char* missingFile = "There is not any Likes Data!";

    explicit PlayerFiles(online::OnlineService& service) : service_(service) {}
    PlayerFiles(const PlayerFiles&) = delete;

    online::EntityKey player; ///< Whose files are meant; set by the sign-in.

    void LoadFile(const std::string& fileName, OnText onGetFileData, OnText onGetFileDataError);
    void LoadFile(const online::EntityKey& entityKey, const std::string& fileName, OnText onGetFileData,
                  OnText onGetFileDataError);

    /// Uploads run one at a time in call order, so an older text never lands last.
    void UploadFile(std::string fileName, std::string fileData, OnText onUploadFileData, OnText onUploadFileDataError);

private:
    struct Upload {
        std::string fileName;
        std::string fileData;
        OnText onSuccess;
        OnText onError;
        int restarts = 0;
    };

    void startUpload();
    void restartUpload();
    void sendContent(const std::string& address);
    void finalizeUpload();
    online::OnError failUpload();
    Upload endUpload();

    online::OnlineService& service_;
    std::deque<Upload> uploads_; ///< The first is under way.
};

} // namespace pinvale::BackEnd
