#pragma once

#include "economy/BallEffect.h"
#include "economy/shop.h"
#include "play/Registry.h"

namespace pinvale {

/// Calls one of `skin`'s hooks on the selected ball skin, if there is one, and then on each equipped effect.
template <class Hook, class... Args>
void tellBallSkins(Hook hook, Args... args) {
    const shop& catalogue = *shop::Instance;
    if (catalogue.selectedSkin) std::invoke(hook, *catalogue.selectedSkin, args...);
    forEachExisting(catalogue.activeBallEffects, [&](BallEffect& effect) { std::invoke(hook, effect, args...); });
}

} // namespace pinvale
