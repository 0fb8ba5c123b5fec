/*
 * Shapes the buttons, the pieces they switch, and the group, for play, for the editor or for a
 * miniature. The button functions share one template that draws the face in each case but returns
 * a component in play alone, so a caller has to test the result before wiring it. The press,
 * forward and reverse buttons also hand their placable a function that builds connection lines on
 * demand.
 */
#include "content/kit/Theme.h"
#include "content/objects/ShapeParts.h"
#include "editor/placableActionButton.h"
#include "editor/placableActivation.h"
#include "editor/placableParent.h"
#include "play/obstacles/MovementButton.h"
#include "play/obstacles/actiavationButton.h"
#include "play/obstacles/connectionLine.h"
#include "play/obstacles/deactivationButton.h"
#include "play/obstacles/gravityButton.h"
#include "play/obstacles/parentObject.h"

namespace pinvale::content {
namespace {

constexpr float buttonRadius = 0.32f;

struct ButtonLook {
    const char* art;
    Color color;
};
constexpr ButtonLook activationLook{"activation-button", theme::mint};
constexpr ButtonLook deactivationLook{"deactivation-button", theme::coral};

/// The component is added in play alone. A ball passes over a button unhindered.
template <class Kind>
Ref<Kind> addButton(Object& root, ObjectUse use, ButtonLook look) {
    constexpr float pressedBrightness = 0.6f;
    const auto face = addArt(root, look.art, Vec2(2 * buttonRadius), look.color);
    addTrigger<CircleCollider>(root, use, buttonRadius);
    // The face and the collider call come before this, so the other uses still get their picture;
    // their callers receive null.
    if (use != ObjectUse::Play) return nullptr;

    const auto button = root.add<Kind>();
    button->spriteRenderer = face;
    button->originalColor = look.color;
    // The factor of 0.6 darkens the colour, and withAlpha(1) makes the result opaque whatever the
    // multiplication did to alpha.
    button->pressedColor = (look.color * pressedBrightness).withAlpha(1);
    return button;
}

// Each call makes a new line outside the tree, so the caller has to place it. Both strokes are
// unit squares, so the scale of xLine or yLine is directly its length and thickness.
Ref<Object> makeConnectionLine() {
    const auto root = Object::create("connectionLine");
    connectionLine& line = *root->add<connectionLine>();
    line.xLine = root->addChild("xLine");
    line.yLine = root->addChild("yLine");
    line.xSpriteRenderer = line.xLine->add<Sprite>(Picture(), Vec2(1));
    line.ySpriteRenderer = line.yLine->add<Sprite>(Picture(), Vec2(1));
    line.inactiveConnectionColor = theme::dim.withAlpha(0.4f);
    line.activeConnectionColor = theme::gold.withAlpha(0.8f);
    line.freezeConnectionColor = theme::sky.withAlpha(0.8f);
    // Comes last, when the sprites and the three state colours it draws on are set.
    line.show(connectionLine::State::Inactive);
    return root;
}

} // namespace

// Every kind other than ActivationButton becomes a deactivation button, so a new kind needs a
// branch of its own. The returned component is dropped, as nothing more is wired to it.
void shapeHoldButton(placableObject& placable, ObjectUse use) {
    if (placable.kind == ObjectKind::ActivationButton) {
        addButton<actiavationButton>(*placable.object(), use, activationLook);
    } else {
        addButton<deactivationButton>(*placable.object(), use, deactivationLook);
    }
}

/// Its mark is a small copy of its button.
void shapeButtonPiece(placableActivation& placable, ObjectUse use) {
    Object& root = *placable.object();
    // A DeactivationPiece starts as a solid block, and the other kind starts faint.
    const bool startsSolid = placable.kind == ObjectKind::DeactivationPiece;
    addBlock(root, use, "button-piece");
    if (!startsSolid) root.get<Sprite>()->setAlpha(faintAlpha(use));
    // In play a faint piece lets the ball through at first. The editor leaves the collider on,
    // since the piece is picked by it.
    if (use == ObjectUse::Play) root.get<Collider>()->setEnabled(startsSolid);

    const ButtonLook look = startsSolid ? deactivationLook : activationLook;
    placable.mark = root.addChild("mark", {0, 0, overParent});
    // As large as the plank is thick, so that it fits on the piece.
    addArt(*placable.mark, look.art, Vec2(plankSize.y), look.color);
}

void shapeActionButton(placableActionButton& placable, ObjectUse use) {
    Object& root = *placable.object();
    if (placable.kind == ObjectKind::ForwardButton) {
        placable.actionButton = addButton<forwardMovementButton>(root, use, {"forward-button", theme::sky});
    } else if (placable.kind == ObjectKind::ReverseButton) {
        placable.actionButton = addButton<reverseMovementButton>(root, use, {"reverse-button", theme::sky});
    } else {
        placable.actionButton = addButton<actionButton>(root, use, {"press-button", theme::gold});
    }
    // Null outside play. In play the button also gets a way back to its placable.
    if (placable.actionButton) placable.actionButton->placableActionButton = &placable;
    // The function itself is stored and not a line, so each call gives a separate object. This is
    // set for every use, also where there is no button component.
    placable.connectionLinePrefab = makeConnectionLine;
}

void shapeGravityButton(placableObject& placable, ObjectUse use) {
    Object& root = *placable.object();
    const auto button = addButton<gravityButton>(root, use, {"gravity-button", theme::violet});
    const auto arrow = root.addChild("arrow", {0, 0.025f, overParent}); // On the middle of the face, above the lip.
    addArt(*arrow, "gravity-arrow", Vec2(2 * buttonRadius));
    // The arrow is drawn for every use on a child of its own, so it can turn while the face stays
    // still.
    if (button) button->arrow = arrow;
}

void shapeGroup(placableParent& placable, ObjectUse use) {
    constexpr Vec2 handleSize{0.5f};
    Object& root = *placable.object();
    // The handle is for the editor alone. Play and miniature share the other branch and show
    // nothing of the group itself.
    if (use == ObjectUse::Editor) {
        addArt(root, "group", handleSize);
        addTrigger<BoxCollider>(root, use, handleSize);
    } else {
        placable.parentObject = root.add<parentObject>();
    }
}

} // namespace pinvale::content
