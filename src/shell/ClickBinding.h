#pragma once

#include "shell/SoundMaker.h"

namespace pinvale {

/// Adds the click sound and `action` to what the button does.
inline void addClick(Button& button, Action action) {
    button.onClick.add([action = std::move(action)] {
        SoundMaker::instance->playClickSound();
        action();
    });
}

/// Makes the click sound and `action` all that the button does.
inline void bindClick(Button& button, Action action) {
    button.onClick.set([action = std::move(action)] {
        SoundMaker::instance->playClickSound();
        action();
    });
}

} // namespace pinvale
