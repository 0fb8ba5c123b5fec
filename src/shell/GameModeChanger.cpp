/*
 * Shows and hides groups of objects to switch modes, seasons, views and locked ranges, and
 * animates the pop-ups. Preferences hold what outlasts a run: the state of each built-in level
 * under its number, and the spider and blood wall switches. A pop-up is driven by its Motion
 * field: an open or close call sets it, and onFrame then rescales the card until the field is back
 * to Still.
 */
#include "shell/GameModeChanger.h"

#include "competitions/LeaderboardManager.h"
#include "economy/shop.h"
#include "economy/swingingSkin.h"
#include "platform/storage/Preferences.h"
#include "play/Movement2.h"
#include "shell/ObjectLists.h"
#include "shell/SoundMaker.h"
#include "shell/StoredSwitch.h"

namespace pinvale {
namespace {

constexpr int solvedState = 2;
constexpr float gamePopUpScale = 0.9f;

/// A stretch of the built-in levels, of which so many must be solved.
struct Requirement {
    // Zero-based: the first hundred levels are 0 to 99.
    int firstLevel;
    int levelCount;
    int needed;

    // Reads one preference for each level on every call, so a check of a speedrun range costs 100
    // reads; nothing is cached.
    int solved() const {
        int count = 0;
        for (int level = firstLevel; level < firstLevel + levelCount; ++level) {
            count += prefs().getInt(std::to_string(level)) == solvedState;
        }
        return count;
    }
    bool isMet() const { return solved() >= needed; }
};

using Ranges = std::array<Requirement, 3>;

// With nothing needed, 0 >= 0 holds, so the first range is open from the start.
constexpr Requirement alwaysOpen{0, 0, 0};
constexpr Requirement speedrunEntry{0, 100, 100};
// The second range opens once levels 100 to 199 are all solved, the third once 200 to 299 are.
constexpr Ranges speedrunRanges{alwaysOpen, {100, 100, 100}, {200, 100, 100}};
// Half is enough here: 8 solved among levels 80 to 95 open the second range, and 8 among 176 to
// 191 the third.
constexpr Ranges failCountRanges{alwaysOpen, {80, 16, 8}, {176, 16, 8}};

// Both lists are indexed by range, so each needs an entry for all three.
void showRanges(const Ranges& ranges, const Refs<Object>& covers, const Refs<Object>& markers) {
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        const bool open = ranges[i].isMet();
        covers[i]->setActive(!open);
        markers[i]->setActive(open);
    }
}

} // namespace

void GameModeChanger::onStart() {
    DisabeleSpiders(1);
    DisabeleBloodWall(1);
    // Both sets are shown at first, so that everything in them starts.
    setAllActive(GameMode1Objects, true);
    setAllActive(GameMode2Objects, true);
    // After the two sets, so that these panels end up hidden even if a set contains them.
    setAllActive({gamePanel1, gamePanel2}, false);
    skin = prefs().getInt("skin");
    setHalloween();
}

void GameModeChanger::ChangeGameMode(int mode) {
    if (mode == classicMode || mode == levelMode) {
        // Hiding comes before showing, so an object listed in both sets stays visible.
        setAllActive(mode == levelMode ? GameMode1Objects : GameMode2Objects, false);
        setAllActive(mode == levelMode ? GameMode2Objects : GameMode1Objects, true);
    }
    setAllActive({counter1, counter2}, true);
    // Set before the two calls below, so that they run with the new mode in place.
    shop::Instance->gameMode = mode;
    shop::Instance->PlaceSkin();
    shop::Instance->PlaceEffects();
    setDeltaTime();
}

bool GameModeChanger::allPanelsDisabled() const {
    return !anyActive(panels);
}

void GameModeChanger::activateHalloween(bool on) {
    setAllActive(halloweenObjects, on);
}

void GameModeChanger::setHalloween() {
    setAllActive(halloweenObjects, halloween);
    setAllActive(nonhalloweenObjects, !halloween);
}

void GameModeChanger::activateChristmas(bool on) {
    constexpr bool evenIfNotOwned = true;
    setAllActive(christmasObjects, on);
    if (on) {
        // Turning the decorations on twice must not make the ornaments the skin to go back to.
        const auto selected = shop::Instance->selectedSkinSwingingBall;
        // With no skin selected prevSkin stays empty, and turning the decorations off then selects
        // nothing.
        if (!prevSkin && selected) prevSkin = selected->skinName;
        shop::Instance->selectSwingingSkin("Ornaments", evenIfNotOwned);
    } else if (prevSkin) {
        // The exchange empties prevSkin as it hands over the name, so a second turn-off selects
        // nothing and the next turn-on remembers afresh.
        shop::Instance->selectSwingingSkin(*std::exchange(prevSkin, std::nullopt), evenIfNotOwned);
    }
}

