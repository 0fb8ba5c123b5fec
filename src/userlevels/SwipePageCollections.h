#pragma once

#include "userlevels/SwipePage.h"

namespace pinvale {

struct LevelCollection;

/// Plays the levels of a collection in order: each opens when the one before it is solved or skipped. In chained play
/// the list runs on into the collections that follow.
class SwipePageCollections : public SwipePage {
public:
    static inline Ref<SwipePageCollections> Instance;

    void onStart() override;

    // The screen (SwipePageCollections.cpp)

    /// As a `levelIndex`: the level after the last one that was solved or skipped in collection play.
    static constexpr int resume = -1;

    bool onlyCollection = false; ///< One collection is played on its own, outside the chain.

    Ref<Object> collectionPanel;
    Ref<Button> homeButton;
    Ref<Text> collectionText; ///< The level's number among the levels of all collections.
    Ref<Object> updatePopup;
    Ref<Button> hintButton;

    /// The collection's levels must be loaded. `index` is its place in the chain, from which the levels are numbered.
    void openCollectionLevels(std::shared_ptr<LevelCollection> levelCollection, int index, bool isolated,
                              int levelIndex);
    /// Returns to where the selection style chooses collections.
    void goHome();
    /// Opens the screen again, as it was left for a multiply room or for double or nothing.
    void GoBackFromClassic();

    bool OnLockedLevel() const;
    /// The number that the card shows.
    int GetCurrentLevelIndex() const { return list->currentCode + startLevelIndex; }
    /// Of the level in view within its collection, from 0.
    int GetIndexInCollection() const;

    /// Fetches the levels of the collection after the one in view, so that the chain can run on.
    void CheckForNextCollection();

    void SetCurrentLevelUI() { refreshCard(LevelSlots::Current); }
    void setLevelUI(std::shared_ptr<BackEnd::UGCLevel> level, userLevel& slot) override;
    /// Does nothing while the settings forbid swiping.
    void lockUnlock(bool withSound, bool manual) override;

    // For curators
    Ref<Button> updateCollectionButton, deleteButton;
    void DeleteLevel();
    void updateCollection();

    // Solves and the multiply offer (SwipePageCollections_prizes.cpp)

    /// One way to stake a level's prize on a timed room.
    struct MultiplyOffer {
        Ref<Text> coinsText;
        Ref<Text> timeText;
    };

    Ref<Object> multiplyPopup;
    Ref<Text> multiplyEarnedText;
    Ref<Text> keepText;
    MultiplyOffer doubleOffer;
    MultiplyOffer tripleOffer;
    Ref<Button> doubleButton, tripleButton;
    Ref<Button> closeMultiplyButton; ///< Keeps the prize.

    void OnLevelSolved();
    void claimMultiply();
    void playMultiplyLevel(float factor, int bounces, float time);

    // Skips

    Ref<Button> skipButton;
    Ref<Object> skipPopUp;
    Ref<Button> WatchToSkipButton, closeSkipPanelButton;
    Ref<Text> skipCountText;
    Ref<Object> skipAdIcon;

    /// Skips if a free skip is left, and otherwise offers one for an ad.
    void requestSkip();
    void skipALevel(bool fromAd);

    // The completion bonus

    Ref<Object> collectionCompletedPanel; ///< Shown until the bonus is settled, also behind the prize wheel.
    Ref<Object> normalRewardPanel;        ///< Within it; stands in for the wheel.
    Ref<Text> collectionCompletedNameText;
    Ref<Text> bonusPrizeText;
    Ref<Button> doubleOrNothingButton;
    Ref<Button> claimBonusButton;
    Ref<Object> sideCoinSpawnPoint;

    void OpenCollectionCompletePanel();
    void ClaimBonus();
    void PlayDoubleOrNothing();
    /// Double or nothing was lost, which settles the bonus too.
    void OnPrizeLost();

protected:
    void onLaidOut() override;
    void onSlid(int direction) override;
    void onMoveEnded() override;
    bool mayAim() const override { return currentLevel()->unlocked; }

private:
    void wireButtons();
    // The screen
    void activateSwipePageUI();
    void closeUserLevelsPage();
    void greetLevel();
    void showHintLines(int place);
    void showLevelButtons();
    void catchUp();
    void unlockNext();

    /// How many collections the player has moved on since the screen opened.
    int GetCurrCollectionIndex() const;
    bool onLastOfCollection() const;
    void extendChain();

    int startCollectionIndex = 0;
    int startLevelIndex = 0;           ///< Levels in the chain before the opened collection.
    std::vector<int> collectionStarts; ///< The first entry of each collection that was appended to the list.
    bool checkingNext = false;

    // Prizes
    struct Prize {
        int coins = 0;
        std::string levelID;
        bool addsToBonus = false; ///< The collection's bonus is not settled yet.
    };

    bool countSolveForOffer();
    void offerMultiply(const Prize& prize);
    void pay(const Prize& prize) const;
    void reportSolve(const Prize& prize) const;
    void slideOnAfter(float extraSeconds);
    bool openNextOrComplete();
    void leaveForClassic();
    void SetSkips();

    int skips = 0;
    int levelCounter = 0; ///< Solves of this run that count towards the multiply offer.
    Prize multiplyPrize;
    int bonusPrize = 0;
    std::shared_ptr<LevelCollection> currentBonusCollection; ///< The one whose bonus is at stake.
};

} // namespace pinvale
