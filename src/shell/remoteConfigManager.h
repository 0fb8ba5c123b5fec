#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// Fetches the remote settings once a run. Whatever fails, the values in force stay.
class remoteConfigManager : public Manager {
public:
    static inline Ref<remoteConfigManager> Instance;

    /// The outside services, once their check has passed. Until then analytics events are dropped.
    OutsideServices* app = nullptr;

    /// Reports the minutes played as a property of the player.
    void UpdateTotalTime(float totalTime);

    void onStart() override;

private:
    void registerDefaults();
    void fetch();
    void apply();
};

} // namespace pinvale
