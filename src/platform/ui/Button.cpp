/*
 * Lays out and colours whichever parts a button has, from its interactable, hover and press state.
 * The face comes first because it may decide the button's size, which the lip then copies.
 */
#include "platform/ui/Button.h"

namespace pinvale {
namespace {

constexpr float lipShade = 0.66f;
constexpr float disabledAlpha = 0.4f;
constexpr Color hoverSheen{1, 1, 1, 0.08f};
constexpr Color pressSheen{0, 0, 0, 0.12f};

bool isBright(Color color) {
    // Opaque yellow (1, 1, 0) gives 0.89 and is bright; at half alpha it gives 0.445 and is dark.
    return (0.3f * color.r + 0.59f * color.g + 0.11f * color.b) * color.a > 0.5f;
}

} // namespace

void Button::arrange() {
    if (!face) return;
    const bool hovered = interactable && isHovered();
    const bool sunk = interactable && isPressed();

    // The face may sit on the button's own object; laying that element out would call this method
    // again without end.
    if (const Ref<Element> body = face->get<Element>(); body && body != this) {
        body->size = size;
        body->fit = fit;
        body->layOutAsChild();
        size = body->size;
        body->placeAt({0, sunk ? -lipDepth : 0});
    }
    if (fade) fade->alpha = interactable ? 1 : disabledAlpha;
    if (sheen) sheen->color = sunk ? pressSheen : hovered ? hoverSheen : transparent;
    if (lip) {
        // Under a face that is not solid, the lip would show through.
        const bool shown = interactable && face->isEnabled() && face->color.a >= 1;
        lip->color = (face->color * lipShade).withAlpha(shown ? 1 : 0);
        lip->size = size;
        lip->offset = {0, -lipDepth};
    }
    matchInkToFace();
}

void Button::matchInkToFace() {
    const bool bright = interactable && isBright(face->color); // A faded face is dark.
    // Ink is touched only when the brightness flips, and only if it has the opposite ink colour,
    // so other colours survive.
    if (bright == std::exchange(faceWasBright_, bright)) return;
    for (const Ref<Drawable>& ink : {Ref<Drawable>(label), Ref<Drawable>(icon)}) {
        if (ink && ink->color == (bright ? inkOnDark : inkOnBright)) ink->color = bright ? inkOnBright : inkOnDark;
    }
}

} // namespace pinvale
