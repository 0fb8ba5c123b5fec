/*
 * Chooses which list of levels is active and records the first solve of each of its levels. A list
 * holds either ready levels in Level or bare codes in onlyCodeLevels, and onlyCode tells listEntry
 * which of them to read. Each change of list first leaves the season that was on, then sets the
 * panel, the hint button and the page count anew. The season flags and collectionString together
 * form the suffix under which solves are stored, so they must match the active list when
 * markCurrentLevelSolved runs.
 */
#include "play/Mode2LevelMenager.h"

#include "backend/SolvedLevelsManager.h"
#include "competitions/ChallangeManager.h"
#include "economy/CurrencyManager.h"
#include "economy/shop.h"
#include "play/LevelProgress.h"
#include "play/PageMenager.h"
#include "play/levelProgressManager.h"
#include "shell/GameModeChanger.h"
#include "shell/GameSettings.h"

namespace pinvale {
namespace {

constexpr int normalListDots = 6;
constexpr int seasonalListDots = 2;

constexpr int firstSolvePrize = 20;
constexpr int firstSolvePrizeAsMainMode = 50; ///< When the play button leads to the built-in levels.
constexpr int levelsForSolvedItBall = 100;

void payFirstSolve(int index, std::string_view suffix) {
    // While some solves are unpaid, the next sign-in settles them all.
    BackEnd::SolvedLevelsManager& records = *BackEnd::SolvedLevelsManager::instance;
    // This has to be compared before the new solve is recorded, as that solve would itself put the
    // total ahead of the paid progress.
    if (records.GetOldProgress() < levelProgressManager::Instance->getTotalLevelProgress()) return;

    const bool mainMode = GameSettings::Instance->selectionStyle == GameSettings::BuiltInLevels;
    CurrencyManager::Instance->ClaimPrize(mainMode ? firstSolvePrizeAsMainMode : firstSolvePrize,
                                          BackEnd::ChallangeManager::Instance->coinSpawnPoint, true, false, false, 0,
                                          "");
    // The solve is recorded before the paid progress is updated, and that before it is read back,
    // so that the thresholds below include this level.
    setLevelSolved(index, suffix);
    records.UpdateOldLevelProgress();

    const int paid = records.GetOldProgress();
    // These are thresholds and not exact matches, so the unlock is asked for again on each later
    // paid solve.
    if (paid >= builtInLevelCount) shop::Instance->unlockSkin("OldBall", false);
    if (mainMode && paid >= levelsForSolvedItBall) shop::Instance->unlockSkin("SolvedItBall", false);
}

} // namespace

void Mode2LevelMenager::setLevelsNormal(int numOfLvls) {
    setLevels(normalLevels, numOfLvls);
    PageMenager::instance->activateDots(normalListDots);
}

void Mode2LevelMenager::setLevelsHalloween(int numOfLvls) {
    // setLevels must come first: it leaves any season and shows the hint button, so after
    // enterSeason it would undo both the flag and the hiding.
    setLevels(halloweenLevels, numOfLvls);
    enterSeason(PageMenager::instance->halloween);
    GameModeChanger::instance->activateHalloween(true);
}

void Mode2LevelMenager::setLevelsChristmas(int numOfLvls) {
    setLevels(christmasLevels, numOfLvls);
    enterSeason(PageMenager::instance->christmas);
    GameModeChanger::instance->activateChristmas(true);
}

void Mode2LevelMenager::setBestOfLevels(int numOfLvls) {
    setLevelsOnlyCode(bestOfLevels, numOfLvls, "bo");
}

void Mode2LevelMenager::setBestOfLevelsHardest(int numOfLvls) {
    setLevelsOnlyCode(bestOfLevelsHardest, numOfLvls, "boh");
}

void Mode2LevelMenager::setBestOfLevelsSatisfying(int numOfLvls) {
    setLevelsOnlyCode(bestOfLevelsSatisfying, numOfLvls, "bos");
}

void Mode2LevelMenager::setBestOfLevelsAttractive(int numOfLvls) {
    setLevelsOnlyCode(bestOfLevelsAttractive, numOfLvls, "boa");
}

void Mode2LevelMenager::setLevels(const LevelSettings& levels, int numOfLvls) {
    leaveSeason();
    Level = levels;
    onlyCode = false;
    collectionString.clear();
    hintObject->show();
    levelPanelBackground->setAlpha(1);
    // The request is capped by the list: 120 levels asked of a list of 100 give 100.
    PageMenager::instance->numOfLvls = std::min<int>(numOfLvls, std::ssize(levels));
}

void Mode2LevelMenager::setLevelsOnlyCode(const std::vector<std::string>& levels, int numOfLvls, std::string suffix) {
    leaveSeason();
    onlyCodeLevels = levels;
    onlyCode = true;
    collectionString = std::move(suffix);
    // Lists of bare codes are played without the hint button; setLevels brings it back.
    hintObject->hide();
    levelPanelBackground->setAlpha(0);
    PageMenager::instance->numOfLvls = std::min<int>(numOfLvls, std::ssize(levels));
}

void Mode2LevelMenager::enterSeason(bool& seasonFlag) {
    seasonFlag = true;
    hintObject->hide();
    PageMenager::instance->activateDots(seasonalListDots);
}

void Mode2LevelMenager::leaveSeason() {
    PageMenager& pages = *PageMenager::instance;
    GameModeChanger& modes = *GameModeChanger::instance;
    // Tested before the exchanges below clear the flags.
    if (pages.halloween || pages.christmas) hintObject->show();
    // The exchange stands first so that the page flag falls in any case; only the call to
    // activateHalloween depends on modes.halloween.
    if (std::exchange(pages.halloween, false) && !modes.halloween) modes.activateHalloween(false);
    if (std::exchange(pages.christmas, false)) modes.activateChristmas(false);
}

// Gives null for an index outside the active list, negative ones included. In a code list the
// level is made from its code on each call, while a ready list hands out its shared entry, so
// callers should keep the pointer instead of asking twice.
std::shared_ptr<LevelsSetting> Mode2LevelMenager::listEntry(int index) const {
    if (index < 0 || index >= (onlyCode ? std::ssize(onlyCodeLevels) : std::ssize(Level))) return nullptr;
    return onlyCode ? LevelsSetting::fromCode(onlyCodeLevels[index]) : Level[index];
}

// Levels of different lists share their indices, and the suffix tells their solves apart: index 3
// with "boh" is another record than index 3 with "bo". The normal list has an empty
// collectionString and no season flag.
std::string Mode2LevelMenager::returnSufix() const {
    const PageMenager& pages = *PageMenager::instance;
    return fmt::format("{}{}{}", pages.halloween ? halloweenSuffix : "", pages.christmas ? christmasSuffix : "",
                       collectionString);
}

void Mode2LevelMenager::markCurrentLevelSolved() {
    if (!playsActiveList() || !listEntry(CurrentLevelIndex)) return;
    const std::string suffix = returnSufix();
    if (isLevelSolved(CurrentLevelIndex, suffix)) return;
    // Read before the solve is recorded, so that the change from locked to unlocked can be noticed
    // afterwards.
    const bool speedrunWasLocked = !GameModeChanger::speedrunUnlocked();
    payFirstSolve(CurrentLevelIndex, suffix);
    // Needed when payFirstSolve returned early without recording the level; after a payment it
    // repeats the same record.
    setLevelSolved(CurrentLevelIndex, suffix);
    // The solve that completes the first hundred is celebrated, and offers the run at once.
    if (speedrunWasLocked && GameModeChanger::speedrunUnlocked()) GameModeChanger::instance->openSpeedrunYayPopUp();
}

} // namespace pinvale
