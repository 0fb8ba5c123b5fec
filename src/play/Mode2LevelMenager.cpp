/*
 * Puts levels in place and slides from one to the next. SetFirstLevel and SetLevel send an entry
 * with a valid code through the builder, which calls them again with a built level that has no
 * code; that second pass does the placing. SetLevel then starts a slide that onStep advances until
 * the incoming level is near the origin, where putLevelInPlace ends it. The two level indices
 * decide which objects count as incoming and outgoing, so they must be right before anything is
 * looked up.
 */
#include "play/Mode2LevelMenager.h"

#include "levelcode/levelCreator.h"
#include "levelformat/FrameGeometry.h"
#include "levelformat/LevelCode.h"
#include "play/BallLouncher.h"
#include "play/LevelProgress.h"
#include "play/Movement2.h"
#include "play/PageMenager.h"
#include "play/Registry.h"
#include "play/SpiderDecoration.h"
#include "shell/ObjectLists.h"
#include "shell/SoundMaker.h"
#include "userlevels/swipeScreens.h"
#include "userlevels/userLevel.h"

namespace pinvale {
namespace {

/// The slide ends once the incoming level is this near the origin.
constexpr float arrivalDistance = 0.2f;
// Counter_ waits at this height between slides; SetLevel brings it to the origin for the outgoing
// level.
constexpr float parkedCounterY = 100;

bool hasValidCode(const LevelsSetting& level) {
    return !level.code.empty() && levelcode::isValid(level.code);
}

// Destroying the earlier copy first leaves at most one for each level object. The copy hangs under
// the original's parent and so shares its coordinates.
void replaceWithCopy(Ref<Object>& copy, const Object& original) {
    if (copy) copy->destroy();
    copy = original.clone(original.parent());
}

} // namespace

void Mode2LevelMenager::onStart() {
    startCollections();
    startHints();
}

// The slide moves by stepSeconds, so it belongs here and not in onFrame.
void Mode2LevelMenager::onStep() {
    if (StartTransition) slide();
}

void Mode2LevelMenager::onFrame() {
    updateHints();
}

// The swipe screen comes first, whatever the index says. After that come the single code, an entry
// with an object of its own, and last the shared object that list codes are built into.
std::shared_ptr<LevelsSetting> Mode2LevelMenager::getCurrentLevel() const {
    constexpr int middleSlot = 1;
    if (onSwipeScreen()) return levelCreator::instance->userLevels[middleSlot]->levelsSetting;
    if (CurrentLevelIndex == singleCode) return codeLevel;
    const auto standing = standingLevel(CurrentLevelIndex);
    return standing ? standing : codeLevelLevelMode;
}

// Levels built from codes share one object, which already holds the incoming level during a slide.
// The outgoing one is therefore its copy, while a standing level is still its own object.
Ref<Object> Mode2LevelMenager::getPreviousLevelObject() const {
    if (PreviousLevelIndex == singleCode) return codeLevelClone;
    const auto standing = standingLevel(PreviousLevelIndex);
    return standing ? standing->LevelObject : codeLevelLevelModeClone;
}

bool Mode2LevelMenager::levelHasCode() const {
    return CurrentLevelIndex == singleCode || !standingLevel(CurrentLevelIndex);
}

std::shared_ptr<LevelsSetting> Mode2LevelMenager::standingLevel(int index) const {
    if (onlyCode || !playsActiveList()) return nullptr;
    const auto entry = listEntry(index);
    // An entry with both an object and a valid code is not standing, in line with SetFirstLevel
    // and SetLevel, which prefer the code.
    return entry && entry->LevelObject && !hasValidCode(*entry) ? entry : nullptr;
}

bool Mode2LevelMenager::playsActiveList() const {
    return !MovScript->onLevelOfTheDay && !MovScript->OnChallange && !MovScript->dailySpeedrun;
}

const LevelSettings& Mode2LevelMenager::GetSpeedrunLevels() const {
    return MovScript->otherSpeedrun ? speedrunLevels : dailySpeedrunLevels;
}

bool Mode2LevelMenager::SetFirstLevel(std::shared_ptr<LevelsSetting> level, int SelectedLevel) {
    // A running slide must end while the indices still name its two levels.
    if (StartTransition) ResetLevelPosition();
    // The shared object may still show an earlier level. If it is the one being placed, placeLevel
    // shows it again.
    codeLevelLevelMode->LevelObject->hide();
    if (hasValidCode(*level)) return buildEntry(level, SelectedLevel, std::nullopt);
    if (!level->LevelObject) return false;

    CurrentLevelIndex = SelectedLevel;
    // The index is set before this because showPresent picks the present by it.
    placeLevel(*level, Vec3(0));
    spiders->dressFirst(*level);
    showPresent(Vec3(0));
    openPresent();
    prepareHintTracks(*level);
    return true;
}

bool Mode2LevelMenager::SetLevel(std::shared_ptr<LevelsSetting> level, int levelIndex, int Side) {
    codeLevelLevelMode->LevelObject->hide();
    // On success the builder's inner call has already marked the old level and started the slide.
    // A failed build falls through to the lines below.
    if (hasValidCode(*level) && buildEntry(level, levelIndex, Side)) return true;

    // The level being left counts as solved even when no other can follow it.
    markCurrentLevelSolved();
    if (!level->LevelObject) {
        destroyClones();
        return false;
    }

    PreviousLevelIndex = std::exchange(CurrentLevelIndex, levelIndex);
    const Vec3 start = SetPositions[slideSide(Side)];
    // The level moves from its start straight towards the origin: a start of (8, 0) at speed 20
    // gives (-20, 0). The start must not be the origin itself, which has no direction.
    MovingVector = -normalized(start) * MovingSpeed;
    StartTransition = inTransition = true;
    ProtectionPanel->show();

    // Counter_ takes over at the origin for the outgoing level, as placeLevel sends Counter to the
    // start with the incoming one.
    Counter_->setPosition(Vec2(0));
    placeLevel(*level, start);
    Ball->setLocalPosition(start);
    spiders->dressNext(*level, start);
    showPresent(start);
    prepareHintTracks(*level);
    return true;
}

bool Mode2LevelMenager::buildEntry(const std::shared_ptr<LevelsSetting>& entry, int index, std::optional<int> side) {
    realLevel = entry;
    // During play getCurrentLevel returns the shared setting, not the entry, so the entry's hints
    // are copied there.
    codeLevelLevelMode->hintCode = entry->hintCode;
    codeLevelLevelMode->hintCount = entry->hintCount;
    // The builder hands the built level back to SetFirstLevel or SetLevel.
    return levelCreator::instance->readLevelLevelMode(index, entry->code, !side, side.value_or(0), entry->Side);
}

void Mode2LevelMenager::placeLevel(LevelsSetting& level, Vec3 position) {
    // RedWall and Laser, used below, are only known after this.
    level.resolveParts();
    level.LevelObject->setPosition(position);
    level.LevelObject->show();
    level.RedWall->get<Sprite>()->color = RedWallColor;
    level.Laser->get<Sprite>()->color = RedWallColor;
    Counter->setPosition(Vec2(position));
}

void Mode2LevelMenager::slide() {
    const Ref<Object> incoming = returnLevelTransform();
    // The left side is the distance still to go along the direction of travel. At (0.15, 0) moving
    // left it is 0.15, which ends the slide; past the origin it turns negative, so a long step
    // ends it too.
    if (-glm::dot(incoming->position(), normalized(MovingVector)) <= arrivalDistance) {
        // The chaser keeps its distance from the level, which jumps the last stretch.
        chaserParentTransform->setPosition(chaserParentTransform->position() - incoming->position());
        return putLevelInPlace();
    }

    // All of them get the same step, which keeps their distances. Some may be missing, for example
    // a present.
    const Refs<Object> riders{getPreviousLevelObject(),
                              incoming,
                              Ball,
                              Counter,
                              Counter_,
                              chaserParentTransform,
                              spiders->previousSpiders.root,
                              spiders->nextSpiders.root,
                              curPresent.presentObject};
    forEachExisting(riders,
                    [this](Object& rider) { rider.setPosition(rider.position() + MovingVector * stepSeconds); });
}

void Mode2LevelMenager::putLevelInPlace() {
    // Read before the reset clears it. Without a slide there is no arrival, and the present is not
    // opened.
    const bool arriving = StartTransition;
    ResetLevelPosition();
    LauncherScript->NextPositions();
    MovScript->SetNewText();
    if (arriving) openPresent();
}

void Mode2LevelMenager::ResetLevelPosition() {
    // Outside a slide both indices can name the same level, and hiding the previous one would hide
    // the level in play. The lookup also has to come before destroyClones, since the object may be
    // a copy.
    if (const Ref<Object> previous = getPreviousLevelObject(); previous && StartTransition) previous->hide();
    StartTransition = inTransition = false;
    ProtectionPanel->hide();
    destroyClones();

    forEachExisting<Object>(
        {returnLevelTransform(), Ball, Counter, spiders->nextSpiders.root, curPresent.presentObject},
        [](Object& rider) { rider.setPosition(Vec2(0)); });
    Counter_->setPosition(Vec2(Counter_->position().x, parkedCounterY));
}

void Mode2LevelMenager::makeACopy() {
    replaceWithCopy(codeLevelClone, *codeLevel->LevelObject);
}

void Mode2LevelMenager::makeACopyLevelMode() {
    replaceWithCopy(codeLevelLevelModeClone, *codeLevelLevelMode->LevelObject);
}

void Mode2LevelMenager::destroyClones() {
    forEachExisting<Object>({codeLevelClone, codeLevelLevelModeClone}, [](Object& clone) { clone.destroy(); });
}

void Mode2LevelMenager::showPresent(Vec3 position) {
    for (const present& gift : presents) gift.presentObject->hide();
    // Emptied even if no present follows, so that openPresent stays silent and the slide moves no
    // old one.
    curPresent = {};
    const bool onChristmasLevel = PageMenager::instance->christmas && CurrentLevelIndex >= 0 && playsActiveList();
    if (!onChristmasLevel || presents.empty() || !isPresentWrapped(CurrentLevelIndex)) return;

    // Noted as soon as it is shown, so leaving the level before it opens does not bring it back.
    unwrapPresent(CurrentLevelIndex);
    // Presents repeat along the list: with 3 of them, level 7 gets number 1.
    curPresent = presents[CurrentLevelIndex % presents.size()];
    curPresent.presentObject->setPosition(Vec2(position));
    curPresent.presentObject->show();
    setAllActive(curPresent.presentParts, true);
    for (const Ref<Object>& part : curPresent.presentParts) part->get<Animator>()->play("wrapped");
}

void Mode2LevelMenager::openPresent() {
    if (curPresent.presentObject) SoundMaker::instance->playPresentOpeningSound();
    for (const Ref<Object>& part : curPresent.presentParts) part->get<Animator>()->play("open");
}

void Mode2LevelMenager::resetSpiderLauncher() {
    spiders->resetSpiderLauncher();
}

int Mode2LevelMenager::slideSide(int side) {
    // The result indexes SetPositions, which has four entries, so any other number must be caught
    // here. This relies on Top being the highest side.
    return side >= 0 && side <= static_cast<int>(ExitSide::Top) ? side : static_cast<int>(ExitSide::Right);
}

int Mode2LevelMenager::getSideFromBallPosition(Vec2 ballExitPos) {
    // Compares how far the point is beyond each edge, not its raw coordinates. With half sizes of
    // 3 and 5, (-3.5, 5.2) is 0.5 and 0.2 beyond, so it is on the left. Ties, and points inside
    // the field, go to bottom or top by the sign of y.
    const Vec2 excess = glm::max(glm::abs(ballExitPos) - fieldHalfSize, Vec2(0));
    if (excess.x > excess.y) return static_cast<int>(ballExitPos.x < 0 ? ExitSide::Left : ExitSide::Right);
    return static_cast<int>(ballExitPos.y < 0 ? ExitSide::Bottom : ExitSide::Top);
}

} // namespace pinvale
