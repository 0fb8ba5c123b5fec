/*
 * Lays out the empty scene under the root, with one canvas for each value of Layer.
 */
#include "content/Stage.h"

namespace pinvale::content {

Stage::Stage(Ref<Object> root)
    : managers_(root->addChild("managers")), world_(root->addChild("world")), gameMode_(root->addChild("GameMode")) {
    gameMode_->hide();

    // Same order as Layer, whose values index the canvases.
    constexpr std::array names{"hud", "screens", "counters", "dialogs", "loading", "messages", "toasts", "top"};
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        layers_[i] = root->addChild(names.at(i));
        layers_[i]->add<Canvas>();
    }
}

} // namespace pinvale::content
