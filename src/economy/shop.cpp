/*
 * Brings the shop up at start, resolves stored ids to catalogue items, grants items and dresses
 * the balls in the selected look. The order in onStart matters: opacities and ownership records
 * are ready before the stored selections are applied, and the buttons come last. Selections then
 * feed the rest, since placing, dimming and the swinging-ball getters read the selected items.
 * Lookups by id mostly fall back to a list's first item, so the skin and background lists must not
 * be empty.
 */
#include "economy/shop.h"

#include "economy/BallEffect.h"
#include "economy/ItemLists.h"
#include "economy/background.h"
#include "economy/swingingSkin.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/storage/Preferences.h"
#include "shell/GameSettings.h"

namespace pinvale {
namespace {

constexpr const char* wheelSkinID = "SWheelBall";
constexpr const char* ornamentsName = "Ornaments";

/// The stored item counts as unlocked until the unlock-status pass knows better.
template <class Item>
void restoreSelection(const Refs<Item>& items, std::string_view key) {
    // On a first run, or when the stored id is no longer in the catalogue, the lookup comes back
    // empty and the first item is selected instead.
    const Ref<Item> stored = findItem(items, prefs().getText(key));
    const Ref<Item> item = stored ? stored : items.front();
    item->unlocked = true;
    item->SelectSkin(false);
}

/// A level code may carry any index.
template <class T>
const T& elementOrFirst(const std::vector<T>& list, int index) {
    // With four elements, index 3 gives the last one, while 4 and -1 both give the first. The list
    // itself must not be empty.
    return index >= 0 && index < std::ssize(list) ? list[index] : list.front();
}

} // namespace

std::string shop::GetCoinsText(int amount) {
    constexpr int thousand = 1000;
    constexpr int million = 1'000'000;
    const auto inUnitsOf = [amount](int unit) {
        return formatUpTo(static_cast<float>(amount) / static_cast<float>(unit), 2);
    };
    // The larger unit is tested first, because a million would pass the thousand test too.
    // Negative amounts reach neither and are printed as plain digits.
    if (amount >= million) return inUnitsOf(million) + "M";
    if (amount >= thousand) return inUnitsOf(thousand) + "K";
    return std::to_string(amount);
}

void shop::onStart() {
    unlockDefaults();
    prepareOpacities();
    openRecords();
    restoreSelections();
    bindButtons();

    if (GameSettings::IsHalloween()) {
        halloweenBackground->SetStartScreenScale();
        // The seasonal pair overwrites the ordinary members, so code that uses them after start
        // needs no season check of its own.
        misteryBallPrefab = halloweenMisteryBallPrefab;
        misteryBallAnimation = halloweenMisteryBallAnimation;
    }
}

void shop::unlockDefaults() {
    skins.front()->unlocked = skinsSwingingBall.front()->unlocked = backgrounds.front()->unlocked = true;
}

void shop::prepareOpacities() {
    // Read once before the loop and set after it, so the first run stores a default for every
    // background while later runs keep what the player has chosen.
    const bool stored = prefs().getInt("opacitySet") != 0;
    for (const Ref<background>& item : backgrounds) {
        if (!stored) item->storeOpacity(item->defaultOpacity);
        item->LoadOpacity();
    }
    prefs().setFlag("opacitySet", true);
}

void shop::restoreSelections() {
    restoreSelection(skins, selectedSkinKey);
    restoreSelection(skinsSwingingBall, selectedSwingingSkinKey);
    restoreSelection(backgrounds, selectedBackgroundKey);
    // Effects have a flag each instead of one shared key, so several can be equipped at once.
    for (const Ref<BallEffect>& effect : ballEffects) {
        if (prefs().getFlag(effect->equippedKey())) effect->ActivateEffect();
    }
}

Refs<SkinInterface> shop::allItems() const {
    return joinItems(skins, skinsSwingingBall, backgrounds, ballEffects);
}

Ref<skin> shop::GetSkin(const std::string& skinID) const {
    const Ref<skin> found = findItem(skins, skinID);
    return found ? found : skins.front();
}

Ref<skin> shop::GetRandomSkin() const {
    Refs<skin> candidates;
    // The price list mixes ball skins with other kinds. Looking each id up among the ball skins
    // drops the rest; achievements and owned skins are dropped as well.
    for (const auto& [itemID, price] : skinPrices) {
        const Ref<skin> item = findItem(skins, itemID);
        if (item && !item->achievement && !GetSPD(itemID)) candidates.push_back(item);
    }
    // The wheel's skin joins whenever it is not owned, even if it has no price entry.
    if (!GetSPD(wheelSkinID)) candidates.push_back(GetSkin(wheelSkinID));
    return candidates.empty() ? nullptr : candidates[rng().range(0, static_cast<int>(candidates.size()))];
}

int shop::GetUnlockedCount() const {
    // Counts over the list that SetShop fills, so the result is 0 until the tiles have been built.
    return static_cast<int>(std::ranges::count_if(availableSkins, [](const auto& item) { return item->unlocked; }));
}

void shop::unlockSkin(const std::string& skinID, bool noPopUp) {
    // Written before the lookup, so the preference is set even for an id that no ball skin has.
    prefs().setFlag(skinID, true);
    if (const auto item = findItem(skins, skinID)) item->unlockSkin(noPopUp);
}

void shop::unlockEffect(const std::string& effectID, bool noPopUp) {
    if (const auto item = findItem(ballEffects, effectID)) item->unlockSkin(noPopUp);
}

void shop::unlockBackground(const std::string& skinID, bool noPopUp) {
    if (const auto item = findItem(backgrounds, skinID)) item->unlockSkin(noPopUp);
}

void shop::UnlockSkinAfterTime(const std::string& skinID, bool noPopUp, float time) {
    // The id is captured by value, because the caller's string may be gone by the time the delay
    // ends.
    runAfter(time, [this, skinID, noPopUp] { unlockSkin(skinID, noPopUp); });
}

void shop::UnlockBackgroundAfterTime(const std::string& skinName, bool noPopUp, float time) {
    runAfter(time, [this, skinName, noPopUp] { unlockBackground(skinName, noPopUp); });
}

void shop::selectSwingingSkin(const std::string& skinName, bool selectAnyways) {
    for (const Ref<swingingSkin>& item : skinsSwingingBall) {
        if (item->skinName == skinName) item->SelectSkin(selectAnyways);
    }
}

void shop::dimBackground() {
    // A background opacity of 0.7 gives a black layer with an alpha of 0.3; full opacity leaves
    // the layer invisible.
    for (const Ref<Sprite>& layer : DimLayers) layer->color = {0, 0, 0, 1 - selectedBackground->opacity};
    // In season the start screen shows its own background, so the layer over it is cleared. This
    // needs at least two layers.
    if (GameSettings::IsHalloween()) DimLayers[1]->setAlpha(0);
}

void shop::wear(skin& item) const {
    // Mode 0 uses the classic ball and any other value the levels ball. The local position is
    // zeroed after the move, which centres the item on its new parent.
    item.object()->setParent(gameMode == 0 ? ballClassicTransform : ballLevelsTransform, Keep::LocalPose);
    item.object()->setLocalPosition(Vec3(0));
    item.setParent();
}

void shop::PlaceSkin() {
    // The mode is first chosen before the shop has started; restoring the selection places the skin then.
    if (!selectedSkin) return;
    wear(*selectedSkin);
    // The trail is found through the skin's parent, so wear has to run first; otherwise the
    // colours would go to wherever the skin was before.
    Trail& trail = *selectedSkin->object()->parent()->getBelow<Trail>();
    trail.startColor = selectedSkin->startColor;
    trail.endColor = selectedSkin->endColor;
}

void shop::PlaceEffect(Ref<BallEffect> effect) {
    wear(*effect);
}

void shop::PlaceEffects() {
    for (const Ref<BallEffect>& effect : activeBallEffects) PlaceEffect(effect);
}

bool shop::wearsOrnaments() const {
    return selectedSkinSwingingBall->skinName == ornamentsName;
}

std::string shop::GetAnimationSufix(int ornamentIndex) const {
    // The leading space is part of the result: the ornaments with index 2 give " Ornaments 2",
    // another skin just a space and its name.
    const std::string suffix = " " + selectedSkinSwingingBall->skinName;
    return wearsOrnaments() ? fmt::format("{} {}", suffix, ornamentIndex) : suffix;
}

// Ornaments use one picture for idle, stretched and launched alike, picked by index. For other
// skins the index is ignored.
Picture shop::GetIdleSprite(int index) const {
    return wearsOrnaments() ? elementOrFirst(ornamentSprites, index) : selectedSkinSwingingBall->idleSprite;
}

Picture shop::GetStrechedSprite(int index) const {
    return wearsOrnaments() ? elementOrFirst(ornamentSprites, index) : selectedSkinSwingingBall->strechedSprite;
}

Picture shop::GetLaunchedSprite(int index) const {
    return wearsOrnaments() ? elementOrFirst(ornamentSprites, index) : selectedSkinSwingingBall->launchedSprite;
}

Picture shop::GetWebSprite(int index) const {
    return wearsOrnaments() ? elementOrFirst(ornamentWebs, index) : selectedSkinSwingingBall->webSprite;
}

float shop::GetOrnamentRotation(int index) const {
    // Does not ask whether ornaments are worn, unlike the picture getters above; the caller has
    // to.
    return elementOrFirst(ornamentRotations, index);
}

} // namespace pinvale
