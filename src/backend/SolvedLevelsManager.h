#pragma once

#include "backend/RecordLedger.h"
#include "backend/SolvedFileData.h"
#include "platform/Platform.h"

namespace pinvale::BackEnd {

/// Which published levels the player has solved and what each paid. It also makes good the prizes and the XP that
/// never reached the service; every such payment is marked before it is made, so that none is made twice.
class SolvedLevelsManager : public Manager {
    using Ledger = RecordLedger<SolvedFileData>;
    Ledger records_;

public:
    static inline Ref<SolvedLevelsManager> instance;

    SolvedLevelsManager();

    // Records. A lookup gives null when the item has none.

    const Ledger::List& solvedDataLocal = records_.local();
    const Ledger::List& solvedDataBackEnd = records_.backEnd();

    /// Searches the longer of the two lists.
    std::shared_ptr<SolvedFileData> GetSFD(const std::string& itemID) const;
    std::shared_ptr<SolvedFileData> GetSFDLocal(const std::string& itemID) const;
    std::shared_ptr<SolvedFileData> GetSFDBackend(const std::string& itemID) const;
    int GetLevelsSolvedCount() const;

    /// Does nothing when the service's list has a record of that item.
    void AddSolvedData(std::shared_ptr<SolvedFileData> sfd);
    /// Call it after changing records in place.
    void SaveSolvedData();
    /// Merges the service's records after a sign-in, and repays the queued prizes.
    void LoadSolved();

    // The feed's solved badge: item ids of earlier runs, and of this one.

    std::vector<std::string> solvedLevels;
    std::vector<std::string> solvedLevelsTemporary;

    void SaveSolvedLevelsList();
    void SaveSolvedLevelsListTemporary();

    // Prizes that the service did not get

    std::vector<std::string> uploadFailIDs;

    void AddUploadFailID(const std::string& id);
    /// For a prize that a retry has paid after all.
    void removeUploadFailID(const std::string& id);

    // Prizes of the built-in levels

    int oldLevelProgress = -1; ///< How many have been paid for; negative until known.

    /// `oldLevelProgress`, or the number solved while that is unknown.
    int GetOldProgress() const;
    /// Marks every solved one as paid.
    void UpdateOldLevelProgress();
    /// Pays for those solved since the mark.
    void syncOldProgress();

    void onStart() override;

private:
    void CheckLocalAndUpload(const Ledger::Download& download);
    Ledger::List takeUnpaidRecords(const std::set<std::string>& downloadedIds);
    void repay(const Ledger::List& unpaid, std::function<void(bool paid)> then);
    void saveUploadFailIDs();
    void checkXpRestore();
    void TryRestoreXP(int amount);

    bool repaying_ = false;
};

} // namespace pinvale::BackEnd
