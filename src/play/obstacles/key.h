#pragma once

#include "play/obstacles/Registered.h"

namespace pinvale {

/// Opens the laser door that follows it in the level.
class key : public Registered<key, &Movement2::keys> {
public:
    Ref<Object> laser; ///< Set by the builder. Without it the key cannot be picked up.

    void ResetObject();

    void onStart() override;
    void onFrame() override;
    void onTriggerBegin(Ref<Collider> other) override { OnPickUp(*other); }
    void onTriggerStay(Ref<Collider> other) override { OnPickUp(*other); }

private:
    void OnPickUp(const Collider& collider);
    void setTaken(bool taken);

    bool ReadyOpen = false; ///< The laser is drawing back.
};

} // namespace pinvale
