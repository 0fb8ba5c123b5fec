/*
 * Turns each ObjectKind into a template, a function that makes a new object of that kind when it
 * is called. One table row per kind holds its name, tag and rating and a pointer to an instance of
 * make(). That adds the kind's component, sets the shared fields, runs the shape function and, for
 * the editor, fills in the editor's data. The rows are indexed by type digit, and a static_assert
 * holds the table to that order.
 */
#include "content/levels/ObjectTemplates.h"

#include "editor/PlacableDoor.h"
#include "editor/PlacableTeleport.h"
#include "editor/placableActivation.h"
#include "editor/placableBallStop.h"
#include "editor/placableForwardButton.h"
#include "editor/placableHangingBall.h"
#include "editor/placableKey.h"
#include "editor/placableLeverage.h"
#include "editor/placableParent.h"
#include "editor/placablePhysicsBall.h"
#include "editor/placableRotatable.h"
#include "editor/placableScrew.h"
#include "editor/placableTeleport2.h"

namespace pinvale::content {
namespace {

// The maker is a plain function pointer, which lets the whole table be a compile-time constant. A
// row that stops after its name gets the default rating and tag.
struct KindRow {
    ObjectKind kind;
    void (*make)(Object& root, const KindRow& row, ObjectUse use);

    /// Play and the editor tell objects apart by their names. Only frame walls may begin with "W", only the two hold
    /// buttons with "X" and "Z", switching walls with "Sw" and keys with "ke"; "leverageReal", "rotatableReal",
    /// "actionButton" and "gravityButton" are looked for anywhere in a name.
    const char* name;
    float performanceRating = 1;
    const char* tag = "";
};

void describeForEditor(placableObject& placable) {
    using enum ObjectKind;
    const ObjectKind kind = placable.kind;
    placable.copyable =
        kind != Group && kind != ActivationButton && kind != DeactivationButton && kind != GravityButton;
    placable.reverseCopyOrder = kind == Door || kind == SwitchingGhost || kind == SecondPortal;
    // Gathers the drawables that exist at this moment, which is why make() calls this function
    // after shape().
    placable.spriteRenderers = placable.object()->allBelow<Drawable>();

    // The later tests win: a hued placable that was also a Lever would be labelled "Stiffness".
    if (placable.get<HuedPlacable>()) placable.AVariableText = "Colour";
    if (kind == Lever) placable.AVariableText = "Stiffness";
    if (kind == TurnableWall) placable.AVariableText = "Turning range";
}

// The component and the shape function are template arguments, so each pair yields a separate
// function that fits the pointer in KindRow.
template <class Placable, auto shape>
void make(Object& root, const KindRow& row, ObjectUse use) {
    Placable& placable = *root.add<Placable>();
    // Set before shape() runs, so a shape function that serves several kinds, as shapeSpinner does
    // for Paddle, Cross and Triangle, can read which one it is drawing.
    placable.kind = row.kind;
    placable.objectName = nameOf(row.kind);
    placable.performanceRating = row.performanceRating;
    // Has to be "if constexpr", so that the field is only looked up on PlacableTeleport. Its two
    // rows differ just here: Portal gets true and SecondPortal false.
    if constexpr (std::same_as<Placable, PlacableTeleport>) placable.isFirts = row.kind == ObjectKind::Portal;
    shape(placable, use);
    if (use == ObjectUse::Editor) describeForEditor(placable);
}

using enum ObjectKind;
using Plain = placableObject;
using Uniform = placableOneDimensionObject;

// A row's position is its type digit. A new kind must go in at its own digit, and moving a row
// without changing its digit stops the build.
constexpr KindRow kinds[] = {
    {Wall, make<Plain, shapeWall>, "plank"},
    {RoundWall, make<Uniform, shapeRoundWall>, "roundWall"},
    {DisappearingWall, make<Plain, shapeDisappearingWall>, "disappearingWall"},
    {AppearingWall, make<Plain, shapeAppearingWall>, "appearingWall"},
    {Portal, make<PlacableTeleport, shapePortal>, "portal", 2},
    {SecondPortal, make<PlacableTeleport, shapePortal>, "secondPortal", 2},
    {ActivationButton, make<placableNoScale, shapeHoldButton>, "XactivationButton"},
    {ActivationPiece, make<placableActivation, shapeButtonPiece>, "activationPiece", 1, "button component"},
    {Key, make<placableKey, shapeKey>, "key"},
    {Door, make<PlacableDoor, shapeDoor>, "door", 1, "door"},
    {Paddle, make<Plain, shapeSpinner>, "paddle"},
    {Cross, make<Uniform, shapeSpinner>, "cross"},
    {Triangle, make<Plain, shapeSpinner>, "triangle"},
    {SwitchingWall, make<Plain, shapeSwitchingWall>, "SwitchingWall"},
    {SwitchingGhost, make<Plain, shapeSwitchingWall>, "SwitchingGhost"},
    {SwingingBall, make<placableHangingBall, shapeSwingingBall>, "swingingBall", 2},
    {DeactivationButton, make<placableNoScale, shapeHoldButton>, "ZdeactivationButton"},
    {DeactivationPiece, make<placableActivation, shapeButtonPiece>, "deactivationPiece", 1,
     "deactivation button compontent"},
    {Mirror, make<Plain, shapeMirror>, "mirror"},
    {StopSpot, make<placableBallStop, shapeStopSpot>, "stopSpot"},
    {Lever, make<placableLeverage, shapeLever>, "leverageReal", 2},
    {TurnableWall, make<placableRotatable, shapeTurnableWall>, "rotatableReal", 2},
    {AdditionBlock, make<Uniform, shapeAdditionBlock>, "additionBlock"},
    {Minimizer, make<Uniform, shapeMinimizer>, "minimizer"},
    {LooseBall, make<placablePhysicsBall, shapeLooseBall>, "looseBall", 2},
    {Snowball, make<Uniform, shapeSnowball>, "snowball", 2},
    {PressButton, make<placableActionButton, shapeActionButton>, "actionButtonPress"},
    {ForwardButton, make<placableForwardButton, shapeActionButton>, "actionButtonForward"},
    {ReverseButton, make<placableActionButton, shapeActionButton>, "actionButtonReverse"},
    {GravityButton, make<placableNoScale, shapeGravityButton>, "gravityButton"},
    {Group, make<placableParent, shapeGroup>, "group"},
    {Ellipse, make<Plain, shapeEllipse>, "ellipse"},
    {NeutralWall, make<Plain, shapeNeutralWall>, "neutralWall", 1, "Neutral"},
    {Laser, make<Plain, shapeLaser>, "laser", 1, "laser"},
    {SlidingWall, make<Plain, shapeSlidingWall>, "slidingWall", 2},
    {TwinPortal, make<placableTeleport2, shapeTwinPortal>, "twinPortal", 4},
    {Peg, make<placableScrew, shapePeg>, "peg"},
};

// Checked at compile time. A misplaced row returns false, a table that is too long fails the size
// test, and one that is too short fails because a constant expression may not read past the end of
// an array.
constexpr bool rowsFollowTheirDigits() {
    for (int digit = 0; digit < objectKindCount; ++digit) {
        if (typeDigit(kinds[digit].kind) != digit) return false;
    }
    return std::size(kinds) == objectKindCount;
}
static_assert(rowsFollowTheirDigits());

} // namespace

Template objectTemplate(ObjectKind kind, ObjectUse use) {
    // The row is looked up now and kept by reference, which stays valid because the table lives as
    // long as the program. Each call of the template makes a separate object.
    return [&row = kinds[typeDigit(kind)], use] {
        const Ref<Object> root = Object::create(row.name);
        // Name and tag are in place before the maker runs, so the component and shape code can
        // already read them.
        root->tag = row.tag;
        row.make(*root, row, use);
        return root;
    };
}

std::vector<Template> objectTemplates(ObjectUse use) {
    std::vector<Template> templates;
    // Walking the table in order puts the template for digit d at index d.
    for (const KindRow& row : kinds) templates.push_back(objectTemplate(row.kind, use));
    return templates;
}

} // namespace pinvale::content
