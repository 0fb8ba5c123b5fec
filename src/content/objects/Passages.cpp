/*
 * Assembles the portals, lasers, keys, doors, mirrors, minimizers and stop spots from a few shared
 * helpers, with most sizes taken from objectSize. Art is made for every use, while the components
 * that act on a ball are added in play alone. Sprites that follow an object's hue are first
 * gathered in huedSprites and then coloured by setHue, so a sprite added after that call would
 * miss the colour. Several roots or parts carry a scale, and sizes below them are in those scaled
 * units.
 */
#include "content/kit/Theme.h"
#include "content/objects/ShapeParts.h"
#include "editor/PlacableDoor.h"
#include "editor/PlacableTeleport.h"
#include "editor/placableBallStop.h"
#include "editor/placableKey.h"
#include "editor/placableTeleport2.h"
#include "play/obstacles/TereportObstacle.h"
#include "play/obstacles/ballStop.h"
#include "play/obstacles/key.h"
#include "play/obstacles/minimizer.h"
#include "play/obstacles/parentObject.h"
#include "play/obstacles/reflectingObstacle.h"
#include "play/obstacles/rotatingBehaviour.h"

namespace pinvale::content {

// The kinds that a ball goes through or into, and the lasers that bar its way.
namespace {

constexpr float portalHalfWidth = objectSize::portalHalfWidth;
constexpr float portalHue = 0.76f;
constexpr float twinPortalHue = 0.5f;
constexpr float doorHue = 0.12f;

/// The mouth lies further than one step's travel in front of the back, so that the fastest ball is sent in time.
Ref<TereportObstacle> addPortal(Object& portal, HuedPlacable& placable, ObjectUse use, std::string_view core) {
    constexpr Vec2 artSize{2, 0.6f};
    constexpr Vec2 backSize = objectSize::portalBack;
    // Appended and not assigned, as a twin portal comes through here twice. The core is left out
    // of the list and keeps its own colour.
    placable.huedSprites.push_back(addArt(portal, "portal", artSize));
    addArt(portal, core, artSize);
    addTrigger<BoxCollider>(portal, use, objectSize::portalMouth);

    const auto exit = portal.addChild("teleportationPoint");
    // The back lies on the negative y side, so the portal's open front faces positive y.
    const auto back = portal.addChild("back", {0, -objectSize::portalBackDepth, overParent});
    addBar(*back, backSize);
    addSolid<BoxCollider>(*back, use, backSize);
    if (use != ObjectUse::Play) return nullptr;

    back->add<teleportBack>();
    const auto teleport = portal.add<TereportObstacle>();
    teleport->teleportationPoint = exit;
    return teleport;
}

/// Returns the sprite that takes the beam's colour.
Ref<Sprite> addBeam(Object& laser, ObjectUse use, Color color) {
    constexpr Vec2 size = objectSize::beam;
    // The glow is three times as high as the collider, so its outer parts do not stop a ball.
    const auto beam = addArt(laser, "beam", {size.x, 3 * size.y}, color);
    addArt(laser, "beam-spark", size);
    addSolid<BoxCollider>(laser, use, size);
    return beam;
}

/// A solid part of a door's frame. The door stretches it by its x scale, which is half its length.
Ref<Object> addDoorPart(Object& parent, Object& door, ObjectUse use, Vec2 size) {
    const auto part = parent.addChild("doorFrame", {0, 0, overParent});
    // The part is 2 long in its own units, so a size.x of 3 would give a scale of 1.5 and a length
    // of 3. The y scale stays 1, which keeps the thickness unchanged by stretching.
    part->setLocalScale(Vec2(size.x / 2, 1));
    addBar(*part, {2, size.y});
    addSolid<BoxCollider>(*part, use, Vec2(2, size.y));
    // Given the door and not the direct parent, as a post hangs from a holder in between.
    if (use == ObjectUse::Play) part->add<MovementChildObject>(&door);
    return part;
}

} // namespace

void shapePortal(PlacableTeleport& placable, ObjectUse use) {
    // One unit of x is half the portal's width, which is why the art is 2 wide.
    placable.object()->setLocalScale(Vec2(portalHalfWidth, 1));
    addPortal(*placable.object(), placable, use, "portal-core");
    placable.setHue(portalHue);
}

/// The two stand back to back, so that a ball leaps whatever lies between them.
void shapeTwinPortal(placableTeleport2& placable, ObjectUse use) {
    constexpr float leap = objectSize::twinPortalLeap;
    Object& root = *placable.object();
    root.setLocalScale(Vec2(portalHalfWidth, 1));
    const auto first = addPortal(root, placable, use, "twin-portal-core");

    const auto twin = root.addChild("twin", {0, -leap, 0});
    // Turned half round, the twin has its back towards the first portal and its front facing away.
    // As a child of the root it inherits the width scale and sets none itself.
    twin->setLocalAngle(180);
    const auto second = addPortal(*twin, placable, use, "twin-portal-core");

    const auto tunnel = root.addChild("tunnel", {0, -leap / 2, -overParent});
    // Centred between the portals and 0.4 shorter than the leap, which leaves 0.2 free at each
    // end. It joins the list before setHue, so it takes the same hue.
    placable.huedSprites.push_back(tunnel->add<Sprite>(Picture(), Vec2(1.8f, leap - 0.4f), untinted.withAlpha(0.1f)));
    placable.setHue(twinPortalHue);
    // Outside play both references are null, so the pairing below must not be reached.
    if (use != ObjectUse::Play) return;
    first->otherTeleport = second;
    second->otherTeleport = first;
}

void shapeLaser(placableObject& placable, ObjectUse use) {
    addBeam(*placable.object(), use, theme::coral);
}

void shapeKey(placableKey& placable, ObjectUse use) {
    Object& root = *placable.object();
    placable.huedSprites = {addArt(root, "key", Vec2(0.62f))};
    // The same starting hue as the door's, so that a key and a door look like a pair.
    placable.setHue(doorHue);
    addTrigger<CircleCollider>(root, use, objectSize::keyRadius);
    if (use == ObjectUse::Play) root.add<key>();
}

void shapeDoor(PlacableDoor& placable, ObjectUse use) {
    constexpr Vec2 barSize = objectSize::doorBar;
    constexpr Vec2 postSize = objectSize::doorPost;
    constexpr float halfOpening = objectSize::doorHalfOpening;

    Object& root = *placable.object();
    // Both bars start at the root's origin and get their places from SetStartScale at the end.
    placable.leftbar = addDoorPart(root, root, use, barSize);
    placable.rightbar = addDoorPart(root, root, use, barSize);
    placable.mainHandle = root.addChild("mainHandle");
    placable.mainHandle->setLocalScale(Vec2(halfOpening, 1));
    const auto laser = placable.mainHandle->addChild("laser");
    laser->tag = "laser";
    // Untinted, as the hue set next gives the beam its colour.
    placable.huedSprites = {addBeam(*laser, use, untinted)};
    placable.setHue(doorHue);

    const auto addHolder = [&](float angle) {
        // Door parts run along x, so a quarter turn stands a post upright. Placed half its length
        // down, the post reaches from the door's line at y = 0 to -postSize.x.
        const auto holder = root.addChild("postHolder", {0, -postSize.x / 2, 0});
        holder->setLocalAngle(angle);
        return holder;
    };
    placable.leftHandleHolder = addHolder(-90);
    placable.rightHandleHolder = addHolder(90);
    placable.leftHandle = addDoorPart(*placable.leftHandleHolder, root, use, postSize);
    placable.rightHandle = addDoorPart(*placable.rightHandleHolder, root, use, postSize);
    placable.minScaleY = 0.8f; // A shorter post would not reach past its bar.
    if (use == ObjectUse::Editor) placable.parentCollider = root.add<BoxCollider>();

    // These calls stay at the end, as bars, handles, holders and limits all have to be set before
    // the parts are laid out.
    placable.remeberScale();
    placable.SetStartScale(1, 1); // Puts the parts in their places.
}

void shapeMirror(placableObject& placable, ObjectUse use) {
    // The core lies more than a ball's radius inside the pane, so that the ball's centre reaches the pane first.
    constexpr Vec2 paneSize = objectSize::mirrorPane;
    constexpr Vec2 coreSize{0.6f, 0.02f};
    Object& root = *placable.object();
    // A smaller scale would also shrink the margin between the core and the edge of the pane,
    // which has to stay wider than a ball's radius.
    placable.minScaleX = placable.minScaleY = 1;
    addArt(root, "mirror", paneSize);
    if (use == ObjectUse::Play) {
        // The solid core exists in play alone, while the pane's trigger below is requested for
        // every use.
        root.add<BoxCollider>(coreSize);
        root.add<reflectingObstacle>();
    }
    addTrigger<BoxCollider>(root, use, paneSize);
}

void shapeMinimizer(placableObject& placable, ObjectUse use) {
    constexpr float radius = objectSize::minimizerRadius;
    Object& root = *placable.object();
    // The picture has a child of its own, so it can spin without turning the root and its trigger.
    const auto swirl = root.addChild("swirl");
    addArt(*swirl, "minimizer", Vec2(2 * radius));
    addTrigger<CircleCollider>(root, use, radius);
    if (use != ObjectUse::Play) return;
    swirl->add<rotatingBehaviour>(-0.5f);
    root.add<minimizer>();
}

void shapeStopSpot(placableBallStop& placable, ObjectUse use) {
    constexpr float rangeRadius = objectSize::stopSpotRadius;
    // Undoes the root's scale, so the mark has a radius of 0.3 for any range: with a range of 1.5
    // it is 0.2, and 1.5 * 0.2 = 0.3.
    constexpr float markScale = 0.3f / rangeRadius;
    Object& root = *placable.object();
    root.setLocalScale(Vec2(rangeRadius));
    placable.minScaleX = 0.6f;
    addArt(root, "stop-range", Vec2(2));
    // The editor picks the spot by its mark and not by the whole range, so spots with overlapping
    // ranges can be told apart.
    if (use == ObjectUse::Editor) addTrigger<CircleCollider>(root, use, markScale);

    Object& mark = *(placable.mark = root.addChild("mark"));
    mark.setLocalScale(Vec2(markScale));
    const auto sprite = addArt(mark, "stop-spot", Vec2(2), theme::ink.withAlpha(faintAlpha(use)));
    if (use != ObjectUse::Play) return;
    // A radius of 1 on the mark is again 0.3 in the world at the base scale, so the ball has to
    // reach the mark itself and not just the range.
    addTrigger<CircleCollider>(mark, use, 1.0f);
    ballStop& spot = *mark.add<ballStop>();
    // Keeps the picture already shown, so the spot can change to the web and back.
    spot.normalSpotSprite = sprite->picture;
    spot.webSprite = objectArt("stop-web");
}

} // namespace pinvale::content
