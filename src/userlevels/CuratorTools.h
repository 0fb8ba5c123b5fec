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

    void onStart() override;
    void onFrame() override;

    // The menu's tools, each of which acts on the level in view
    Ref<Button> levelOfTheDayButton1, addPrizeButton, openAddToCollectionButton, openCreateCollectionPanelBtn;
    Ref<Button> addCurrentLevelToSpeedrunBtn, setThumbnailButton, setDateButton, rejectButton1;

    // Moderation

    Ref<Object> levelModerationPopUp;
    Ref<Dropdown> levelModerationDropdown; ///< Approved, awaiting moderation, rejected.
    Ref<InputField> levelModerationReasonInput;
    Ref<Button> levelModerationSetButton, closelevelModerationPopupButton;

    void openModerationPopUp(const std::string& itemID);
    void setModerationStatus();
    void rejectCurrentLevel();
    void RejectUGCItem(const std::string& itemId);

    // Copies of a level. A replacement code that is left empty stands for the level's own.

    Ref<Object> addToCollectionPanel;
    Ref<InputField> levelIndexInputField, levelIndexInputField2, collectionIndexInputField, newCodeInputField;
    Ref<InputField> prizeInputField; ///< For a challenge level, its time limit.
    Ref<Button> addToCollectionButton, addToChallangeButton, closeAddToCollectionPanelBtn;
    Ref<Object> addPrizePanel;
    Ref<InputField> prizeLevelInputField, prizeNewCodeInputField;
    Ref<Button> publishPrizeLevelButton, closePrizePanelButton;

    void setLevelOfTheDay();
    void OpenAddToCollectionPanel();
    void CloseAddToCollectionPanel() { addToCollectionPanel->hide(); }
    void publishCollectionLevel();
    void publishChallangeLevel();
    void OpenAddPrizePanel();
    void PublishPrizeLevel();

    // New collections

    Ref<Object> createCollectionPanel;
    Ref<InputField> collectionTitleInputField, startLevelIndexInputField, endLevelIndexInputField,
        CollectionIndexInputField;
    Ref<Button> publishCollectionButton, closeCreateCollectionPanelBtn;

    void openPublishCollectionPanel() { createCollectionPanel->show(); }
    void closePublishCollectionPanel() { createCollectionPanel->hide(); }
    void publishCollection();

    // Speedrun picks

    void addCurrentLevelToSpeedrun();
    void setSpeedrunThumbnail();

    // Looking around

    Ref<Button> getCodeButton; ///< Reads the search field.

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
