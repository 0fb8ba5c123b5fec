#pragma once

#include "platform/Platform.h"

// Lists of objects that are switched together. Entries that have been destroyed are skipped.
namespace pinvale {

inline void setAllActive(const Refs<Object>& objects, bool active) {
    for (const Ref<Object>& object : Refs<Object>(objects)) {
        if (object) object->setActive(active);
    }
}

inline bool anyActive(const Refs<Object>& objects) {
    return std::ranges::any_of(objects, [](const Ref<Object>& object) { return object && object->isActive(); });
}

} // namespace pinvale
