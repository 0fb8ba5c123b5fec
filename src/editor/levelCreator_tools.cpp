/*
 * Handles the zoom, the requested number of bounces and the snap switches. Zoom and bounce changes
 * are saved with the level, while the snap switches live in the preferences. Bounce changes pass
 * through setBounceCount, which keeps them in range, and a run of clicks shares one prevBounce as
 * its starting value.
 */
#include "levelcode/levelCreator.h"

#include "editor/CreativeLevelUIObject.h"
#include "platform/core/Numbers.h"
#include "platform/storage/Preferences.h"
#include "shell/PopUp.h"
#include "shell/SoundMaker.h"

namespace pinvale {
namespace {

// Zero is a count too, so the highest lies one below the number of steps.
constexpr int mostBounces = levelcode::stepCount - 1;

bool showSnapTool(const char* key, bool change, Object& checkmark) {
    // Comparing with != flips the stored value when change is true and returns it as it is when
    // false, which onStart uses to show the switches.
    const bool on = (prefs().getInt(key) != 0) != change;
    if (change) prefs().setFlag(key, on);
    checkmark.setActive(on);
    return on;
}

} // namespace

void levelCreator::showNotice(const std::string& text) {
    editorNotice->text->text = text;
    editorNotice->show();
}

void levelCreator::zoom(bool up) {
    const int index = zoomIndex + (up ? 1 : -1);
    // Only growing is stopped here, so a level already above the mark can still be made smaller.
    if (up && index > largestZoomIndex) return showNotice("Any larger, and it would not fit in play");
    if (index < 0 || index >= levelcode::radix) return;
    zoomIndex = index;
    creativeLevel->setLocalScale(zoomScale(zoomIndex));
    placeFieldCorners(zoomScale(zoomIndex));
    // Passes the solved state on, so zooming does not cost the level its solve.
    writeAndSave(currentUIObjectCreative->solved);
}

void levelCreator::changeBounceCount(int amount) {
    // Only the first click of a run sets this: going from 3 through 4 to 5 keeps 3.
    if (!std::exchange(bounceChanged, true)) prevBounce = requestedBounces;
    const int before = requestedBounces;
    setBounceCount(before + amount);
    // At either end of the range the clamp leaves the count as it was, and the level is not saved
    // as unsolved for nothing.
    if (requestedBounces != before) writeAndSave(false);
}

void levelCreator::setBounceCount(int amount) {
    requestedBounces = std::clamp(amount, 0, mostBounces);
    resetCounter();
}

void levelCreator::resetCounter() {
    counterText->text = menuBounceText->text = std::to_string(requestedBounces);
}

void levelCreator::OpenBouncePopUp() {
    // The typed count is undone on its own, after a run of clicks before it.
    flushBounceChange();
    prevBounce = requestedBounces;
    bounceChanged = true;

    SoundMaker::instance->playClickSound();
    bounceInputField->setTextSilently(std::to_string(requestedBounces));
    bouncePopUp->show();
    bounceInputField->focus();
}

void levelCreator::OnBounceInputChanged(const std::string& text) {
    // Empty or unreadable text leaves the last count standing.
    if (const auto count = parseInt(text); count && *count >= 0) setBounceCount(*count);
}

void levelCreator::CloseBouncePopUp() {
    bouncePopUp->hide();
    SoundMaker::instance->playClickSound();
    if (requestedBounces == prevBounce) return;
    flushBounceChange();
    writeAndSave(false);
}

void levelCreator::ActivateSnapX(bool change) {
    snapToolActiveX = showSnapTool("SnapToolX", change, *snapCheckmarkX);
}

void levelCreator::ActivateSnapY(bool change) {
    snapToolActiveY = showSnapTool("SnapToolY", change, *snapCheckmarkY);
}

} // namespace pinvale
