#pragma once

#include "economy/SkinInterface.h"

namespace pinvale {

/// Empty when no item of the list has that id.
template <class Item>
Ref<Item> findItem(const Refs<Item>& items, std::string_view itemID) {
    const auto found = std::ranges::find_if(items, [&](const Ref<Item>& item) { return item->itemID == itemID; });
    return found == items.end() ? nullptr : *found;
}

template <class... Items>
Refs<SkinInterface> joinItems(const Refs<Items>&... lists) {
    Refs<SkinInterface> joined;
    (joined.insert(joined.end(), lists.begin(), lists.end()), ...);
    return joined;
}

} // namespace pinvale