void GameModeChanger::DisabeleSpiders(int direction) {
    // The X shows at a value of 1 here but of -1 in DisabeleBloodWall: the two switches count in
    // opposite senses.
    spiderX->setActive(turnSwitch("spidersDisabled", -1, direction) == 1);
}

void GameModeChanger::DisabeleBloodWall(int direction) {
    bloodWallX->setActive(turnSwitch("bloodWall", 1, direction) == -1);
}

void GameModeChanger::goToTrophyView() {
    // goBackToStart returns the camera here. Go back before opening the view again, or the trophy
    // position would be saved as the normal one.
    normalCamPos = mainCamera().position;
    StartPanel->hide(); // First, as hiding it moves the camera too.
    mainCamera().position = trophyViewCamPos;
    TrophyPanel->show();
    setAllActive({gamePanel1, gamePanel2}, false);
    LeaderboardManager::instance->checkLeaderboardStats();
}

void GameModeChanger::goBackToStart() {
    mainCamera().position = normalCamPos;
    StartPanel->show();
    TrophyPanel->hide();
}

void GameModeChanger::openTrophyPanel() {
    TrophyPanel_->show();
}

void GameModeChanger::closeTrophyPanel() {
    TrophyPanel_->hide();
}

bool GameModeChanger::speedrunUnlocked() {
    return speedrunEntry.isMet();
}

void GameModeChanger::setSpeedrunPanel() {
    const bool unlocked = speedrunUnlocked();
    speedrunRangePanel->hide();
    speedrunLockedPanel->setActive(!unlocked);
    speedrunUnlockedPanel->setActive(unlocked);
    if (unlocked) {
        Movement2::instance->setTokensDisplay();
    } else {
        // With 37 of the levels 0 to 99 solved, this reads "37/100 complete".
        levelCountText->text = fmt::format("{}/{} complete", speedrunEntry.solved(), speedrunEntry.needed);
        highscoreText->text = fmt::format("Highscore: {}", prefs().getInt("HighScore"));
    }
}

void GameModeChanger::openRangeSelection() {
    showRanges(speedrunRanges, blockers, rangeDots);
    speedrunRangePanel->show();
    speedrunUnlockedPanel->hide();
}

void GameModeChanger::openRangeSelectionFailCount() {
    showRanges(failCountRanges, failCountBlockers, failCountRangeDots);
    FailCountRangePanel->show();
    failCountStartPanel->hide();
}

void GameModeChanger::openSpeedGoBackPopUp() {
    open(speedGoBack_, *SpeedGoBackPanel);
    // Undoes openRangeSelection: the range panel goes, and the locked or unlocked panel returns.
    setSpeedrunPanel();
}

void GameModeChanger::openAttemptPopUp() {
    open(attempt_, *attemptPanel);
    FailCountRangePanel->hide();
    failCountStartPanel->show();
}

void GameModeChanger::openNoFailPopUp() {
    open(noFail_, *NoFailPanel);
}

void GameModeChanger::openSpeedrunYayPopUp() {
    open(speedrunYay_, *speedrunYayPanel);
}

void GameModeChanger::openCodePopUp() {
    codeInput->setText("");
    open(code_, *codePanel);
}

void GameModeChanger::open(Motion& motion, Object& panel) {
    // The card's scale is left alone, so reopening during a close grows it from its present size.
    motion = Motion::Opening;
    panel.show();
    SoundMaker::instance->playPopUp();
}

void GameModeChanger::onFrame() {
    scale(speedGoBack_, *SpeedGoBackPanel, *SpeedGoBackPopUp, gamePopUpScale);
    scale(attempt_, *attemptPanel, *attemptPopup, gamePopUpScale);
    scale(noFail_, *NoFailPanel, *NoFailPopup, gamePopUpScale);
    scale(speedrunYay_, *speedrunYayPanel, *speedrunYayPopup, gamePopUpScale);
    scale(code_, *codePanel, *codePopUp, 1);
}

// Moves a card one step of hintPopUpVector a frame. At 0.1 a step, a card at 0 needs about nine
// steps to reach 0.9. Only x is tested, so x and y should grow alike.
void GameModeChanger::scale(Motion& motion, Object& panel, Object& card, float fullScale) const {
    if (motion == Motion::Still) return;
    const Vec3 now = card.localScale();
    if (motion == Motion::Opening && now.x < fullScale) {
        card.setLocalScale(now + hintPopUpVector);
    } else if (motion == Motion::Opening) {
        // Added steps need not land exactly on the full scale, so it is set outright. This also
        // puts z at 1, which the steps do not change.
        card.setLocalScale(Vec3(fullScale, fullScale, 1));
        motion = Motion::Still;
    } else if (now.x > 0) {
        card.setLocalScale(now - hintPopUpVector);
    } else {
        // The panel stays up until the card has shrunk away, so that the closing is seen. Scale 0
        // is where the next opening starts.
        panel.hide();
        card.setLocalScale(0);
        motion = Motion::Still;
    }
}

} // namespace pinvale
