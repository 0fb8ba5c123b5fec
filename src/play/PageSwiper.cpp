/*
 * Turns a drag into a panel offset and, on release, into a page turn. Both handlers measure with
 * pullOf, where a positive pull means the pointer went left, towards the next page. panelLocation
 * is the resting place that offsets start from and that snap glides to.
 */
#include "play/PageSwiper.h"

#include "play/Mode2LevelMenager.h"
#include "play/PageMenager.h"
#include "shell/SoundMaker.h"

namespace pinvale {

void PageSwiper::onWake() {
    panelLocation = object()->localPosition();
}

void PageSwiper::onDisable() {
    // Hiding the panel ends a snap half way.
    object()->setLocalPosition(panelLocation);
    isSwiping = false;
}

float PageSwiper::pullOf(const Drag& data) {
    const PageMenager& pages = *PageMenager::instance;
    const float pull = data.pressPosition.x - data.position.x;
    // On page 0 a pull to the right looks for page -1, so the panel stays put.
    const int towards = pages.selectedPage() + (pull > 0 ? 1 : -1);
    return towards >= 0 && towards < pages.getNumOfPages() ? pull : 0;
}

void PageSwiper::OnDrag(const Drag& data) {
    if (levelMenager->onlyCode) return;
    stopSequence(snap_);
    object()->setLocalPosition(panelLocation - Vec2(pullOf(data), 0));
}

void PageSwiper::OnEndDrag(const Drag& data) {
    if (levelMenager->onlyCode) return;

    const float share = pullOf(data) / screenSize.x;
    if (std::abs(share) >= percentTreshold) {
        SoundMaker::instance->playSwipeSound();
        share > 0 ? PageMenager::instance->RightPage() : PageMenager::instance->LeftPage();
        // Moves the resting place before the snap, so that hiding the panel midway still lands on
        // the new page.
        panelLocation.x -= std::copysign(screenSize.x, share);
    }
    stopSequence(snap_);
    snap_ = run(snap(object()->localPosition()));
}

Sequence PageSwiper::snap(Vec2 from) {
    isSwiping = true;
    for (float t = 0; t <= 1;) {
        t += frameSeconds / easing;
        object()->setLocalPosition(blend(from, panelLocation, smoothStep(t)));
        co_await nextFrame();
    }
    isSwiping = false;
}

} // namespace pinvale
