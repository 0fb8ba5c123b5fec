#pragma once

#include "play/obstacles/PieceButton.h"

namespace pinvale {

/// Takes its pieces away while it is held.
class deactivationButton : public PieceButton {
public:
    deactivationButton() : PieceButton(true) {}
};

} // namespace pinvale
