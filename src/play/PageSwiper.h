#pragma once

#include "platform/Platform.h"

namespace pinvale {

class Mode2LevelMenager;

/// Moves the panel of level pages with the pointer, and turns the page when it has gone far enough.
class PageSwiper : public Manager {
public:
    static inline Ref<PageSwiper> instance;

    Ref<Mode2LevelMenager> levelMenager;
    float percentTreshold = 0.2f; ///< The share of the screen's width that turns a page.
    float easing = 1;             ///< Seconds of the snap.
    bool isSwiping = false;       ///< The panel is snapping.

    void OnDrag(const Drag& data);
    void OnEndDrag(const Drag& data);

    void onWake() override;
    void onDisable() override;

private:
    /// How far the panel follows the pointer to the left: not at all beyond the first and the last page.
    static float pullOf(const Drag& data);
    Sequence snap(Vec2 from);

    Vec2 panelLocation{0}; ///< Where the panel rests.
    SequenceId snap_{};
};

} // namespace pinvale
