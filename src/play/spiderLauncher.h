#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// A hanging or loose ball that the player can pull and throw.
class spiderLauncher : public Component {
public:
    int ornamentIndex = 0;

    bool noString = false;

    void restartSpider(bool fromeEnable);
    void Down(Vec2 screenPoint);
};

} // namespace pinvale
