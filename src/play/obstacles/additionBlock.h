#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// A block that gives a bounce back: hitting it costs the player's ball nothing, and an extra ball adds one.
class additionBlock : public Component {
public:
    void onContactBegin(Ref<Collider> other) override;
};

} // namespace pinvale
