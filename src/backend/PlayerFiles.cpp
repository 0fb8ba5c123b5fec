/*
 * Finds a file to download by listing the entity's files and looking up the name, and stores one
 * in three steps: get an address, send the content, finalize. Each step reads the upload from the
 * front of `uploads_`, so an entry must stay there until endUpload takes it out on success or
 * failure. The callbacks hold `this`, so the object must outlive its requests.
 */
#include "backend/PlayerFiles.h"

#include "platform/scene/Event.h"
#include "platform/services/OnlineService.h"

namespace pinvale::BackEnd {
namespace {

constexpr int maxRestarts = 3;

} // namespace

online::OnError reportTo(OnText onError) {
    return [onError = std::move(onError)](const online::Error& error) { callIfSet(onError, error.report); };
}

void PlayerFiles::LoadFile(const std::string& fileName, OnText onGetFileData, OnText onGetFileDataError) {
    LoadFile(player, fileName, std::move(onGetFileData), std::move(onGetFileDataError));
}

void PlayerFiles::LoadFile(const online::EntityKey& entityKey, const std::string& fileName, OnText onGetFileData,
                           OnText onGetFileDataError) {
    const auto download = [=, this](const std::vector<online::FileInfo>& files) {
        const auto file = std::ranges::find(files, fileName, &online::FileInfo::name);
        if (file == files.end()) return callIfSet(onGetFileDataError, missingFile);
        service_.downloadFile(file->downloadAddress, onGetFileData, reportTo(onGetFileDataError));
    };
    service_.listFiles(entityKey, download, reportTo(onGetFileDataError));
}

void PlayerFiles::UploadFile(std::string fileName, std::string fileData, OnText onUploadFileData,
                             OnText onUploadFileDataError) {
    uploads_.push_back(
        {std::move(fileName), std::move(fileData), std::move(onUploadFileData), std::move(onUploadFileDataError)});
    // A size of 1 means that nothing was under way. Otherwise endUpload starts this entry when its
    // turn comes.
    if (uploads_.size() == 1) startUpload();
}

void PlayerFiles::startUpload() {
    const auto onRefused = [this](const online::Error& error) {
        const bool blockedByLeftover = error.code == online::ErrorCode::FileOperationPending;
        // An operation still pending for this file is aborted and the start is tried again. With
        // `restarts` at 0, 1 and 2 that happens; at 3 the refusal is reported, so one upload is
        // started at most four times.
        if (blockedByLeftover && uploads_.front().restarts < maxRestarts) return restartUpload();
        failUpload()(error);
    };
    service_.startUpload(
        player, uploads_.front().fileName, [this](const std::string& address) { sendContent(address); }, onRefused);
}

void PlayerFiles::restartUpload() {
    ++uploads_.front().restarts;
    service_.abortUpload(
        player, uploads_.front().fileName, [this] { startUpload(); }, failUpload());
}

void PlayerFiles::sendContent(const std::string& address) {
    service_.uploadFile(
        address, uploads_.front().fileData, [this] { finalizeUpload(); }, failUpload());
}

void PlayerFiles::finalizeUpload() {
    const auto onStored = [this] {
        // The entry is taken out first and its callback run from the local copy, because the front
        // of the queue may by now be the next upload.
        const Upload upload = endUpload();
        callIfSet(upload.onSuccess, upload.fileName + " Data File Updated Successfully");
    };
    service_.finalizeUpload(player, uploads_.front().fileName, onStored, failUpload());
}

online::OnError PlayerFiles::failUpload() {
    return [this](const online::Error& error) { callIfSet(endUpload().onError, error.report); };
}

// The next upload starts before the caller hears of this one, so a callback that throws cannot stall the queue.
PlayerFiles::Upload PlayerFiles::endUpload() {
    // Moved out before pop_front destroys the element, since the caller still needs its callbacks
    // and file name.
    Upload ended = std::move(uploads_.front());
    uploads_.pop_front();
    if (!uploads_.empty()) startUpload();
    return ended;
}

} // namespace pinvale::BackEnd
