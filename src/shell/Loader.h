#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// The whole of the first scene: it hands over to the game once the window has had time to appear.
class Loader : public Component {
public:
    void onStart() override;
};

} // namespace pinvale
