/*
 * Keeps the records of what the player owns and derives the items' unlocked flags from them. At
 * start the device's records are loaded and topped up with unlocks from older preferences and
 * progress flags. After a sign-in the account's records are fetched, affordable device records are
 * adopted, and uploads are released. SetUnlockStatus closes that path by recomputing the flags,
 * replacing locked selections and refreshing the tiles.
 */
#include "backend/BackEndManager.h"
#include "backend/SolvedLevelsManager.h"
#include "economy/Achievements.h"
#include "economy/BallEffect.h"
#include "economy/CurrencyManager.h"
#include "economy/ItemLists.h"
#include "economy/background.h"
#include "economy/shop.h"
#include "economy/swingingSkin.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "shell/GameSettings.h"

namespace pinvale {
namespace {

using Ledger = BackEnd::RecordLedger<ShopPurchaseData>;

constexpr const char* migratedKey = "checkOldSkins";

template <class Item>
void replaceIfLocked(Ref<Item> selected, const Refs<Item>& items) {
    // An empty selection is left alone, as before the shop has started. The first item must
    // already be unlocked when this runs.
    if (selected && !selected->unlocked) items.front()->SelectSkin(false);
}

} // namespace

shop::shop()
    : records_({.localFile = "/ShopPurchaseData.fun",
                .localAdditionsFile = "/ShopPurchaseDataTemp.fun",
                .backEndFile = "shopPurchaseData",
                .backEndAdditionsFile = "shopPurchaseDataTemp"},
               dataFolder().account(), BackEnd::BackEndManager::instance->files) {}

void shop::openRecords() {
    // Loaded before any grant, so that grants can tell what is already owned.
    records_.loadLocal();
    if (prefs().getInt(migratedKey) == 0) migrateOldUnlocks();
    grantProgressItems();

    skins.front()->unlockSkin(true);
    for (const Ref<SkinInterface>& item : joinItems(skins, backgrounds, skinsSwingingBall)) {
        // Granted at every start, whatever the season. Effects are not among the joined lists.
        if (item->halloweenCollection) item->unlockSkin(true);
    }
}

void shop::migrateOldUnlocks() {
    const int paidLevels = BackEnd::SolvedLevelsManager::instance->GetOldProgress();
    const bool builtInFirst = GameSettings::Instance->selectionStyle == GameSettings::BuiltInLevels;
    // The whole table is evaluated before the first grant. unlockSkin sets a preference named
    // after the id, and "Donut" and "CrackedBall" are also read here, so granting while testing
    // could change a later answer.
    const std::pair<const char*, bool> earned[] = {
        {"HotBall", prefs().getFlag("Hot Ball")},
        {"HotterBall", prefs().getFlag("Hotter Ball")},
        {"FireBall", prefs().getFlag("Fire Ball")},
        {"Donut", prefs().getFlag("Donut")},
        {"CrackedBall", prefs().getInt("totalBounces") >= goal::bounces && prefs().getInt("CrackedBall") == 0},
        {"OldBall", paidLevels >= goal::builtInLevels},
        {"SolvedItBall", builtInFirst && paidLevels >= goal::solvedLevels},
        {"8Ball", prefs().getInt("HighScore") >= goal::classicScore},
    };
    for (const auto& [skinID, won] : earned) {
        if (won) unlockSkin(skinID, true);
    }
    // Set last, so a migration that stops halfway is tried again at the next start.
    prefs().setFlag(migratedKey, true);
}

// Start-up stores these flags when the player's progress earns them; each flag stands for owning its item.
void shop::grantProgressItems() {
    // Flag and id may differ, as in "Candy Ball" and "CandyBall". The ids span several kinds,
    // hence the search through all items.
    const std::pair<const char*, const char*> flagged[] = {
        {"Candy Ball", "CandyBall"},
        {"Ornaments", "Ornaments"},
        {"Solved It Ball", "SolvedItBall"},
        {"Spider", "Spider"},
    };
    for (const auto& [flag, itemID] : flagged) {
        if (!prefs().getFlag(flag)) continue;
        if (const Ref<SkinInterface> item = findItem(allItems(), itemID)) item->unlockSkin(true);
    }
}

std::shared_ptr<ShopPurchaseData> shop::GetSPD(const std::string& itemID) const {
    // The account's record wins over the device's when both exist; with neither, the result is
    // null.
    const Ledger::Entry record = Ledger::find(records_.backEnd(), itemID);
    return record ? record : Ledger::find(records_.local(), itemID);
}

void shop::AddPurchaseData(const ShopPurchaseData& record) {
    records_.add(std::make_shared<ShopPurchaseData>(record));
}

void shop::LoadPurchaseData() {
    // A new account has no files to fetch, so the download is skipped, but the unlock pass must
    // still follow.
    if (BackEnd::BackEndManager::instance->playerAccountNewlyCreated) {
        records_.assumeNoFiles();
        return records_.releaseUploads(false, [this] { SetUnlockStatus(); });
    }
    records_.download([this](const Ledger::Download& download) { CheckLocalAndUpload(download.hadAdditions); });
}

// A device file is easily forged, so its balls join the account only as far as the coins could have bought them.
void shop::CheckLocalAndUpload(bool upload) {
    const Refs<SkinInterface> candidates = joinItems(skins, skinsSwingingBall);
    std::int64_t total = 0;
    for (const Ledger::Entry& record : records_.local()) {
        const Ref<SkinInterface> item = findItem(candidates, record->itemID);
        // Unknown ids, kinds other than the two joined above and items the account already holds
        // add nothing to the total.
        if (!item || Ledger::find(records_.backEnd(), record->itemID)) continue;

        total += item->price;
        // With 500 coins and prices of 200, 250 and 100, the totals run 200, 450, 550: two records
        // are adopted and the third ends the loop. Records after it are not tried, even cheaper
        // ones.
        if (total > CurrencyManager::Instance->coins) break;
        // The catalogue's price replaces the one read from the device file.
        record->price = item->price;
        records_.adopt(record);
        upload = true;
    }
    records_.releaseUploads(upload, [this] { SetUnlockStatus(); });
}

void shop::SetUnlockStatus() {
    unlockStatusSet = true;
    // Overwrites every flag, including the provisional one that restoring a selection sets.
    for (const Ref<SkinInterface>& item : allItems()) item->unlocked = GetSPD(item->itemID) != nullptr;
    // Defaults may have no record, so they are unlocked again here, before the replacements below
    // fall back on them.
    unlockDefaults();

    replaceIfLocked(selectedSkin, skins);
    replaceIfLocked(selectedSkinSwingingBall, skinsSwingingBall);
    replaceIfLocked(selectedBackground, backgrounds);
    for (const Ref<SkinInterface>& item : allItems()) item->refreshTile();
}

} // namespace pinvale
