#pragma once

#include "content/kit/Ui.h"

namespace pinvale::content {

struct RestartBar {
    Ui row; ///< Takes further buttons.
    Ref<Button> restart;
};

/// The bar that covers the buttons under the field after a fail, so that the field itself stays in view. It starts
/// hidden, and its button, named "tryAgain", is the caller's to bind.
RestartBar makeRestartBar(const Ui& layer, const std::string& name);

} // namespace pinvale::content
