#pragma once

#include <string>

namespace pinvale::BackEnd {

/// One solved level.
struct SolvedFileData {
    std::string solvedDate;
    std::string itemID;
    int collected = 0; ///< Coins paid for it.
    bool fromCollection = false;
};

} // namespace pinvale::BackEnd
