#pragma once

#include "play/obstacles/PieceButton.h"

namespace pinvale {

/// Makes its pieces solid while it is held.
class actiavationButton : public PieceButton {
public:
    actiavationButton() : PieceButton(false) {}
};

} // namespace pinvale
