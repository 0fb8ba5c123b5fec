/*
 * Builds the items for levels, speedruns and collections and sends them to the service. Each
 * public method fills a set of display properties, picks an item kind and passes both to `create`,
 * which makes the item and hands it to `BackEndManager`. New content starts from `newProperties`,
 * while most copies go through `markAsCopy`, which edits the level it is given. The numbered prize
 * copy and the speedrun copy need a search first, so their work goes on in its callback. Updating
 * a collection creates a new item and then deletes the old one.
 */
#include "backend/BackEndManager.h"
#include "backend/UGCManager.h"
#include "levelcode/levelCreator.h"
#include "platform/core/Strings.h"
#include "shell/UIManager.h"
#include "userlevels/LevelCollection.h"

namespace pinvale::BackEnd {
namespace {

void tell(const std::string& message, MessageColor color) {
    UIManager::instance->showMessage(message, color, true);
}

void showFailure(const online::Error& error) {
    tell(error.message, ErrorMessage);
}

/// Turns the level's own properties into those of a copy.
DisplayProperty& markAsCopy(UGCLevel& level, const std::string& newCode, const std::string& originalID, double category,
                            double prize) {
    DisplayProperty& properties = level.displayProperty;
    // An empty `newCode` keeps the level's own code. Creator, title and version are left alone, so
    // the copy still names its first creator.
    properties.levelCode = newCode.empty() ? level.code : newCode;
    // On a copy this field holds the original's item id, which `UpdateCollection` later reads to
    // list the levels.
    properties.levelObjects = originalID;
    properties.category = category;
    properties.prize = prize;
    // The reference is to the level's own properties, so what a caller sets through it also stays
    // in the level, even if the creation then fails.
    return properties;
}

std::optional<online::ModerationStatus> moderationStatus(int setting) {
    using enum online::ModerationStatus;
    for (const auto status : {Awaiting, Approved, Rejected}) {
        if (setting == static_cast<int>(status)) return status;
    }
    // A setting that matches none of the three gives no status, and the item is sent without one.
    return std::nullopt;
}

} // namespace

void UGCManager::create(const ItemKind& kind, const std::string& payload, const DisplayProperty& properties,
                        OnItem onCreated, OnError onError, bool publish) const {
    online::NewItem item;
    item.contentType = kind.contentType;
    // The title belongs to the kind. What the player typed travels in
    // `displayProperties.levelTitle`.
    item.title[online::neutralLanguage] = kind.title;
    // The payload must be under the neutral language, since `hasPayload` and `UGCLevel::fromItem`
    // look for it there and pass over an item without it.
    item.description[online::neutralLanguage] = payload;
    item.displayProperties = properties;
    // The server's setting applies to moderated kinds alone; other items carry no status from
    // here.
    if (kind.moderated) item.moderation = moderationStatus(WaitForModeration);
    BackEndManager::instance->DoCreateDraftItem(std::move(item), std::move(onCreated), std::move(onError), publish);
}

DisplayProperty UGCManager::newProperties(const std::string& title, double version) const {
    DisplayProperty properties;
    // A player without a display name is published with an empty one; the account id still tells
    // who it was.
    properties.creatorDisplayName = BackEndManager::instance->playerTitleDisplayName.value_or("");
    properties.creatorAccountID = BackEndManager::instance->playerAccountID;
    properties.propertyOne = UGCProperty1;
    properties.propertyTwo = UGCProperty2;
    properties.levelTitle = title;
    properties.version = version;
    return properties;
}

// Levels

void UGCManager::CreateDraftItem(const std::string& levelCode, bool publish, OnItem onCreateDraftItem,
                                 OnError onCreateDraftItemError, const std::string& levelTitle,
                                 const std::string& levelObjects, const std::string& hintCode) {
    DisplayProperty properties = newProperties(levelTitle, levelCreator::version);
    // The code goes out twice, here in the properties and below as the item's payload.
    properties.levelCode = levelCode;
    properties.levelObjects = levelObjects;
    properties.hintCode = hintCode;
    create(itemKind::playerLevel, levelCode, properties, onCreateDraftItem, onCreateDraftItemError, publish);
}

void UGCManager::CreateLevelWithPrize(std::shared_ptr<UGCLevel> level, int prize, const std::string& newCode,
                                      OnItem onCreateDraftItem, OnError onCreateDraftItemError) {
    const auto createNext = [=, this](const online::SearchPage& page) {
        // The running number comes from an existing copy, so without one there is nothing to count
        // from and no item is made.
        if (page.items.empty()) return tell("no last levels found", ErrorMessage);
        // `category` carries the running number: if the found copy has 41, this one gets 42.
        const double number = page.items.front().displayProperties.category + 1;
        // The level is changed here, after the answer, so a failed search leaves it untouched. The
        // captured pointer keeps it alive until then.
        const DisplayProperty& copy = markAsCopy(*level, newCode, level->itemID, number, prize);
        create(itemKind::playerLevel, copy.levelCode, copy, onCreateDraftItem, onCreateDraftItemError);
    };
    BackEndManager::instance->SearchItems(query::highestPrizeCopy(), createNext, [](const online::Error&) {
        tell("error while searching last level", ErrorMessage);
    });
}

void UGCManager::CreateDraftLevelOfTheDay(const UGCLevel& level, OnItem onCreateDraftItem,
                                          OnError onCreateDraftItemError) {
    // The properties go out as they stand, without `markAsCopy`, so the caller's level is not
    // changed and any prize or category must already be set in it.
    create(itemKind::levelOfTheDay, level.code, level.displayProperty, onCreateDraftItem, onCreateDraftItemError);
}

void UGCManager::CreateDraftCollectionLevel(UGCLevel& level, OnItem onCreateDraftItem, OnError onCreateDraftItemError,
                                            double levelIndex, double levelIndex2, double collectionIndex,
                                            const std::string& originalID, double prize, const std::string& newCode) {
    // `category` takes the level's index here, not a running number as in `CreateLevelWithPrize`.
    // The payload below is read from the copy so that it matches the code chosen there.
    DisplayProperty& copy = markAsCopy(level, newCode, originalID, levelIndex, prize);
    copy.category2 = levelIndex2;
    copy.categoryIndex = collectionIndex;
    create(itemKind::collectionLevel, copy.levelCode, copy, onCreateDraftItem, onCreateDraftItemError);
}

void UGCManager::PublishChallangeLevel(UGCLevel& level, OnItem onCreateDraftItem, OnError onCreateDraftItemError,
                                       double levelIndex, const std::string& originalID, double time,
                                       const std::string& newCode) {
    // A room level has its time limit in the `prize` field, so 90 there means 90 seconds and not
    // coins.
    DisplayProperty& copy = markAsCopy(level, newCode, originalID, levelIndex, time);
    // The level's properties are reused and may still hold the indexes of a collection copy, so
    // both are cleared.
    copy.category2 = copy.categoryIndex = 0;
    create(itemKind::roomLevel, copy.levelCode, copy, onCreateDraftItem, onCreateDraftItemError);
}

void UGCManager::GetSpeedrunLevel(std::shared_ptr<UGCLevel> level, OnItem OnGetSpeedrunLevel) {
    const auto onCreated = [OnGetSpeedrunLevel](const online::Item& item) {
        // The caller gets the item before the message is shown. A copy that already existed is
        // answered without a message.
        callIfSet(OnGetSpeedrunLevel, item);
        tell("added!", SuccessMessage);
    };
    const auto findOrCreate = [=, this](const online::SearchPage& page) {
        // A found item without a payload could not be turned into a level, so it is skipped and a
        // new copy is made if no other fits.
        const auto found = std::ranges::find_if(page.items, hasPayload);
        if (found != page.items.end()) return callIfSet(OnGetSpeedrunLevel, *found);
        // The empty new code keeps the level's own, the one the search asked for. The level's
        // index, prize and original id are overwritten by this call.
        CreateDraftCollectionLevel(*level, onCreated, showFailure, speedrunCopyCategory, 0, 0, level->itemID, 0, "");
    };
    BackEndManager::instance->SearchItems(query::speedrunCopy(level->code), findOrCreate, showFailure);
}

// Speedruns

DisplayProperty UGCManager::speedrunProperties(const Texts& levelIDs, const std::string& title,
                                               const std::string& thumbnail, const Texts& levelCredits,
                                               double version) const {
    DisplayProperty properties = newProperties(title, version);
    // A speedrun reuses the fields of a level: ids "a" and "b" become "a b" in `levelCode`,
    // credits "x" and "y" become "x*y" in `levelObjects`, and the thumbnail takes the place of the
    // hint.
    properties.levelCode = join(levelIDs, " ");
    properties.levelObjects = join(levelCredits, "*");
    properties.hintCode = thumbnail;
    return properties;
}

void UGCManager::CreateDraftDailySpeedrunItem(const Texts& levelIDs, const std::string& thumbnail,
                                              const Texts& levelCredits, bool publish, OnItem onCreateDraftItem,
                                              OnError onCreateDraftItemError, const std::string& speedrunTitle,
                                              double version) {
    const DisplayProperty run = speedrunProperties(levelIDs, speedrunTitle, thumbnail, levelCredits, version);
    // The joined ids are the payload too, so the run can be read from the description as well as
    // from the properties.
    create(itemKind::dailySpeedrun, run.levelCode, run, onCreateDraftItem, onCreateDraftItemError, publish);
}

void UGCManager::CreateDraftNormalSpeedrunItem(const Texts& levelIDs, const std::string& name,
                                               const std::string& thumbnail, int position, int leaderboardID,
                                               const Texts& levelCredits, bool publish, OnItem onCreateDraftItem,
                                               OnError onCreateDraftItemError, double version) {
    DisplayProperty run = speedrunProperties(levelIDs, name, thumbnail, levelCredits, version);
    // Set after the shared part, which leaves both fields alone: the place in the list goes to
    // `categoryIndex`, the leaderboard to `category`.
    run.categoryIndex = position;
    run.category = leaderboardID;
    create(itemKind::speedrun, run.levelCode, run, onCreateDraftItem, onCreateDraftItemError, publish);
}

// Collections

DisplayProperty UGCManager::collectionProperties(const std::string& title, double version, double startIndex,
                                                 double endIndex, double collectionIndex) const {
    DisplayProperty properties = newProperties(title, version);
    // The two categories hold the range of level indexes that the collection covers.
    properties.category = startIndex;
    properties.category2 = endIndex;
    properties.categoryIndex = collectionIndex;
    return properties;
}

void UGCManager::CreateCollection(bool publish, OnItem onCreateDraftItem, OnError onCreateDraftItemError,
                                  const std::string& collectionTitle, double version, double startIndex,
                                  double endIndex, double collectionIndex) {
    // The payload of a fresh collection is just its title. The list of levels replaces it when
    // `UpdateCollection` runs.
    create(itemKind::collection, collectionTitle,
           collectionProperties(collectionTitle, version, startIndex, endIndex, collectionIndex), onCreateDraftItem,
           onCreateDraftItemError, publish);
}

void UGCManager::UpdateCollection(std::shared_ptr<LevelCollection> collection, double version) {
    // A collection without an item id has no item to replace, so nothing is sent or shown.
    if (collection->itemID.empty()) return;

    Texts levelIds;
    std::int64_t totalPrize = 0;
    for (const auto& level : collection->levels) {
        levelIds.push_back(level->displayProperty.levelObjects);
        // Each prize is cut to a whole number before adding, so 10.9 and 10.9 give 20 and not 21.
        totalPrize += truncateToInt(level->displayProperty.prize);
    }
    // Two levels copied from A and B with prizes 50 and 20 give "A,B|70|", followed by the
    // difficulty, another bar and the category. An empty collection starts with a bar and a total
    // of 0.
    const auto description =
        fmt::format("{0}|{1}|{2}|{3}", join(levelIds, ","), totalPrize, collection->difficulty, collection->category);
    const auto summary = fmt::format("Collection Updated {}levels, prize: {}", levelIds.size(), totalPrize);

    DisplayProperty properties = collectionProperties(collection->name, version, collection->startIndex,
                                                      collection->endIndex, collection->collectionIndex);
    // The placeholder merely stands in on this device, so it is not published as the collection's
    // thumbnail.
    if (collection->thumbnailCode != placeholderCode) properties.levelObjects = collection->thumbnailCode;

    const auto replaceOldItem = [collection, summary](const online::Item& created) {
        // The old item is deleted once the new one exists, so a failed creation leaves the
        // collection as it was. The id is exchanged before the deletion; if that fails, the
        // collection already points to the new item and the error is shown instead of the summary.
        const std::string oldID = std::exchange(collection->itemID, created.id);
        BackEndManager::instance->DeleteItem(
            oldID, [summary] { tell(summary, InfoMessage); }, showFailure);
    };
    create(itemKind::collection, description, properties, replaceOldItem, showFailure);
}

} // namespace pinvale::BackEnd
