#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"

// The JSON forms of the per-player files and of the server settings' records. Members are matched by name: unknown
// ones are ignored, and a missing or null one keeps its field's initial value.
namespace pinvale::BackEnd {

/// Item ids or queue names with their coins, in the order of the JSON object.
using PriceList = std::vector<std::pair<std::string, int>>;

/// Fails on text that is malformed, null or of another shape. A list leaves its null entries out.
/// T is a vector of LikesFileData, SolvedRecord or PurchaseRecord, or the record of a server setting.
template <class T>
Result<T> fromJson(std::string_view text);

/// An indented array of LikesFileData, SolvedRecord or PurchaseRecord.
template <class Record>
std::string toJson(const std::vector<Record>& list);

} // namespace pinvale::BackEnd
