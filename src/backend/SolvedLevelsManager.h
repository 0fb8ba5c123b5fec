#pragma once

#include "backend/SolvedFileData.h"
#include "platform/Platform.h"

namespace pinvale::BackEnd {

/// The records of solved levels.
class SolvedLevelsManager : public Manager {
public:
    static inline Ref<SolvedLevelsManager> instance;

    std::vector<std::shared_ptr<SolvedFileData>> solvedDataLocal;
    std::vector<std::shared_ptr<SolvedFileData>> solvedDataBackEnd;

    /// Null when the item has no record. The longer of the two lists is searched.
    std::shared_ptr<SolvedFileData> GetSFD(const std::string& itemID) const {
        const auto& records = solvedDataBackEnd.size() > solvedDataLocal.size() ? solvedDataBackEnd : solvedDataLocal;
        const auto found = std::ranges::find(records, itemID, [](const auto& record) { return record->itemID; });
        return found == records.end() ? nullptr : *found;
    }

    /// How many built-in levels have been paid for.
    int GetOldProgress() const;
    void UpdateOldLevelProgress();
};

} // namespace pinvale::BackEnd
