#pragma once

#include <array>

#include "platform/Platform.h"

namespace pinvale::content {

/// The screen canvases, from back to front. Within one, what was built later draws on top.
enum class Layer {
    Hud,     ///< Controls around a level in play.
    Screen,  ///< Whole screens: the start screen, lists, the shop.
    Counter, ///< The coin counter and the like, which stay over any screen.
    Dialog,  ///< Cards over a dimmed screen.
    Loading, ///< The loading screen, and the panels that block input during a wait.
    Message, ///< The terms and the message box.
    Toast,   ///< Toasts and brief notices, which are read over any dialog or wait.
    Top,     ///< Flying coins and the ad panel.
};

/// The empty game scene: the places where each area of the game puts its objects.
class Stage {
public:
    explicit Stage(Ref<Object> root);

    /// World objects that do not wait for the terms.
    Ref<Object> world() const { return world_; }
    /// The world objects of play. Hidden, with nothing in it woken, until the terms are agreed.
    Ref<Object> gameMode() const { return gameMode_; }
    /// A screen canvas, whose local coordinates are logical pixels from the bottom left.
    Ref<Object> layer(Layer layer) const { return layers_[static_cast<std::size_t>(layer)]; }

    /// Puts a manager on an always-active object of its own. Managers start in the order they are added.
    template <class T>
    Ref<T> addManager(std::string name) {
        return managers_->addChild(std::move(name))->add<T>();
    }

private:
    Ref<Object> managers_;
    Ref<Object> world_;
    Ref<Object> gameMode_;
    std::array<Ref<Object>, static_cast<std::size_t>(Layer::Top) + 1> layers_;
};

} // namespace pinvale::content
