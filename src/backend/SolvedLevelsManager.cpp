/*
 * Keeps the solved records of this device and the service in step and makes good payments that did
 * not arrive. At start the lists are read from the account's folder; after a sign-in `LoadSolved`
 * takes the download to `CheckLocalAndUpload`, which repays the queued prizes one by one while the
 * ledger holds its uploads, and then looks at the lost XP. Coins for built-in levels take a
 * separate path, through a mark kept both in the player's data and in a preference. The payments
 * answer later through callbacks, so the marks and the queue change before the request goes out.
 */
#include "backend/SolvedLevelsManager.h"

#include "backend/BackEndManager.h"
#include "backend/loginManager.h"
#include "economy/CurrencyManager.h"
#include "economy/PrizeGrant.h"
#include "platform/core/Numbers.h"
#include "platform/services/OnlineService.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "play/levelProgressManager.h"
#include "shell/GameSettings.h"

namespace pinvale::BackEnd {
namespace {

constexpr const char* solvedIdsFile = "/solvedLevelsList.fun";
constexpr const char* newSolvedIdsFile = "/solvedLevelsListTemporary.fun";
constexpr const char* failedPrizesFile = "/uploadFailIDs.fun";

/// The preference that stands in for "oldLevelProgress" where the service's value may be behind this device's payments.
constexpr const char* paidOnDeviceKey = "paidLevelProgress";

constexpr int levelOfTheDayPrize = 250;
constexpr float xpRestoreDelay = 3; // Seconds.

// A level pays what its record has not collected yet, so an older copy must not lower that.
void keepCollectedCoins(const SolvedFileData& device, SolvedFileData& downloaded) {
    // The whole device record replaces the downloaded one, not just its coins. With 50 collected
    // here and 20 there, the device's wins; on a tie the downloaded one stays.
    if (device.collected > downloaded.collected) downloaded = device;
}

int solvedBuiltInLevels() {
    return levelProgressManager::Instance->getTotalLevelProgress();
}

int builtInLevelPrize() {
    return GameSettings::Instance->selectionStyle == GameSettings::BuiltInLevels ? 50 : 20;
}

int xpOf(const std::vector<std::shared_ptr<SolvedFileData>>& records) {
    // The sum is cut to a whole number once, after the loop, so any fractions of single records
    // add up first.
    double xp = 0;
    for (const auto& record : records) xp += CurrencyManager::Instance->GetXPFromPrize(record->collected);
    return truncateToInt(xp);
}

void showCoins(int balance) {
    CurrencyManager::Instance->OnCoinsModified(balance, false);
}

void RestoreXP(int amount) {
    const auto grant = [amount] {
        CurrencyManager::Instance->AddXP(
            amount, [](int balance) { CurrencyManager::Instance->OnXPModified(balance); }, {}, true);
    };
    // The mark `xpSet` is written first and the XP is added in its success callback. If the write
    // fails nothing is granted, and the mark is what `TryRestoreXP` looks for.
    onlineService().updatePlayerData({{"xpSet", "set"}}, online::Permission::Private, grant, {});
}

} // namespace

// `BackEndManager::instance` must be set before this runs, since its files are handed to the
// ledger. `records_` is declared ahead of the two public lists, which are references into it.
SolvedLevelsManager::SolvedLevelsManager()
    : records_({.localFile = "/SolvedData.fun",
                .localAdditionsFile = "/solvedDataTemp.fun",
                .backEndFile = "solvedFileData",
                .backEndAdditionsFile = "solvedFileDataTemp",
                .unreadableIsEmpty = true,
                .carryOver = keepCollectedCoins},
               dataFolder().account(), BackEndManager::instance->files) {}

void SolvedLevelsManager::onStart() {
    Folder& folder = dataFolder().account();
    solvedLevels = loadList<std::string>(folder, solvedIdsFile);
    // Ids of the last run move into the main list, which is saved before the temporary file is
    // overwritten. If the program stops between the two writes, the next start reads some ids
    // twice but loses none.
    std::ranges::move(loadList<std::string>(folder, newSolvedIdsFile), std::back_inserter(solvedLevels));
    SaveSolvedLevelsList();
    SaveSolvedLevelsListTemporary();

    records_.loadLocal();
    uploadFailIDs = loadList<std::string>(folder, failedPrizesFile);
}

std::shared_ptr<SolvedFileData> SolvedLevelsManager::GetSFD(const std::string& itemID) const {
    // With equal lengths the device's list is searched. An item missing from the chosen list gives
    // null even if the other has it.
    return solvedDataBackEnd.size() > solvedDataLocal.size() ? GetSFDBackend(itemID) : GetSFDLocal(itemID);
}

std::shared_ptr<SolvedFileData> SolvedLevelsManager::GetSFDLocal(const std::string& itemID) const {
    return Ledger::find(solvedDataLocal, itemID);
}

std::shared_ptr<SolvedFileData> SolvedLevelsManager::GetSFDBackend(const std::string& itemID) const {
    return Ledger::find(solvedDataBackEnd, itemID);
}

int SolvedLevelsManager::GetLevelsSolvedCount() const {
    // The service's list decides as soon as it has one record, even when it is the shorter: 10
    // there and 12 here count as 10.
    return static_cast<int>(solvedDataBackEnd.empty() ? solvedDataLocal.size() : solvedDataBackEnd.size());
}

void SolvedLevelsManager::AddSolvedData(std::shared_ptr<SolvedFileData> sfd) {
    records_.add(std::move(sfd));
}

void SolvedLevelsManager::SaveSolvedData() {
    records_.saveAll();
}

void SolvedLevelsManager::SaveSolvedLevelsList() {
    saveList(dataFolder().account(), solvedIdsFile, solvedLevels);
}

void SolvedLevelsManager::SaveSolvedLevelsListTemporary() {
    saveList(dataFolder().account(), newSolvedIdsFile, solvedLevelsTemporary);
}

void SolvedLevelsManager::AddUploadFailID(const std::string& id) {
    // An id may be queued twice; both removal and repayment erase all its copies at once.
    uploadFailIDs.push_back(id);
    saveUploadFailIDs();
}

void SolvedLevelsManager::removeUploadFailID(const std::string& id) {
    if (std::erase(uploadFailIDs, id) > 0) saveUploadFailIDs();
}

void SolvedLevelsManager::saveUploadFailIDs() {
    saveList(dataFolder().account(), failedPrizesFile, uploadFailIDs);
}

void SolvedLevelsManager::LoadSolved() {
    // A new account has no files, but prizes won before it existed must be paid before their records go up.
    if (BackEndManager::instance->playerAccountNewlyCreated) {
        // The empty download names no ids, so each queued record found on the device counts as
        // unpaid.
        records_.assumeNoFiles();
        return CheckLocalAndUpload({});
    }
    records_.download([this](const Ledger::Download& download) {
        // Without the additions the set of ids may be incomplete, and a record already on the
        // service would look unpaid. The queue is left as it is for a later load.
        if (download.additionsFailed) return;
        CheckLocalAndUpload(download);
        checkXpRestore();
    });
}

// A record on the service counts as paid, so nothing is uploaded while the repayment is open.
void SolvedLevelsManager::CheckLocalAndUpload(const Ledger::Download& download) {
    // The repayment ends in a callback, so a second load may arrive while it is open. It must not
    // start another one over the same records.
    if (repaying_) return;
    repaying_ = true;
    records_.holdUploads();

    // The queue is emptied and saved before the first payment, so these ids cannot be picked up a
    // second time meanwhile. If the payment fails, the callback below withdraws the records and
    // queues their ids again.
    const Ledger::List unpaid = takeUnpaidRecords(download.ids);
    for (const auto& record : unpaid) records_.adopt(record);

    repay(unpaid, [this, unpaid, upload = download.hadAdditions || !unpaid.empty()](bool paid) {
        if (!paid) {
            for (const auto& record : unpaid) {
                records_.withdraw(record->itemID);
                AddUploadFailID(record->itemID);
            }
        }
        repaying_ = false;
        records_.releaseUploads(upload);
    });
}

// Empties the queue, and gives those of its records that the service lacks.
auto SolvedLevelsManager::takeUnpaidRecords(const std::set<std::string>& downloadedIds) -> Ledger::List {
    Ledger::List unpaid;
    for (const auto& record : solvedDataLocal) {
        // Erasing while testing makes a second record with the same id find nothing queued, so it
        // is not paid again. With A, B and C queued, records for A and B, and B on the service,
        // the result is A alone; C has no record and is dropped below.
        const bool queued = std::erase(uploadFailIDs, record->itemID) > 0;
        if (queued && !downloadedIds.contains(record->itemID)) unpaid.push_back(record);
    }
    uploadFailIDs.clear();
    saveUploadFailIDs();
    return unpaid;
}

void SolvedLevelsManager::repay(const Ledger::List& unpaid, std::function<void(bool paid)> then) {
    // The list is worked off by recursion, one prize after another, and `then` hears the outcome
    // once the list is empty or a payment has failed.
    if (unpaid.empty()) return then(true);
    const SolvedFileData& first = *unpaid.front();
    const Ledger::List rest(unpaid.begin() + 1, unpaid.end());
    // A record that paid no coins needs no request and does not count as a failure.
    if (first.collected < 1) return repay(rest, then);

    const PrizeGrant prize{first.itemID, first.collected, CurrencyManager::Instance->GetXPFromPrize(first.collected)};
    const auto onPaid = [=, this](int balance) {
        showCoins(balance);
        // Should a later one fail, all are queued again, and this one must still be recognised then.
        repay(rest, [prize, then](bool paid) {
            // Settling waits for the whole rest, so it runs from the last prize back to the first.
            if (paid) prize.settle();
            then(paid);
        });
    };
    // A prize with XP gives up at the second failure, one without XP at the first. The counter is
    // shared because copies of the callback must count together.
    const auto onFailure = [then, attemptsLeft = std::make_shared<int>(prize.xp > 0 ? 2 : 1)](const online::Error&) {
        if (--*attemptsLeft == 0) then(false);
    };
    prize.sendAgain(onPaid, onFailure);
}

// Once on a device, and paid once for an account; without the player's data the latter cannot be told.
void SolvedLevelsManager::checkXpRestore() {
    // Leaving here without setting the flag lets a later load try again when the player's data was
    // not current.
    if (prefs().getFlag("XPSet") || !loginManager::instance->userProfileData.dataIsCurrent) return;
    prefs().setFlag("XPSet", true);

    const int streakXp = prefs().getInt("streaks") * CurrencyManager::Instance->GetXPFromPrizeLotd(levelOfTheDayPrize);
    const int total = xpOf(solvedDataBackEnd) + streakXp;
    if (total >= 1) runAfter(xpRestoreDelay, [this, total] { TryRestoreXP(total); });
}

void SolvedLevelsManager::TryRestoreXP(int amount) {
    // Looked up after the delay, so a mark that has arrived in the player's data by then still
    // stops the grant.
    if (loginManager::instance->userProfileData.value("xpSet").empty()) RestoreXP(amount);
}

int SolvedLevelsManager::GetOldProgress() const {
    // Zero is a known value and is returned as it is; a negative one means unknown.
    return oldLevelProgress < 0 ? solvedBuiltInLevels() : oldLevelProgress;
}

void SolvedLevelsManager::UpdateOldLevelProgress() {
    oldLevelProgress = solvedBuiltInLevels();
    if (loginManager::instance->userProfileData.data) {
        BackEndManager::instance->SetUserData({{"oldLevelProgress", std::to_string(oldLevelProgress)}});
    } else if (BackEndManager::instance->logedIn) {
        // The service's mark is unknown and may be higher; lowering it would pay those levels again.
        prefs().setInt(paidOnDeviceKey, oldLevelProgress);
    }
}

void SolvedLevelsManager::syncOldProgress() {
    const int marked = std::max(oldLevelProgress, 0);
    const int current = solvedBuiltInLevels();
    if (current <= marked) return;

    // The higher of the two marks counts. With 10 marked, 14 paid on this device, 16 solved and 20
    // coins a level, the prize is 20 * (16 - 14) = 40.
    const int paidOnDevice = prefs().getInt(paidOnDeviceKey);
    const int prize = builtInLevelPrize() * (current - std::max(marked, paidOnDevice));
    // Both marks rise before the request, so a second call during the wait returns early.
    oldLevelProgress = current;
    prefs().setInt(paidOnDeviceKey, current);

    const auto grant = [prize] {
        // When the device had already paid for them all, the product is zero or less; the
        // service's mark is still raised, but no coins are added.
        if (prize > 0) CurrencyManager::Instance->AddCoins(prize, showCoins, {}, true, 0);
    };
    const auto leaveForNextTime = [paidOnDevice](const online::Error&) {
        // Puts back the preference alone. `oldLevelProgress` stays raised, so another call with
        // the same progress does not pay.
        prefs().setInt(paidOnDeviceKey, paidOnDevice);
    };
    BackEndManager::instance->SetUserData({{"oldLevelProgress", std::to_string(current)}}, grant, leaveForNextTime);
}

} // namespace pinvale::BackEnd
