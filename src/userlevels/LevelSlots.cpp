#include "userlevels/LevelSlots.h"

#include "levelcode/LevelFrame.h"
#include "levelcode/levelCreator.h"
#include "play/Movement2.h"
#include "userlevels/SwipeList.h"

namespace pinvale {
namespace {

constexpr int noListIndex = -1;

bool holdsLevel(const userLevel& slot) {
    // A slot that was never built has a null level, so that is tested before the level is read.
    return slot.level && !isPlaceholder(*slot.level);
}

void setHeight(Object& object, float y) {
    object.setPosition(Vec2(object.position().x, y));
}

using Slots = decltype(levelCreator::userLevels);

/// After a slide to the next level: the current slot becomes the previous one, and the previous one is free.
void rotateLevelsLeft(Slots& levels) {
    // [A, B, C] becomes [B, C, A].
    std::rotate(levels.begin(), levels.begin() + 1, levels.end());
}

/// The mirror, after a slide to the previous level.
void rotateLevelsRight(Slots& levels) {
    std::rotate(levels.begin(), levels.end() - 1, levels.end());
}

} // namespace

userLevel& LevelSlots::at(int place) {
    return *levelCreator::instance->userLevels.at(place);
}

void LevelSlots::build(int place, std::shared_ptr<BackEnd::UGCLevel> level) {
    userLevel& slot = at(place);
    slot.setShown(false);
    slot.userlevel->setPosition(Vec3(0));
    levelCreator& creator = *levelCreator::instance;
    // The slot still keeps the entry it was given, so `holdsLevel` judges by that entry and not by
    // the empty level built in its stead.
    if (!creator.readCode(level->code, place)) creator.readCode(placeholderLevelCode(), place);
    // Hint lines on the slot were drawn for the level that held it before; a collection draws its own again.
    for (const Ref<Object>& line : slot.userlevel->child(levelObjectLayout::Hints)->children()) line->hide();
    // Moved last, because the code is read through `level` above.
    slot.level = std::move(level);
    placeRoot(place);
}

void LevelSlots::placeRoot(int place) {
    // Previous (0) stands one screen above the origin, Current (1) at it and Next (2) one screen
    // below.
    at(place).userlevel->setPosition(Vec3(0, screenHeight * (Current - place), 0));
}

void LevelSlots::playCurrent() {
    const userLevel& slot = at(Current);
    const bool playable = holdsLevel(slot);
    slot.setShown(playable);
    if (playable) {
        Movement2::instance->LoadSelectedLevel(slot.levelsSetting, noListIndex);
        Movement2::instance->Restart();
    }
    setBallShown(playable);
}

void LevelSlots::rotate(int direction) {
    auto& slots = levelCreator::instance->userLevels;
    if (direction > 0) {
        rotateLevelsLeft(slots);
    } else {
        rotateLevelsRight(slots);
    }
    // The levels have new indices but still stand at their old heights; the one that wrapped
    // around jumps two screens.
    for (const int place : {Previous, Current, Next}) placeRoot(place);

    if (backgroundParts.size() < 2) return;
    // The spare tile has just scrolled into view, so it becomes tile 0 and takes the centre. The
    // old one goes ahead, on the side of the slide.
    std::swap(backgroundParts[0], backgroundParts[1]);
    setHeight(*backgroundParts[0], backgroundCenterPos);
    extendBackground(direction);
}

void LevelSlots::setOpen(bool open) {
    swipePageObjects->setActive(open);
    contentPanel->setActive(open);
    hideNeighbours();
}

void LevelSlots::setContentShown(bool shown) {
    userLevelsHolder->setActive(shown);
    swipePage->setActive(shown);
    // The ball stays as it is here, since `playCurrent` decides whether there is a level to play
    // it in.
    if (shown) return;
    setBallShown(false);
    hideNeighbours();
}

void LevelSlots::setBallShown(bool shown) {
    ballLouncher->setActive(shown);
    number->setActive(shown);
}

void LevelSlots::reveal(int direction) {
    // `direction` has to be +1 or -1: it picks the neighbour here, and its negative picks the one
    // to hide.
    const userLevel& slot = at(Current + direction);
    const bool shown = holdsLevel(slot) && userLevelsHolder->isActive();
    at(Current - direction).setShown(false);
    slot.setShown(shown);
    fakeBall->setActive(shown);
    fakeNumber->setActive(shown);

    fakeBall->setPosition(Vec2(slot.ballHolderTransform->position()));
    fakeNumber->object()->setPosition(Vec2(slot.userlevel->position()));
    fakeNumber->text = std::to_string(slot.levelsSetting->RequestedBounces);
}

void LevelSlots::hideNeighbours() {
    at(Previous).setShown(false);
    at(Next).setShown(false);
    fakeBall->hide();
    fakeNumber->setActive(false);
}

void LevelSlots::extendBackground(int direction) {
    // With +1 the tile lies one screen below the centre, where Next stands.
    if (backgroundParts.size() >= 2) setHeight(*backgroundParts[1], backgroundCenterPos - direction * screenHeight);
}

void LevelSlots::placeCamera(float offset) {
    mainCamera().position = {0, cameraShift - offset, mainCamera().position.z};
}

void LevelSlots::placeCards() {
    for (const int place : {Previous, Current, Next}) {
        const userLevel& slot = at(place);
        // With the camera at rest, the current card's point coincides with the camera, which puts
        // that card in the middle of the screen.
        const Vec2 middle(0, screenHeight * (Current - place) + cameraShift);
        slot.levelPanel->setPosition(mainCamera().worldToScreen(middle));
    }
}

} // namespace pinvale
