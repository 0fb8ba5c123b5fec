#pragma once

#include <vector>

#include "platform/physics/Collider.h"

namespace pinvale {

/// Remembers which colliders touch, and tells their objects when that begins, stays and ends. Touches are compared
/// from step to step by collider, so nothing that happens to Box2D's own contacts can look like a bounce.
class Contacts {
public:
    /// Notes that the two touch in this step; repeats are harmless. A ball hears of it after the other.
    void note(Collider& a, bool aIsBall, Collider& b, bool bIsBall);

    /// Ends the step: sends the ends, then the begins and stays, each in the order of the colliders' ages.
    void deliver();

    /// Ends the touches of a collider that stopped running.
    void forget(const Collider& collider);

private:
    enum class Phase { Begin, Stay, End };

    struct Touch {
        std::pair<std::uint64_t, std::uint64_t> key;
        Ref<Collider> first;
        Ref<Collider> second;
        bool trigger;
        bool announced = false;
        bool over = false;
    };

    static void send(Touch touch, Phase phase);

    std::vector<Touch> noted_;
    std::vector<Touch> touching_; ///< Sorted by key.
    std::vector<Touch> ended_;
};

} // namespace pinvale
