#pragma once

#include "platform/scene/Ref.h"

#include <algorithm>
#include <type_traits>

namespace pinvale {

/// Appends `entry` unless it is listed already. Entries that no longer exist leave on the way.
template <class T>
void enrol(Refs<T>& list, std::type_identity_t<Ref<T>> entry) {
    std::erase(list, Ref<T>());
    if (std::find(list.begin(), list.end(), entry) == list.end()) list.push_back(entry);
}

template <class T>
void withdraw(Refs<T>& list, std::type_identity_t<Ref<T>> entry) {
    std::erase(list, entry);
}

/// Calls `visit` with each entry that exists when its turn comes. A visit may change the list.
template <class T, class Visit>
void forEachExisting(const Refs<T>& list, Visit visit) {
    for (const Ref<T>& entry : Refs<T>(list)) {
        if (entry) visit(*entry);
    }
}

} // namespace pinvale
