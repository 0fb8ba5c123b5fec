/*
 * Links animated objects, a follower to its partner, and sets the speed ratio of each link.
 * Opening the panel makes a dot and an arrow for each active object with keyframes. Two presses or
 * one drag between dots lead to SyncObjects, which refuses loops, and showSyncLinks then redraws
 * the dots and arrows. A link belongs to its follower: the arrow hangs on the follower's dot, and
 * selectedSyncPoint names that dot. The ratio methods need a selected dot.
 */
#include "levelcode/levelCreator.h"

#include "editor/FieldMarkers.h"
#include "editor/placableObject.h"
#include "platform/core/Numbers.h"
#include "shell/Countdown.h"

namespace pinvale {
namespace {

/// A level code reads a larger one back as a divisor.
constexpr int largestRatio = 1000;

/// Whether following partners from `start` reaches `goal`, or never ends, as it may in a crafted code.
bool closesLoop(Ref<placableObject> start, Ref<placableObject> goal) {
    // The goal counts as visited from the start, so one test finds both the goal and any other
    // loop. If A follows B and B follows C, the walk from A with goal C passes B, meets C and
    // returns true.
    Refs<placableObject> visited{goal};
    for (Ref<placableObject> next = start; next; next = next->synchronizedObject) {
        if (std::ranges::find(visited, next) != visited.end()) return true;
        visited.push_back(next);
    }
    return false;
}

const char* operationOf(int ratio) {
    return ratio >= 1 ? "X" : "/";
}

} // namespace

void levelCreator::activateSyncPanel() {
    animationOptionsPanel->hide();
    backFromAnimateV2();
    enterTool(*syncPanel);
    for (const Ref<placableObject>& placable : placables) {
        if (!placable->isActive() || placable->movementPointsV2.empty()) continue;
        const Ref<syncSelectPoint> handle = instantiate(syncPointPrefab, syncPointCanvas)->get<syncSelectPoint>();
        handle->placableObject = placable;
        handle->object()->setLocalPosition(levelPosition(*placable->object()));
        // Made even for an object without a partner; showSyncLinks decides whether it is seen.
        handle->arrow = instantiate(arrowPrefab, syncPointCanvas)->get<PathArrow>();
        syncSelectPoints.push_back(handle);
    }
    firstSyncPoint = selectedSyncPoint = nullptr;
    showSyncLinks();
    // A duration of 0 leaves the fade timer at rest, so this hint stays.
    showSyncText("Connect two dots to synchronize two objects", 0);
}

void levelCreator::closeSyncPanel() {
    for (const Ref<syncSelectPoint>& handle : syncSelectPoints) {
        // The arrow is a child of the canvas, not of the dot, so it has to be destroyed
        // separately.
        handle->arrow->object()->destroy();
        handle->object()->destroy();
    }
    syncSelectPoints.clear();
    leaveTool(*syncPanel, selectedPlacable);
    activateAnimatePanel();
}

void levelCreator::touchSyncPanel(const Refs<Collider>& touched) {
    if (mouseFocusedOnUI) return;
    const auto handle = firstTouched<syncSelectPoint>(touched);
    // Taken out on each press in the field, so a press on anything but a dot forgets the first
    // one.
    const Ref<syncSelectPoint> first = std::exchange(firstSyncPoint, nullptr);
    selectedSyncPoint = nullptr;
    // Only a first dot can start a drag. The second press has already tried the link, and its
    // release must not try again.
    syncDragStart_ = handle && !first ? handle : nullptr;
    if (handle && first) {
        if (SyncObjects(first->placableObject, handle->placableObject)) selectedSyncPoint = first;
    } else if (handle) {
        firstSyncPoint = selectedSyncPoint = handle;
    } else if (const auto arrow = firstTouched<PathArrow>(touched)) {
        const auto owner = std::ranges::find(syncSelectPoints, arrow, [](const auto& one) { return one->arrow; });
        if (owner != syncSelectPoints.end()) selectedSyncPoint = *owner;
    }
    showSyncLinks();
}

void levelCreator::releaseSyncPanel(Vec2 touch) {
    const Ref<syncSelectPoint> start = std::exchange(syncDragStart_, nullptr);
    // Without movement this was a click, and the dot goes on waiting for a second press.
    if (!start || start != firstSyncPoint || !dragging_) return;
    const auto handle = firstTouched<syncSelectPoint>(physics().collidersAt(touch));
    if (!handle || handle == start) return;
    firstSyncPoint = selectedSyncPoint = nullptr;
    if (SyncObjects(start->placableObject, handle->placableObject)) selectedSyncPoint = start;
    showSyncLinks();
}

bool levelCreator::SyncObjects(Ref<placableObject> follower, Ref<placableObject> partner) {
    if (follower == partner) return false;
    // Linking back along an existing link turns it round: without this step the old link would
    // count as a loop and be refused.
    if (partner->synchronizedObject == follower) partner->synchronizeWith(nullptr);
    if (closesLoop(partner, follower)) {
        showSyncText("You can't create loops", 2);
        return false;
    }
    follower->synchronizeWith(partner);
    return true;
}

void levelCreator::UnsyncObjects() {
    if (!selectedSyncPoint) return;
    std::exchange(selectedSyncPoint, nullptr)->placableObject->synchronizeWith(nullptr);
    showSyncLinks();
}

void levelCreator::QuickUnsyncObjects() {
    animatingPlacableObject->synchronizeWith(nullptr);
    setAnimatePanelV2();
}

void levelCreator::showSyncLinks() {
    for (const Ref<syncSelectPoint>& handle : syncSelectPoints) {
        handle == firstSyncPoint ? handle->Select() : handle->Deselect();
        const Ref<placableObject> partner = handle->placableObject->synchronizedObject;
        // A link to an inactive partner, or to one without keyframes, is kept but not drawn.
        handle->arrow->setActive(partner && partner->isActive() && !partner->movementPointsV2.empty());
        if (!partner) continue;
        handle->arrow->setArrow(handle->object()->localPosition(), levelPosition(*partner->object()));
        handle->arrow->setColor(handle == selectedSyncPoint ? selectedArrowColor : syncArrowColor);
    }
    syncRatioUI->setActive(selectedSyncPoint && selectedSyncPoint->arrow->isActive());
    if (!syncRatioUI->isActive()) return;
    // A step of 0 fills in the captions and turns a stored ratio of 0 into 1.
    ChangeSyncRatio(0);
    syncText->setAlpha(0);
}

// Both notices stand out from the panel's captions in plain white.
void levelCreator::showSyncText(const std::string& text, float duration) {
    syncText->text = text;
    syncText->color = untinted;
    syncTextFadeOutTimer = duration;
}

void levelCreator::fadeSyncText() {
    if (syncTextFadeOutTimer <= 0) return;
    countDown(syncTextFadeOutTimer);
    // The time left is the opacity: with a duration of 2 the text stays opaque until 1 is left,
    // and with 0.25 left it has a quarter of its opacity.
    syncText->setAlpha(clamp01(syncTextFadeOutTimer));
}

// Returns a reference, so that setSyncRatio writes straight into the follower.
int& levelCreator::selectedSyncRatio() const {
    return selectedSyncPoint->placableObject->synchSpeedRatio;
}

// The sign is the operation and the size is the number: 3 reads "X3" and -3 reads "/3".
void levelCreator::setSyncRatio(int ratio) {
    ratio = selectedSyncRatio() = std::clamp(ratio, -largestRatio, largestRatio);
    syncOperationText->text = operationOf(ratio);
    syncRatioText->text = fmt::format("{}{}", operationOf(ratio), std::abs(ratio));
}

// Steps over 0, which is neither operation: down from 1 leads to -1, and up from -1 leads to 1.
void levelCreator::ChangeSyncRatio(int dir) {
    const int ratio = selectedSyncRatio() + dir;
    setSyncRatio(ratio != 0 ? ratio : dir < 0 ? -1 : 1);
}

void levelCreator::OpenSyncPopUp() {
    syncInputField->setTextSilently(std::to_string(std::abs(selectedSyncRatio())));
    syncPopUp->show();
    syncInputField->focus();
}

// Text that is not a positive number changes nothing. The sign is kept, so typing 5 over "/3"
// gives "/5".
void levelCreator::OnSyncInputChanged(const std::string& text) {
    const int typed = parseInt(text).value_or(0);
    if (typed > 0) setSyncRatio(selectedSyncRatio() < 0 ? -typed : typed);
}

void levelCreator::ChangeSyncOperation() {
    setSyncRatio(-selectedSyncRatio());
}

} // namespace pinvale
