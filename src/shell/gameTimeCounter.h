#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// Adds up the play time of all runs.
class gameTimeCounter : public Manager {
public:
    static inline Ref<gameTimeCounter> instance;

    static constexpr int watchSkinMinutes = 600;

    float storePeriod = 10; ///< Seconds.

    float GetTotalMinutes() const { return static_cast<float>(sessionMinutes_); }
    /// Takes over a longer play time from another device.
    void raiseMinutesTo(double minutes) { sessionMinutes_ = std::max(sessionMinutes_, minutes); }

    void onStart() override;
    void onFrame() override;

private:
    void store();

    double sessionMinutes_ = 0;
    double nextMilestone_ = 0; ///< Minutes.
    float storeTimer_ = 0;
    bool unlocked_ = false;
};

} // namespace pinvale
