#pragma once

#include "content/Stage.h"
#include "economy/shop.h"

// The steps in which the catalogue and its screens are built.
namespace pinvale::content {

/// The radius of a ball in its tile, in pixels.
inline constexpr float previewRadius = 36;

/// The ball skins and the effects, with the ball that sits on the throne.
void buildBallSkins(Stage& stage, shop& catalogue);
void buildSwingingSkins(shop& catalogue);
void buildBackgrounds(Stage& stage, shop& catalogue);
/// Puts the backgrounds' start-screen pictures over that screen's plain backdrop.
void dressStartScreen(shop& catalogue);
/// The pumpkins and bats of the haunted scenery, for a picture of it `pixel` high a logical pixel, centred on
/// `backdrop` and filling the screen. They sit where the start screen and the prize wheel have nothing to read or
/// press.
void addHauntedDecorations(Ref<Object> backdrop, float pixel, Color tint = untinted);

void buildShopScreen(Stage& stage, shop& catalogue);
void buildShopPanels(Stage& stage, shop& catalogue);
void buildMysteryReveals(Stage& stage, shop& catalogue);

/// A hidden item in the catalogue's store.
template <class Item>
Ref<Item> addItem(shop& catalogue, const std::string& itemID, const std::string& name) {
    const auto object = catalogue.shopTransform->addChild(name);
    object->hide();
    const auto item = object->add<Item>();
    item->itemID = itemID;
    item->skinName = name;
    item->ideaCredits = "The Pinvale team";
    return item;
}

/// How an item is come by.
struct Terms {
    int price = 0;
    const char* goal = "";  ///< Short, for the tile of an achievement.
    const char* howTo = ""; ///< Left empty where the rest says it all.
    bool halloween = false;

    void applyTo(SkinInterface& item) const;
};

/// Gives `item` its preview, and returns the object in it to draw a ball of radius 1 on.
Ref<Object> addPreview(shop& catalogue, SkinInterface& item, float zoom = 1);

} // namespace pinvale::content
