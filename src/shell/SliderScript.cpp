/*
 * Forwards slider drags to onDragAction for as long as this component exists.
 */
#include "shell/SliderScript.h"

namespace pinvale {

void SliderScript::onWake() {
    get<Slider>()->onDrag.add([self = Ref(this)] {
        if (self) callIfSet(self->onDragAction);
    });
}

} // namespace pinvale
