#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// A backdrop of the playing field.
class background : public Component {
public:
    Refs<Object> backgroundParts;
    Color counterNormalColor;
    Color counterShineColor;
};

} // namespace pinvale
