#pragma once

#include "platform/storage/ListFile.h"

namespace pinvale::BackEnd {

/// One solved level. `itemID` is the level's item id or a key of the caller's own; `collected` is the coins paid.
using SolvedFileData = SolvedRecord;

} // namespace pinvale::BackEnd
