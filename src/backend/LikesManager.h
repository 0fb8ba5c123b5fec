#pragma once

#include "backend/LikesFileData.h"
#include "backend/PlayerFiles.h"
#include "backend/UGCLevel.h"
#include "platform/Platform.h"

namespace pinvale::BackEnd {

/// The player's likes. A like is a review of the level's item; the device also lists them to mark liked levels, and
/// the service lists the newest for other players to browse.
class LikesManager : public Manager {
public:
    static inline Ref<LikesManager> instance;

    using Likes = std::vector<LikesFileData>;

    // From the server settings.
    int MaxLikesPerPlayer = 100; ///< In the service's file.
    int MaxLikesLocalData = 1000;
    int GetItemsChunk = 50;      ///< Liked levels fetched by one request.
    int UpdateLikesDataRate = 1; ///< New likes gathered before an upload.

    // Newest first.
    Likes LikesDataLocal;
    Likes LikesDataBackEnd;

    /// Sends the review and records nothing: call AddLikeData when it has succeeded.
    void LikeItem(const LikesFileData& lfd, online::OnSuccess<LikesFileData> onLikeItem, OnText onLikeItemError);
    void AddLikeData(const LikesFileData& lfd);

    /// Merges the service's file into both lists. Until that has succeeded, nothing is uploaded.
    void LoadLikes();

    /// Starts looking for the level among the local likes, one a frame, and sets its `isLiked` on finding it.
    void LevelIsLiked(std::shared_ptr<UGCLevel> level);

    /// Appends the levels that the named player liked to `levelList`, page by page.
    void LoadOtherPlayerLikes(std::shared_ptr<UGCLevels> levelList, const std::string& displayName,
                              OnLevelPage onGetItems, OnText onGetItemsError);

    void onStart() override;

private:
    struct Paging;

    void keepLocally(const Likes& likes);
    void onMerged();
    void upload();
    Sequence SyncLikesData();
    Sequence searchLikes(std::shared_ptr<UGCLevel> level);
    void GetItems(std::shared_ptr<const Paging> paging, std::size_t start);

    int likesSinceUpload_ = 0;
    bool merged_ = false;
    bool uploadDue_ = false;
};

} // namespace pinvale::BackEnd
