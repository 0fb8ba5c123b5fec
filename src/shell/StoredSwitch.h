#pragma once

#include "platform/host/Environment.h"
#include "platform/storage/Preferences.h"

namespace pinvale {

/// Multiplies a stored switch of 1 or -1 by `direction`, and returns the result.
inline int turnSwitch(const char* key, int byDefault, int direction) {
    const int stored = prefs().getInt(key);
    const int turned = (stored == 0 ? byDefault : stored) * direction;
    prefs().setInt(key, turned);
    return turned;
}

} // namespace pinvale
