#pragma once

#include "platform/Platform.h"

namespace pinvale {

class Movement2;

/// Counts the solved levels of the built-in sets, and turns them into the text that the online service keeps.
class levelProgressManager : public Manager {
public:
    static inline Ref<levelProgressManager> Instance;

    Ref<Movement2> movement2;
    int totalBounces = 0; ///< Contacts of the ball in all play.

    int getTotalLevelProgress() const;
    int getChristmasProgressNumber() const;
    int getHalloweenProgressNumber() const;

    /// 301 characters: "1" for a solved built-in level, else "0".
    std::string getTotalLevelProgressString() const;
    /// Sets as many levels as the text has characters; any but "0" means solved.
    void setTotalLevelProgressFromString(std::string_view levelsSolvedString);

    /// Stores `totalBounces`, and unlocks the skin that it earns.
    void storeTotalBounces() const;

    void onStart() override;
};

} // namespace pinvale
