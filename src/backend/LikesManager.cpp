/*
 * Keeps a local list of likes, saved in the account folder, and a copy of the service's list, and
 * brings the two together. onStart fills the first and LoadLikes merges in what the service
 * stores. Until that merge, `merged_` holds uploads back and `uploadDue_` remembers that one is
 * wanted. AddLikeData saves a new like locally at once but uploads only when enough have gathered.
 * A separate path pages through another player's stored likes.
 */
#include "backend/LikesManager.h"

#include "backend/BackEndManager.h"
#include "backend/JsonForms.h"
#include "platform/storage/DataFolder.h"

namespace pinvale::BackEnd {
namespace {

using Likes = LikesManager::Likes;

constexpr const char* localFile = "/likesFileData.json";
constexpr const char* backEndFile = "likesFileData";
constexpr int likeRating = 1;

bool holds(const Likes& likes, const std::string& itemID) {
    return std::ranges::find(likes, itemID, &LikesFileData::itemID) != likes.end();
}

/// `likes`, then those of `more` that are of other levels.
Likes joined(Likes likes, const Likes& more) {
    for (const LikesFileData& like : more) {
        // Checking against the growing result also drops repeats within `more`. When both lists
        // have a level, the entry already in `likes` stays.
        if (!holds(likes, like.itemID)) likes.push_back(like);
    }
    return likes;
}

// Latest first; equal dates keep their order. A negative count is taken as 0 and gives an empty
// list.
Likes newest(Likes likes, int count) {
    std::ranges::stable_sort(likes, std::greater(), &LikesFileData::likeDate);
    likes.resize(std::min<std::size_t>(likes.size(), std::max(count, 0)));
    return likes;
}

} // namespace

// Shared by the callbacks of successive requests, which keep it alive; only the start index
// changes from chunk to chunk.
struct LikesManager::Paging {
    std::shared_ptr<UGCLevels> levelList;
    Likes likes;
    OnLevelPage onPage;
    OnText onError;
};

void LikesManager::onStart() {
    Folder& folder = dataFolder().account();
    const auto text = folder.read(localFile);
    if (!text) return;
    if (const auto likes = fromJson<Likes>(*text)) {
        LikesDataLocal = *likes;
    } else {
        folder.setAside(localFile, likes.failure().message);
    }
}

void LikesManager::LikeItem(const LikesFileData& lfd, online::OnSuccess<LikesFileData> onLikeItem,
                            OnText onLikeItemError) {
    BackEndManager::instance->ReviewItem(
        lfd.itemID, likeRating, [lfd, onLikeItem] { callIfSet(onLikeItem, lfd); },
        reportTo(std::move(onLikeItemError)));
}

void LikesManager::AddLikeData(const LikesFileData& lfd) {
    // Liking the same level again is neither saved nor counted.
    if (!holds(LikesDataLocal, lfd.itemID)) {
        keepLocally({lfd});
        ++likesSinceUpload_;
    }
    // With a rate of 5, four new likes only raise the count and the fifth uploads. The count is
    // reset when the upload succeeds, not here, so after a failure the next new like tries again.
    if (likesSinceUpload_ < UpdateLikesDataRate || holds(LikesDataBackEnd, lfd.itemID)) return;
    LikesDataBackEnd.push_back(lfd);
    upload();
}

void LikesManager::keepLocally(const Likes& likes) {
    LikesDataLocal = newest(joined(LikesDataLocal, likes), MaxLikesLocalData);
    dataFolder().account().write(localFile, toJson(LikesDataLocal));
}

void LikesManager::LoadLikes() {
    if (BackEndManager::instance->playerAccountNewlyCreated) return onMerged();

    const auto onText = [this](const std::string& text) {
        if (const auto stored = fromJson<Likes>(text)) {
            // Likes may have been added before this answer came; joining keeps them beside the
            // stored ones.
            LikesDataBackEnd = joined(*stored, LikesDataBackEnd);
            keepLocally(*stored);
        }
        onMerged();
    };
    BackEndManager::instance->files.LoadFile(backEndFile, onText, [this](const std::string& error) {
        // Only a missing file counts as merged. After another error `merged_` stays as it was, so
        // a stored list that could not be read is not overwritten by an upload.
        if (error == PlayerFiles::missingFile) onMerged();
    });
}

void LikesManager::onMerged() {
    merged_ = true;
    if (uploadDue_) upload();
}

// Before the merge this only notes the wish, and onMerged calls it again. Uploading earlier would
// replace the stored list with one that lacks its likes.
void LikesManager::upload() {
    uploadDue_ = !merged_;
    if (merged_) run(SyncLikesData());
}

// Takes the newest local likes into the service's list, one a frame, and uploads it.
Sequence LikesManager::SyncLikesData() {
    // A copy, because LikesDataLocal may be reassigned while the loop waits between frames.
    const Likes snapshot = newest(LikesDataLocal, MaxLikesPerPlayer);
    for (const LikesFileData& like : snapshot) {
        if (!holds(LikesDataBackEnd, like.itemID)) LikesDataBackEnd.push_back(like);
        co_await nextFrame();
    }
    LikesDataBackEnd = newest(LikesDataBackEnd, MaxLikesPerPlayer);
    BackEndManager::instance->files.UploadFile(backEndFile, toJson(LikesDataBackEnd),
                                               [this](const std::string&) { likesSinceUpload_ = 0; }, {});
}

// The answer arrives later: a match at index 30 is found after 30 waits. Without a match, isLiked
// is left alone.
void LikesManager::LevelIsLiked(std::shared_ptr<UGCLevel> level) {
    run(searchLikes(std::move(level)));
}

// By index, as the list may change between frames.
Sequence LikesManager::searchLikes(std::shared_ptr<UGCLevel> level) {
    for (std::size_t i = 0; i < LikesDataLocal.size(); ++i) {
        if (LikesDataLocal[i].itemID == level->itemID) {
            level->isLiked = true;
            co_return;
        }
        co_await nextFrame();
    }
}

void LikesManager::LoadOtherPlayerLikes(std::shared_ptr<UGCLevels> levelList, const std::string& displayName,
                                        OnLevelPage onGetItems, OnText onGetItemsError) {
    if (displayName.empty()) return callIfSet(onGetItemsError, "Display Name is Empty!");

    // The steps run in a chain: display name to account, account to file, file to items. A failure
    // in one of them ends the chain through onGetItemsError.
    const auto onText = [=, this](const std::string& text) {
        const auto likes = fromJson<Likes>(text);
        if (!likes) return callIfSet(onGetItemsError, likes.failure().message);
        if (likes->empty()) return callIfSet(onGetItemsError, "no items");
        GetItems(std::make_shared<Paging>(Paging{levelList, *likes, onGetItems, onGetItemsError}), 0);
    };
    const auto onAccount = [onText, onGetItemsError](const online::Account& account) {
        BackEndManager::instance->files.LoadFile(account.entity, backEndFile, onText, onGetItemsError);
    };
    BackEndManager::instance->GetUserInfo(displayName, onAccount, reportTo(onGetItemsError));
}

void LikesManager::GetItems(std::shared_ptr<const Paging> paging, std::size_t start) {
    // A chunk of no items asks for nothing, and the paging ends.
    if (GetItemsChunk <= 0) return callIfSet(paging->onPage, UGCLevels(), true);
    // With 25 likes and a chunk of 10, the ranges are 0 to 10, 10 to 20 and 20 to 25, with `end`
    // excluded. The third is the last chunk.
    const std::size_t end = std::min(paging->likes.size(), start + static_cast<std::size_t>(GetItemsChunk));
    const bool lastChunk = end == paging->likes.size();
    std::vector<std::string> itemIDs;
    for (std::size_t i = start; i < end; ++i) itemIDs.push_back(paging->likes[i].itemID);

    const auto onItems = [=, this](const std::vector<online::Item>& items) {
        const UGCLevels page = levelsOf(items);
        // levelList gathers the pages, while onPage receives just the new one.
        paging->levelList->insert(paging->levelList->end(), page.begin(), page.end());
        const bool finished = lastChunk || items.empty();
        callIfSet(paging->onPage, page, finished);
        if (!finished) GetItems(paging, end);
    };
    BackEndManager::instance->GetItems(itemIDs, onItems, [=, this](const online::Error& error) {
        // A failed chunk is passed over and the next one requested. If the last chunk fails,
        // onError runs instead of a final onPage, even when earlier pages have arrived.
        if (lastChunk) return callIfSet(paging->onError, error.report);
        GetItems(paging, end);
    });
}

} // namespace pinvale::BackEnd
