/*
 * Builds the catalogue's background items from a table and draws each one three times: two tiles
 * in the world for play and one picture for the start screen. An item's terms are applied before
 * its tiles are made, since the Halloween flag they set decides whether fog is added. The
 * start-screen pictures wait in a holder in the store until dressStartScreen moves it to the start
 * panel, finding it by the name both functions share. That move needs buildBackgrounds to have run
 * and startPanel to be set.
 */
#include "content/cosmetics/Cosmetics.h"
#include "content/kit/Theme.h"
#include "economy/Decorations.h"
#include "economy/background.h"

namespace pinvale::content {
namespace {

constexpr float tileHeight = 2 * background::referenceCameraSize;
/// A hair wider than the view, so that no edge shows.
constexpr Vec2 tileSize{tileHeight * screenAspect + 0.05f, tileHeight};
constexpr float backgroundDepth = 50;
constexpr float dimDepth = 40;
constexpr Vec2 dimSize{100};

constexpr const char* menuHolderName = "startMenuBackgrounds";

void haunt(Ref<Object> tile) {
    // The bank's scale of 0.2 shrinks what hangs below it, so the wisps, 10 high in their own
    // units, stand 2 high in the tile. The bank's own position is not shrunk.
    const auto bank = tile->addChild("fogBank", {0, -5.2f, 0});
    bank->setLocalScale(Vec2(0.2f));
    const auto drift = bank->add<FogAnimation>();
    drift->fogTransform = bank->addChild("fog", FogAnimation::origin);
    drift->fogSpeed = {1.5f, 0, 0};
    // Two copies, each one period wide, lie one period apart. They join edge to edge, so the fog
    // looks the same again after drifting a whole period.
    for (const float x : {0.0f, FogAnimation::period}) {
        drift->fogTransform->addChild("wisps", {x, 0, 0})
            ->add<Sprite>(Picture::art("backgrounds/fog"), Vec2(FogAnimation::period, 10));
    }
}

// Tile units for one logical pixel. A tile is as high as the screen, so a length in pixels times
// this fits the tile.
constexpr float pixelInTile = tileHeight / screenSize.y;

/// It crosses the start screen once, in the band between the top bar and the title. Its speed is in that screen's
/// pixels.
void releaseGhost(Ref<Object> menu) {
    constexpr float bandMiddle = 110; // From the top
    const auto ghost = menu->addChild("ghost", {-4.5f, (screenSize.y / 2 - bandMiddle) * pixelInTile, 0});
    ghost->tag = theme::decorationTag;
    ghost->add<Sprite>(Picture::art("backgrounds/ghost"), Vec2(0.5f), untinted.withAlpha(0.3f));
    ghost->add<ghostMovement>()->movementVector = {0.4f, 0, 0};
}

struct Design {
    const char* id;
    const char* name;
    const char* art;
    Terms terms;
    float counterAlpha = 0.13f; ///< A busy picture needs a bolder counter.
};

constexpr Design designs[] = {
    {"DefaultBg", "Night", "night", {}, 0.08f},
    {"SunsetBg", "Sunset", "sunset", {1000}},
    {"OceanBg", "Ocean", "ocean", {2500}},
    {"HalloweenBg", "Haunted", "haunted", {.halloween = true}},
    {"IronBg", "Iron", "iron", {.goal = "Iron rank"}},
    {"BronzeBg", "Bronze", "bronze", {.goal = "Bronze rank"}},
    {"SilverBg", "Silver", "silver", {.goal = "Silver rank"}},
    {"GoldBg", "Gold", "gold", {.goal = "Gold rank"}},
    {"PlatinumBg", "Platinum", "platinum", {.goal = "Platinum rank"}},
    {"DiamondBg", "Diamond", "diamond", {.goal = "Diamond rank"}},
};

// The tile starts hidden. The item must already have its ID, its sprite and its Halloween flag, as
// all three are read here.
Ref<Object> addTile(Ref<Object> parent, const background& item) {
    const auto tile = parent->addChild(item.itemID);
    tile->hide();
    tile->add<Sprite>(item.backgroundSprite, tileSize);
    if (item.halloweenCollection) haunt(tile);
    return tile;
}

/// Mirror images above and below, behind any real neighbour, for when the camera strays from the tile's middle.
void addMargins(Ref<Object> tile, const Picture& picture) {
    for (const float y : {-tileHeight, tileHeight}) {
        // The factor 0.999 makes the mirror image overlap the tile by a thousandth of its height,
        // so no seam opens between them. Being flipped, it meets the tile with the same edge of
        // the picture.
        tile->addChild("margin", {0, y * 0.999f, 1})->add<Sprite>(picture, tileSize)->flipY = true;
    }
}

Ref<Sprite> addDimLayer(Ref<Object> parent, float depth) {
    return parent->addChild("dimLayer", {0, 0, depth})->add<Sprite>(Picture(), dimSize, transparent);
}

} // namespace

void buildBackgrounds(Stage& stage, shop& catalogue) {
    const auto field = stage.world()->addChild("backgrounds", {0, 0, backgroundDepth});
    // The holder sits in the middle of a screen measured in pixels, and its scale turns world
    // units into pixels, so the same tile sizes serve here and in the field.
    const auto menus = catalogue.shopTransform->addChild(menuHolderName, Vec3(screenSize / 2.0f, 0));
    menus->setLocalScale(mainCamera().pixelsPerUnit());

    for (const Design& design : designs) {
        const auto item = catalogue.backgrounds.emplace_back(addItem<background>(catalogue, design.id, design.name));
        design.terms.applyTo(*item);
        item->backgroundPreview = item->backgroundSprite = Picture::art(std::string("backgrounds/") + design.art);
        item->backgroundHeight = tileHeight;
        item->centerPos = 0;
        item->counterNormalColor = theme::ink.withAlpha(design.counterAlpha);
        item->counterShineColor = theme::mint.withAlpha(0.7f);

        item->backgroundParts = {addTile(field, *item), addTile(field, *item)};
        for (const Ref<Object>& tile : item->backgroundParts) addMargins(tile, item->backgroundSprite);
        item->startMenuBackground = addTile(menus, *item);
        if (item->halloweenCollection) {
            addHauntedDecorations(item->startMenuBackground, pixelInTile);
            releaseGhost(item->startMenuBackground);
            catalogue.halloweenBackground = item;
        }
    }
    // The first layer, at depth 40, lies in front of the backgrounds at depth 50. The second is
    // added after the menu pictures, so that it lies over them.
    catalogue.DimLayers = {addDimLayer(stage.world(), dimDepth), addDimLayer(menus, 0)};
}

void addHauntedDecorations(Ref<Object> backdrop, float pixel, Color tint) {
    struct Place {
        const char* art;
        Vec2 size; ///< Of the picture, in pixels.
        Vec2 at;   ///< From the top left, in pixels.
        float scale;
    };
    // The corners under the start screen's bottom row, beside the moon, and over the wheel's rim.
    constexpr Place places[] = {{"pumpkin", {96, 76}, {34, 932}, 0.6f},
                                {"pumpkin", {96, 76}, {508, 934}, 0.55f},
                                {"bat", {72, 30}, {100, 128}, 0.8f},
                                {"bat", {72, 30}, {455, 118}, 0.55f},
                                {"bat", {72, 30}, {500, 205}, 0.8f}};
    for (const Place& place : places) {
        // Turns a place counted down from the top left into one counted up from the middle, then
        // from pixels into the backdrop's units.
        const Vec2 at = Vec2(place.at.x - screenSize.x / 2, screenSize.y / 2 - place.at.y) * pixel;
        const auto decoration = backdrop->addChild(place.art, Vec3(at, 0));
        decoration->tag = theme::decorationTag;
        // The first pumpkin comes out 96 * 0.6 = 57.6 by 76 * 0.6 = 45.6 pixels before `pixel`
        // converts it.
        decoration->add<Sprite>(Picture::art(std::string("backgrounds/") + place.art), place.size * place.scale * pixel,
                                tint);
    }
}

void dressStartScreen(shop& catalogue) {
    const auto menus = catalogue.shopTransform->find(menuHolderName);
    // Keeping the local pose keeps the centring and the scale that buildBackgrounds gave the
    // holder.
    menus->setParent(catalogue.startPanel, Keep::LocalPose);
    menus->setSiblingIndex(1);
}

} // namespace pinvale::content
