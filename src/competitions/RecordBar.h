#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// A score's way towards the world record.
struct RecordBar {
    Ref<Object> root;
    Ref<Object> bar, noWifiText, Trophy;
    Ref<Image> Trophyfill;
    Ref<Object> p1, p2;       ///< The markers of the score and the record; each one's first child has a text.
    Ref<Object> pstart, pend; ///< The bar's ends.

    /// Without a record, only `noWifiText` shows.
    void setNodge(int score, int worldRecord, int rank) const;
};

} // namespace pinvale
