#pragma once

#include "backend/UGCLevel.h"
#include "platform/Platform.h"

namespace pinvale {

/// What a curator can do with the level in view, in a feed or in a collection. The controls show for curators only,
/// and the service checks the right again. Each tool is one request, whose outcome the message box tells.
class CuratorTools : public Manager {
public:
    static inline Ref<CuratorTools> instance;

    static bool isCurator();

    Refs<Object> controls; ///< Shown while the player is a curator.
    Ref<Object> toolsMenu;

    void onFrame() override;

    // Moderation

    Ref<Object> levelModerationPopUp;
    Ref<Dropdown> levelModerationDropdown; ///< Approved, awaiting moderation, rejected.
    Ref<InputField> levelModerationReasonInput;

    void openModerationPopUp(const std::string& itemID);
    void setModerationStatus();
    void rejectCurrentLevel();
    void RejectUGCItem(const std::string& itemId);

    // Copies of a level. A replacement code that is left empty stands for the level's own.

    Ref<Object> addToCollectionPanel;
    Ref<InputField> levelIndexInputField, levelIndexInputField2, collectionIndexInputField, newCodeInputField;
    Ref<InputField> prizeInputField; ///< For a challenge level, its time limit.
    Ref<Object> addPrizePanel;
    Ref<InputField> prizeLevelInputField, prizeNewCodeInputField;

    void setLevelOfTheDay();
    void OpenAddToCollectionPanel();
    void publishCollectionLevel();
    void publishChallangeLevel();
    void OpenAddPrizePanel();
    void PublishPrizeLevel();

    // New collections

    Ref<Object> createCollectionPanel;
    Ref<InputField> collectionTitleInputField, startLevelIndexInputField, endLevelIndexInputField,
        CollectionIndexInputField;

    void openPublishCollectionPanel() { createCollectionPanel->show(); }
    void publishCollection();

    // Speedrun picks

    void addCurrentLevelToSpeedrun();
    void setSpeedrunThumbnail();

    // Looking around

    /// Puts an item's level code on the clipboard; does nothing if there is no such item.
    void getCodeFromID(const std::string& itemID);
    /// Makes the `Oldest` feed go on from the level in view.
    void setDate();

private:
    std::string sourceID() const;

    std::string levelModerationID;
    std::shared_ptr<BackEnd::UGCLevel> currentCollectionLevel; ///< The level that a panel was opened for.
};

} // namespace pinvale
