#pragma once

#include "backend/CatalogQueries.h"
#include "backend/PlayerFiles.h"
#include "backend/UGCLevel.h"
#include "backend/UGCSpeedrun.h"
#include "platform/Platform.h"

namespace pinvale {
struct LevelCollection;
}

namespace pinvale::BackEnd {

/// Creates and finds all shared content, and keeps the server clock. A list or record that an answer fills is passed
/// as a shared pointer, so it may be replaced meanwhile. Every action may be empty.
class UGCManager : public Manager {
public:
    static inline Ref<UGCManager> Instance;

    using OnItem = online::OnSuccess<online::Item>;
    using OnPage = online::OnSuccess<online::SearchPage>;
    using OnError = online::OnError;
    using Texts = std::vector<std::string>;

    // From the server settings.
    int DailyPostLimit = 5; ///< 0 or less is none.
    int SearchPageLenght = 20;
    int SearchItemsCount = 100;
    int WaitForModeration = 0; ///< The moderation status of new levels, if it is one.
    int ModerationTime = 0;    ///< Minutes that a new level stays out of the feeds.
    std::string UGCProperty1;
    std::string UGCProperty2;
    std::string UGCTag1;
    std::string UGCTag2;

    // The feed's filters; only the first narrows a search.
    bool featured = false; ///< Only levels with a prize.
    bool featuredAccount = false;
    int category = 0;

    bool development = false;    ///< Collections of any index are listed.
    std::string placeholderCode; ///< Stands in for a level of a newer content version.

    // Server clock

    /// Starts from the device's clock, runs with the frames, and is set whenever the service is asked.
    TimePoint backendTime;

    void getBackendTime(online::OnSuccess<TimePoint> onGetBackendTimeSuccess, OnError onGetBackendTimeError);

    /// Whether the player may publish another level today. The reason is "error" when that could not be found out,
    /// and empty when the limit is reached.
    void CreateUGCAllowed(Action onAllowed, OnText onNotAllowed);

    // Creating (UGCManager_create.cpp). A copy of a level keeps its first creator, changes the level's own display
    // properties in place, and carries `newCode` unless that is empty.

    void CreateDraftItem(const std::string& levelCode, bool publish, OnItem onCreateDraftItem,
                         OnError onCreateDraftItemError, const std::string& levelTitle, const std::string& levelObjects,
                         const std::string& hintCode);

    /// When the copy's running number cannot be found, the player is told and neither action runs.
    void CreateLevelWithPrize(std::shared_ptr<UGCLevel> level, int prize, const std::string& newCode,
                              OnItem onCreateDraftItem, OnError onCreateDraftItemError);
    void CreateDraftLevelOfTheDay(const UGCLevel& level, OnItem onCreateDraftItem, OnError onCreateDraftItemError);
    void CreateDraftCollectionLevel(UGCLevel& level, OnItem onCreateDraftItem, OnError onCreateDraftItemError,
                                    double levelIndex, double levelIndex2, double collectionIndex,
                                    const std::string& originalID, double prize, const std::string& newCode);
    /// A level for the rooms, with a time limit of `time` seconds.
    void PublishChallangeLevel(UGCLevel& level, OnItem onCreateDraftItem, OnError onCreateDraftItemError,
                               double levelIndex, const std::string& originalID, double time,
                               const std::string& newCode);
    /// Answers the level's copy for speedruns, making it if there is none. A failure is only shown.
    void GetSpeedrunLevel(std::shared_ptr<UGCLevel> level, OnItem OnGetSpeedrunLevel);

    void CreateDraftDailySpeedrunItem(const Texts& levelIDs, const std::string& thumbnail, const Texts& levelCredits,
                                      bool publish, OnItem onCreateDraftItem, OnError onCreateDraftItemError,
                                      const std::string& speedrunTitle, double version);
    void CreateDraftNormalSpeedrunItem(const Texts& levelIDs, const std::string& name, const std::string& thumbnail,
                                       int position, int leaderboardID, const Texts& levelCredits, bool publish,
                                       OnItem onCreateDraftItem, OnError onCreateDraftItemError, double version);

    void CreateCollection(bool publish, OnItem onCreateDraftItem, OnError onCreateDraftItemError,
                          const std::string& collectionTitle, double version, double startIndex, double endIndex,
                          double collectionIndex);
    /// Replaces an online collection's item by one that lists its present levels, and shows the outcome.
    void UpdateCollection(std::shared_ptr<LevelCollection> collection, double version);

    // Searching (UGCManager_search.cpp). Items without a description are passed over.

    /// Appends the levels to `levelList` page by page. An error ends the paging and keeps what has come.
    void SearchUGCItems(const LevelSearch& search, std::shared_ptr<UGCLevels> levelList, OnLevelPage onLevelListUpdated,
                        OnError onLevelListError);
    void SearchUGCItemByCode(const std::string& code, OnPage onSearchUGCItemByCode, OnError onSearchUGCItemByCodeError);
    void SearchCollectionLevels(double startIndex, double endIndex, online::OnSuccess<UGCLevels> onLevelListUpdated,
                                OnError onLevelListError);
    void SearchChallangeLevel(int index, OnPage OnSuccessAction, OnError OnErrorAction);

    // These four tell the player before their not-found action runs; the last says nothing of a failed request.

    void SearchCollections(Action onCollectionsFound, Action onCollectionsNotFound,
                           std::shared_ptr<std::vector<std::shared_ptr<LevelCollection>>> collections);
    void SearchSpeedrun(std::shared_ptr<UGCSpeedrun> ugcSpeedrun, Action onSpeedrunFound, Action onSpeedrunNotFound);
    void SearchNormalSpeedruns(std::shared_ptr<std::vector<std::shared_ptr<UGCSpeedrun>>> ugcSpeedruns,
                               Action onSpeedrunFound, Action onSpeedrunNotFound);
    void SearchLevelOfTheDay(std::shared_ptr<UGCLevel> ugcLevel, Action onLevelFound, Action onLevelNotFound);

    void onWake() override;
    void onFrame() override;

private:
    DisplayProperty newProperties(const std::string& title, double version) const;
    DisplayProperty speedrunProperties(const Texts& levelIDs, const std::string& title, const std::string& thumbnail,
                                       const Texts& levelCredits, double version) const;
    DisplayProperty collectionProperties(const std::string& title, double version, double startIndex, double endIndex,
                                         double collectionIndex) const;
    void create(const ItemKind& kind, const std::string& payload, const DisplayProperty& properties, OnItem onCreated,
                OnError onError, bool publish = true) const;

    SearchContext searchContext() const;
};

} // namespace pinvale::BackEnd
