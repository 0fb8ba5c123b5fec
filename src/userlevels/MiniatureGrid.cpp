/*
 * Builds a two-column grid of tiles over several frames and scrolls it by drag, throw and wheel.
 * `build` clears the old tiles, works out the scroll limit and starts `addTiles`, which calls
 * `fillTile` for each tile and `refresh` once at the end. `onFrame` follows a held pointer and
 * otherwise lets the grid coast. Both paths move it through `scrollTo`, which keeps the height
 * between 0 and `highest_`.
 */
#include "userlevels/MiniatureGrid.h"

#include "play/BallLouncher.h"
#include "play/Movement2.h"
#include "userlevels/LevelCollection.h"

namespace pinvale {
namespace {

constexpr int columns = 2;
constexpr std::size_t frameDelay = 5; ///< Frames of a drag that decide its throw.
constexpr float restingSpeed = 0.01f;
constexpr float unitsPerNotch = 1;

} // namespace

void MiniatureGrid::show() {
    Movement2::instance->StartPanel->hide();
    background->show();
    panel->show();
    BallLouncher::gameFocus = false;
    isDragging = false;
    scrollVelocity = 0;
    startPos = height();
    // A build goes on while the grid is closed, so it may or may not have finished by now.
    showBusy(isSequenceRunning(build_));
}

void MiniatureGrid::DeactivateView() {
    // Closing a grid that is not open must not hand the focus back to the game.
    if (!isOpen()) return;
    background->hide();
    panel->hide();
    BallLouncher::gameFocus = true;
}

void MiniatureGrid::GoBackToHome() {
    DeactivateView();
    Movement2::instance->StartPanel->show();
}

void MiniatureGrid::showBusy(bool busy) {
    loadingAnimation->setActive(busy);
    if (progressObject) progressObject->setActive(!busy);
}

void MiniatureGrid::showProgress(int done, int total) {
    progressText->text = fmt::format("{}/{}", done, total);
    progressFill->fillAmount = progressShare(done, total);
}

// The tiles

float MiniatureGrid::getHight() {
    return 2 * mainCamera().size * 0.545f;
}

float MiniatureGrid::getWidth() {
    return screenAspect * 2 * mainCamera().size * 0.68f;
}

Vec2 MiniatureGrid::placeOf(int index) const {
    constexpr float firstRow = 0.95f / 3;
    const float side = index % columns == 0 ? -1 : 1;
    const int row = index / columns;
    // Index 3 is in the right column of row 1; at the default pitch its height is 0.317 - 0.7 =
    // -0.383 of getHight().
    return centarPos + Vec2(side * getWidth() / 3, getHight() * (firstRow - static_cast<float>(row) * rowPitch));
}

void MiniatureGrid::build(int count, int focus) {
    clear();
    // Set before `scrollTo`, which clamps to it. With the default layout, six tiles end in row 2
    // at -1.083, so the limit is 1.083 - 0.25 = 0.833 of getHight(); two tiles give a negative
    // value, hence 0.
    if (count > 0) highest_ = std::max(-placeOf(count - 1).y - endMargin * getHight(), 0.0f);
    if (focus >= columns) scrollTo(-placeOf(focus).y);
    showBusy(true);
    build_ = run(addTiles(count));
}

Sequence MiniatureGrid::addTiles(int count) {
    for (int index = 0; index < count; ++index) {
        const Ref<Object> tile = tiles_.emplace_back(instantiate(userLevelPrefab, swipeTransform));
        tile->setLocalPosition(placeOf(index));
        fillTile(*tile, index);
        // Hidden until the loop is done, so that the player does not see the grid fill up.
        tile->hide();
        co_await nextFrame();
    }
    for (const Ref<Object>& tile : tiles_) tile->show();
    refresh();
    showBusy(false);
}

void MiniatureGrid::clear() {
    // The build stops first; otherwise it could add tiles to the list that is being emptied.
    stopSequence(std::exchange(build_, {}));
    for (const Ref<Object>& tile : std::exchange(tiles_, {})) tile->destroy();
    highest_ = 0;
    scrollTo(0);
}

// Scrolling

void MiniatureGrid::onFrame() {
    if (!isOpen()) return;
    if (pointer().pressed) {
        isDragging = true;
        startPos = height();
        lastPointerY_ = pointer().worldPosition().y;
        scrollVelocity = 0;
        positionHistory.clear();
    }
    if (isDragging && pointer().held) return followDrag();

    // A flick may be over before it has lasted `frameDelay` frames.
    if (std::exchange(isDragging, false) && scrollVelocity == 0 && !positionHistory.empty()) takeVelocity();
    coast();
}

void MiniatureGrid::followDrag() {
    const float y = pointer().worldPosition().y;
    scrollTo(height() + y - std::exchange(lastPointerY_, y));
    // This is the height after clamping, so pulling against an end adds no speed.
    positionHistory.push_back(height());
    // The sixth sample triggers this, and one is then dropped, so the speed spans the last five
    // frames.
    if (positionHistory.size() > frameDelay) takeVelocity();
}

void MiniatureGrid::takeVelocity() {
    // At the default scale, 0.5 units over those frames throw the grid at 6 units a second.
    scrollVelocity = scrollSpeed * (height() - positionHistory.front());
    positionHistory.pop_front();
}

void MiniatureGrid::coast() {
    scrollTo(height() + scrollVelocity * frameSeconds - pointer().wheel * unitsPerNotch);
    // With a damping of 4, a frame of 0.02 s keeps 92% of the speed. The cap stops a very long
    // frame from reversing it.
    scrollVelocity *= 1 - std::min(damping * frameSeconds, 1.0f);
    if (std::abs(scrollVelocity) < restingSpeed) scrollVelocity = 0;
}

void MiniatureGrid::scrollTo(float y) {
    if (const float bounded = std::clamp(y, 0.0f, highest_); bounded != height()) {
        swipeTransform->setLocalPosition(Vec2(0, bounded));
    }
}

} // namespace pinvale
