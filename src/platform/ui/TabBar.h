#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"

namespace pinvale {

/// A row of buttons with a marker that slides behind the selected one. A click selects its button.
class TabBar : public Stack {
public:
    explicit TabBar(Vec2 size) : Stack(Direction::Row, size) {}

    Event<int> onSelect; ///< A tab was clicked.

    Refs<Button> buttons; ///< Its children, complete before it wakes.
    Ref<Image> marker;

    int selected() const { return selected_; }
    /// Moves the marker and sends nothing.
    void select(int index) { selected_ = index; }

    void onWake() override;
    void onEnable() override { settled_ = false; }

protected:
    void arrange() override;

private:
    int selected_ = 0;
    bool settled_ = false;
};

} // namespace pinvale
