#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// Adds up the play time of all runs.
class gameTimeCounter : public Manager {
public:
    static inline Ref<gameTimeCounter> instance;

    static constexpr int watchSkinMinutes = 600;

    float storePeriod = 10;   ///< Seconds.
    float storeTimer = 0;     ///< Seconds until the play time is stored again.
    double nextMilestone = 0; ///< Minutes of play at which the next is reported.

    float GetTotalMinutes() const { return static_cast<float>(sessionMinutes_); }
    /// Takes over a longer play time from another device.
    void raiseMinutesTo(double minutes) { sessionMinutes_ = std::max(sessionMinutes_, minutes); }

    void onStart() override;
    void onFrame() override;

private:
    void store();

    double sessionMinutes_ = 0;
    bool unlocked_ = false;
};

} // namespace pinvale
