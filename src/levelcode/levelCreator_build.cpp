/*
 * Turns level codes into objects that can be played or shown: a code is parsed, its description is
 * built into a frame, and for play a settings object is filled as well. parseCode is the shared
 * entry, and openCode adds to it by keeping the raw code in `code`, which callers then copy into a
 * slot. A code that can't be parsed leaves the built objects and settings as they were, and the
 * caller gets false or an empty optional.
 */
#include "levelcode/levelCreator.h"

#include "levelcode/LevelBuilder.h"
#include "levelcode/LevelFrame.h"
#include "levelformat/LevelCode.h"
#include "play/LevelsSetting.h"
#include "play/Mode2LevelMenager.h"
#include "play/Movement2.h"
#include "shell/GameModeChanger.h"
#include "userlevels/userLevel.h"

namespace pinvale {
namespace {

/// What four zero digits decode to: out of view.
constexpr Vec2 parkedSpider{-4, -8};

// Every field is assigned whole, because the settings objects are reused. A level without a spider
// still writes a position, or the spider of the level before would stay.
void fillSetting(LevelsSetting& setting, const LevelDescription& level, const BuiltObjects& built) {
    setting.RequestedBounces = level.bounces;
    setting.Side = static_cast<int>(level.exitSide());
    setting.spiderPos = level.spider.value_or(parkedSpider);
    setting.movementBehaviours = built.movementBehaviours;
    setting.movementBehavioursV2 = built.movementBehavioursV2;
}

// The search also covers what was just pushed, so a ref that is twice in `additions` is added
// once.
template <class T>
void addMissing(Refs<T>& list, const Refs<T>& additions) {
    for (const Ref<T>& addition : additions) {
        if (std::find(list.begin(), list.end(), addition) == list.end()) list.push_back(addition);
    }
}

// This only turns the season on. A level without a spider leaves it as it is.
void showSeasonOf(const LevelDescription& level) {
    if (level.spider) GameModeChanger::instance->activateHalloween(true);
}

} // namespace

// Leaves `code` alone, so the levels of a sequence can be read without replacing the code that the
// creator holds.
std::optional<LevelDescription> levelCreator::parseCode(std::string_view levelCode) {
    auto level = levelcode::parse(levelCode);
    if (!level) {
        logging::info("A level code could not be read: {}", level.failure().message);
        errorObject->show();
        return std::nullopt;
    }
    // A feed may build its levels while one is being edited.
    if (!creator) zoomIndex = level->zoomIndex;
    currentLevelVersion = level->version;
    return std::move(*level);
}

std::optional<LevelDescription> levelCreator::openCode(std::string_view levelCode) {
    auto level = parseCode(levelCode);
    if (!level) return std::nullopt;
    code = *levelcode::rawForm(levelCode);
    // A wrong checksum is reported but doesn't stop the opening: the description is returned all
    // the same.
    if (!isCodeValid()) errorObject->show();
    return level;
}

// The parse serves only its side effects. The result comes from levelcode::readSide even when the
// parse fails, and no error is shown here.
int levelCreator::readSide(std::string_view codeSample) {
    if (const auto level = levelcode::parse(codeSample)) {
        if (!creator) zoomIndex = level->zoomIndex;
        currentLevelVersion = level->version;
        showSeasonOf(*level);
    }
    return levelcode::readSide(codeSample);
}

bool levelCreator::readCode(std::string_view levelCode, int levelIndex) {
    // `realLevelIndex` means the real level, which has no slot. Any other index must be valid in
    // `userLevels`, and it is looked up before the code is read.
    const std::shared_ptr<userLevel> slot = levelIndex == realLevelIndex ? nullptr : userLevels.at(levelIndex);
    const auto level = openCode(levelCode);
    if (!level) return false;

    showSeasonOf(*level);
    const LevelFrame frame = slot ? frameOf(*slot) : realFrame();
    const BuiltObjects built = buildLevel(*level, frame, prefabs, BuildTarget::Play);
    placeFieldCorners(realLevel->localScale().x);
    setPerformanceRating(built.performanceRating);

    if (slot) {
        slot->code = code;
        // The lines below fill whatever `codeLevel` points to, so the slot's own settings must be
        // put there first.
        mode2Level->codeLevel = slot->levelsSetting;
    }
    mode2Level->codeLevel->LevelObject = frame.root;
    fillSetting(*mode2Level->codeLevel, *level, built);
    if (!slot) playRealLevel();
    return true;
}

void levelCreator::playRealLevel() {
    creativeLevel->hide();
    Movement2::instance->LoadSelectedLevel(mode2Level->codeLevel, realLevelIndex);
    Movement2::instance->Restart();
    ballLauncherObject->show();
    object()->hide();
}

bool levelCreator::readLevelLevelMode(int levelIndex, std::string_view levelCode, bool first, int slideSide,
                                      int levelSide) {
    const auto level = parseCode(levelCode);
    if (!level) return false;

    const BuiltObjects built = buildLevel(*level, levelModeFrame(), prefabs, BuildTarget::Sequence);
    // Merged rather than assigned, so that movements already listed for other levels of the
    // sequence stay.
    addMissing(Movement2::instance->movementBehaviours, built.movementBehaviours);
    addMissing(Movement2::instance->movementBehavioursV2, built.movementBehavioursV2);

    const std::shared_ptr<LevelsSetting> setting = mode2Level->codeLevelLevelMode;
    fillSetting(*setting, *level, built);
    // fillSetting has just derived a side from the level's exit. The caller's side replaces it, so
    // this has to come afterwards.
    setting->Side = levelSide;
    if (first) {
        mode2Level->SetFirstLevel(setting, levelIndex);
    } else {
        mode2Level->SetLevel(setting, levelIndex, slideSide);
    }
    return true;
}

// Fills no settings, unlike readCode: the slot gets the code and the sprites, and the bounce count
// goes back to the caller.
std::optional<int> levelCreator::readCodeJustSprites(std::string_view levelCode, userLevel& slot) {
    const auto level = openCode(levelCode);
    if (!level) return std::nullopt;

    slot.code = code;
    showSeasonOf(*level);
    buildLevel(*level, frameOf(slot), justSpritePrefabs, BuildTarget::Miniature);
    placeFieldCorners(realLevel->localScale().x);
    return level->bounces;
}

void levelCreator::setPerformanceRating(float rating) {
    performanceRating = rating;
    // The text drops the fraction, so 3.9 is shown as 3, while the field keeps the full value.
    performanceRatingText->text = std::to_string(static_cast<int>(rating));
}

// `fieldHalfSize` has two axes, so the bounds are opposite corners. A half size of (2, 4) at scale
// 0.5 gives (-1, -2) and (1, 2).
void levelCreator::placeFieldCorners(float scale) {
    leftBound->setPosition(Vec3(-fieldHalfSize * scale, 0));
    rightBound->setPosition(Vec3(fieldHalfSize * scale, 0));
}

} // namespace pinvale
