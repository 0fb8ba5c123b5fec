/*
 * Sets up the shop in two steps. buildCosmetics creates the manager and its hidden store, then
 * runs the build steps that hang items and their drawings in it. wireCosmetics connects the result
 * to the start screen and the game's managers, so it needs their instances to exist already.
 */
#include "content/Areas.h"
#include "content/cosmetics/Cosmetics.h"
#include "content/shell/StartScreen.h"
#include "economy/MisteryBallAnimation.h"
#include "economy/SkinInterface.h"
#include "shell/GameModeChanger.h"
#include "shell/GameStarter.h"
#include "shell/UIManager.h"

namespace pinvale::content {

void Terms::applyTo(SkinInterface& item) const {
    item.price = price;
    item.achievement = *goal != '\0';
    item.achievementShortText = goal;
    item.halloweenCollection = halloween;
    // The first match wins: a text of its own, then Halloween, then a price. The Ocean background,
    // with only a price of 2500, gets the coin text.
    item.howToGetIt = *howTo      ? howTo
                      : halloween ? "A Halloween treat, free for everyone."
                      : price > 0 ? "Buy it with coins."
                                  : "Yours from the start.";
}

// The outer object stays unscaled, in pixels, while the inner one turns a radius of 1 into 36
// pixels times the zoom; 0.85 gives 30.6. The itemID must be set first, as it names the preview.
Ref<Object> addPreview(shop& catalogue, SkinInterface& item, float zoom) {
    item.skinImage = catalogue.shopTransform->addChild(item.itemID + "Preview");
    const auto picture = item.skinImage->addChild("picture");
    picture->setLocalScale(previewRadius * zoom);
    return picture;
}

void buildCosmetics(Stage& stage) {
    shop& catalogue = *stage.addManager<shop>("shop");
    catalogue.shopTransform = stage.world()->addChild("shopStore");
    // Hidden before anything is added, so the looks are not live while they are being drawn.
    catalogue.shopTransform->hide();

    buildBallSkins(stage, catalogue);
    buildSwingingSkins(catalogue);
    buildBackgrounds(stage, catalogue);
    buildShopScreen(stage, catalogue);
    buildShopPanels(stage, catalogue);
    buildMysteryReveals(stage, catalogue);
}

void wireCosmetics(Stage&) {
    shop& catalogue = *shop::Instance;
    // Has to come before dressStartScreen, which moves the backgrounds into this panel.
    catalogue.startPanel = GameStarter::instance->StartPanel;
    catalogue.shopButton = startButton("shop");
    dressStartScreen(catalogue);

    // These can open over a level in play.
    for (const Ref<Object>& panel : {catalogue.skinUnlockedPanel, catalogue.unlockPanelBg}) {
        UIManager::instance->blockingPanels.push_back(panel);
        GameModeChanger::instance->panels.push_back(panel);
    }
}

} // namespace pinvale::content
