/*
 * Places a score and the world record as markers between the bar's two ends, and fills the trophy
 * by the score's share.
 */
#include "competitions/RecordBar.h"

namespace pinvale {

void RecordBar::setNodge(int score, int worldRecord, int rank) const {
    const bool known = worldRecord > 0;
    noWifiText->setActive(!known);
    bar->setActive(known);
    Trophy->setActive(known && rank == 1);
    if (!known) return;

    // Only the holder of the record reaches the end.
    const auto goal = static_cast<float>(worldRecord + (rank == 1 ? 0 : 1));
    // With a record of 100 held by someone else the goal is 101, so a score of 50 stands at about
    // 0.495 and the record at about 0.99. For the holder the goal is 100 and both reach 1. The
    // inset pulls a marker back from its point, except at share 0, where it stays on pstart.
    const auto mark = [&](Object& marker, int value) {
        constexpr Vec3 inset{10, 0, 0};
        const float share = clamp01(static_cast<float>(value) / goal);
        marker.setLocalPosition(blend(pstart->localPosition(), pend->localPosition(), share) -
                                (share > 0 ? inset : Vec3(0)));
        marker.child(0)->get<Text>()->text = std::to_string(value);
        return share;
    };
    Trophyfill->fillAmount = mark(*p1, score);
    mark(*p2, worldRecord);
}

} // namespace pinvale
