/*
 * Adds the looks of the swinging ball to the shop, each with its price or other terms, its sprites
 * and a small preview. The designs table drives the loop, and its order is the order of
 * skinsSwingingBall. A second table fills three parallel lists for the ornaments, in which one
 * index stands for a ball, its ribbon and its rotation.
 */
#include "content/cosmetics/Cosmetics.h"
#include "economy/swingingSkin.h"

namespace pinvale::content {
namespace {

Picture art(const std::string& name) {
    return Picture::art("swinging/" + name);
}

struct Design {
    const char* id;
    const char* name;
    Terms terms;
    const char* string;
    const char* idle;
    // A design without art for these states shows its idle picture: Ornaments uses "ornament-0"
    // for all three.
    const char* pulled = idle;
    const char* flying = idle;
};

constexpr Design designs[] = {
    {"DefaultSwingingBall", "Bob", {}, "cord", "bob-idle", "bob-pulled", "bob-flying"},
    {"Ornaments", "Ornaments", {800}, "ribbon-gold", "ornament-0"},
    {"Lantern", "Lantern", {1500}, "tassel-cord", "lantern-idle", "lantern-pulled", "lantern-flying"},
    {"Widow", "Widow", {.halloween = true}, "silk", "widow-idle", "widow-pulled", "widow-flying"},
};

struct Ornament {
    const char* ribbon;
    float rotation;
};

constexpr Ornament ornaments[] = {
    {"ribbon-gold", 0}, {"ribbon-silver", 8}, {"ribbon-red", -6}, {"ribbon-green", 4}, {"ribbon-violet", -10}};

void drawPreview(Ref<Object> picture, const swingingSkin& item) {
    constexpr float stringLength = 0.9f;
    // The string's centre is at 1.45 and its length 0.9, so it runs from 1 up to 1.9, above the
    // ball at the origin.
    picture->addChild("string", {0, 1 + stringLength / 2, 0})
        ->add<Sprite>(item.webSprite, Vec2(swingingSkin::stringWidth, stringLength));
    picture->addChild("ball")->add<Sprite>(item.idleSprite, Vec2(swingingSkin::pictureSide));
}

} // namespace

void buildSwingingSkins(shop& catalogue) {
    for (const Design& design : designs) {
        const auto item = addItem<swingingSkin>(catalogue, design.id, design.name);
        design.terms.applyTo(*item);
        item->idleSprite = art(design.idle);
        item->strechedSprite = art(design.pulled);
        item->launchedSprite = art(design.flying);
        item->webSprite = art(design.string);
        // Must follow the sprite assignments, because drawPreview reads idleSprite and webSprite
        // from the item.
        drawPreview(addPreview(catalogue, *item, 0.85f), *item);
        catalogue.skinsSwingingBall.push_back(item);
    }
    for (const Ornament& ornament : ornaments) {
        // The list's size before the push is the next number, so the names run from "ornament-0"
        // to "ornament-4". This relies on the list being empty at first.
        catalogue.ornamentSprites.push_back(art(fmt::format("ornament-{}", catalogue.ornamentSprites.size())));
        catalogue.ornamentWebs.push_back(art(ornament.ribbon));
        catalogue.ornamentRotations.push_back(ornament.rotation);
    }
}

} // namespace pinvale::content
