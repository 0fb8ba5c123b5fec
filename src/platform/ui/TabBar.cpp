/*
 * Reports clicks on a row of tabs and slides a marker to the selected one. `onWake` ties each
 * button to its index, and `arrange` moves the marker, so `select` has only an index to store.
 */
#include "platform/ui/TabBar.h"

namespace pinvale {
namespace {

constexpr float markerEasing = 0.3f; // Of the way that is left, in a frame.

} // namespace

void TabBar::onWake() {
    int index = 0;
    for (const Ref<Button>& button : buttons) {
        button->onClick.add([self = Ref(this), clicked = index++] {
            if (!self) return;
            // Selects first, so that a listener asking for `selected` gets the new tab.
            self->select(clicked);
            self->onSelect.emit(clicked);
        });
    }
}

void TabBar::arrange() {
    Stack::arrange();
    if (!marker || selected_ < 0 || selected_ >= std::ssize(buttons)) return;
    const Button& tab = *buttons[selected_];
    marker->size = tab.size;
    // The first pass after enabling jumps all the way; later ones ease.
    marker->offset = blend(marker->offset, Vec2(tab.object()->localPosition()), settled_ ? markerEasing : 1);
    settled_ = true;
}

} // namespace pinvale
