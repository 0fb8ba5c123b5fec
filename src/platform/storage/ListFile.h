#pragma once

#include "platform/core/Result.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The ".fun" files: one MS-NRBF list each (docs/list-files.md). T is std::string, bool, PurchaseRecord or
// SolvedRecord.
namespace pinvale {

class Folder;

/// The stored form of a ShopPurchaseData.
struct PurchaseRecord {
    std::string itemID;
    int price = 0;

    bool operator==(const PurchaseRecord&) const = default;
};

/// The stored form of a BackEnd::SolvedFileData.
struct SolvedRecord {
    std::optional<std::string> solvedDate;
    std::string itemID;
    int collected = 0;
    bool fromCollection = false;

    bool operator==(const SolvedRecord&) const = default;
};

template <class T>
struct LoadedList {
    std::vector<T> list;
    bool previous = false; ///< The file was damaged, and this is the list as it was before its last save.
};

/// Empty when the file is absent. A file that is damaged or holds another kind of list is set aside, and the version
/// that saveList() kept before its last save, NAME.previous, is loaded instead; without a sound one, the list is empty.
template <class T>
LoadedList<T> loadListOrPrevious(Folder& folder, std::string_view name);

template <class T>
std::vector<T> loadList(Folder& folder, std::string_view name) {
    return loadListOrPrevious<T>(folder, name).list;
}

/// Keeps the file as it was, if it is a sound list, as NAME.previous, and then replaces it.
template <class T>
void saveList(Folder& folder, std::string_view name, const std::vector<T>& list);

/// A null text reads as empty, unless its field is optional; a null record is left out.
template <class T>
Result<std::vector<T>> decodeList(std::string_view bytes);

template <class T>
std::string encodeList(const std::vector<T>& list);

} // namespace pinvale
