/*
 * Converts between typed lists and the generic rows of the NRBF code, and loads and saves them
 * through a Folder. Element<T> holds the type description and both conversions for one kind of
 * element, so the functions below are the same for all four kinds. Loading falls back to the
 * .previous copy when the main file does not decode; saving hands the encoding to the writer.
 */
#include "platform/storage/ListFile.h"

#include "platform/core/Log.h"
#include "platform/storage/Folder.h"
#include "platform/storage/Nrbf.h"

namespace pinvale {
namespace {

using nrbf::ElementType;
using nrbf::Field;
using nrbf::Primitive;
using nrbf::Row;
using nrbf::Text;

// A null text becomes an empty one. The value must hold a Text, or std::get throws;
// nrbf::readList() sees to that by checking each value against its field.
std::string textOf(const nrbf::Value& value) {
    return std::get<Text>(value).value_or("");
}

/// How one kind of element maps to a row of the file.
template <class T>
struct Element;

template <>
struct Element<std::string> {
    static constexpr ElementType type = nrbf::stringType;
    static Row toRow(const std::string& text) { return {Text(text)}; }
    static std::string fromRow(const Row& row) { return textOf(row[0]); }
};

template <>
struct Element<bool> {
    static constexpr ElementType type = nrbf::booleanType;
    static Row toRow(bool flag) { return {flag}; }
    static bool fromRow(const Row& row) { return std::get<bool>(row[0]); }
};

template <>
struct Element<PurchaseRecord> {
    // The order of the fields fixes the indexes in a row: toRow() and fromRow() must list the
    // values in this same order, with matching types.
    static constexpr Field fields[] = {{"itemID"}, {"price", Primitive::Int32}};
    static constexpr ElementType type{"ShopPurchaseData", fields};
    static Row toRow(const PurchaseRecord& record) { return {Text(record.itemID), record.price}; }
    static PurchaseRecord fromRow(const Row& row) { return {textOf(row[0]), std::get<int>(row[1])}; }
};

template <>
struct Element<SolvedRecord> {
    static constexpr Field fields[] = {
        {"solvedDate"}, {"itemID"}, {"collected", Primitive::Int32}, {"fromCollection", Primitive::Boolean}};
    static constexpr ElementType type{"BackEnd.SolvedFileData", fields};
    static Row toRow(const SolvedRecord& record) {
        return {record.solvedDate, Text(record.itemID), record.collected, record.fromCollection};
    }
    // The date is taken as an optional, so a null stays distinct from an empty text and is written
    // back as a null. The item's id goes through textOf() and loses that difference.
    static SolvedRecord fromRow(const Row& row) {
        return {std::get<Text>(row[0]), textOf(row[1]), std::get<int>(row[2]), std::get<bool>(row[3])};
    }
};

} // namespace

template <class T>
Result<std::vector<T>> decodeList(std::string_view bytes) {
    const auto rows = nrbf::readList(bytes, Element<T>::type);
    if (!rows) return rows.failure();
    std::vector<T> list;
    for (const Row& row : *rows) list.push_back(Element<T>::fromRow(row));
    return list;
}

template <class T>
std::string encodeList(const std::vector<T>& list) {
    std::vector<Row> rows;
    rows.reserve(list.size());
    for (const auto& element : list) rows.push_back(Element<T>::toRow(element));
    return nrbf::writeList(rows, Element<T>::type);
}

namespace {

/// Nothing when the file is absent or damaged; a damaged one is set aside.
template <class T>
std::optional<std::pair<std::vector<T>, std::string>> readList(Folder& folder, std::string_view name) {
    auto bytes = folder.read(name);
    if (!bytes) return std::nullopt;
    auto list = decodeList<T>(*bytes);
    if (list) return std::pair(std::move(*list), std::move(*bytes));
    folder.setAside(name, list.failure().message);
    return std::nullopt;
}

} // namespace

template <class T>
LoadedList<T> loadListOrPrevious(Folder& folder, std::string_view name) {
    // An absent file ends the search here, even if a .previous copy exists: the copy stands in for
    // a damaged file, not for a missing one.
    if (!folder.exists(name)) return {};
    if (auto read = readList<T>(folder, name)) return {std::move(read->first)};
    const std::string previous = std::string(name) + ".previous";
    auto read = readList<T>(folder, previous);
    if (!read) return {};
    // Back in its place, so that the next start finds the list where it belongs.
    logging::warning("{} is loaded in its place", folder.pathOf(previous).string());
    // The bytes go back just as they were read, without encoding them again. By now readList() has
    // tried to set the damaged file aside, so this write does not destroy it.
    folder.write(name, std::move(read->second));
    return {std::move(read->first), true};
}

template <class T>
void saveList(Folder& folder, std::string_view name, const std::vector<T>& list) {
    // The list is captured by value, because the encoding runs later on the writing thread, when
    // the caller's list may have changed or gone. The second function judges the bytes of the old
    // file: they count as sound if they decode as a list of the same T.
    folder.writeLater(
        name, [list] { return encodeList(list); },
        [](std::string_view bytes) { return static_cast<bool>(decodeList<T>(bytes)); });
}

// NOLINTBEGIN(bugprone-macro-parentheses): T is a type.
#define PINVALE_LIST_OF(T)                                                \
    template Result<std::vector<T>> decodeList(std::string_view);         \
    template std::string encodeList(const std::vector<T>&);               \
    template LoadedList<T> loadListOrPrevious(Folder&, std::string_view); \
    template void saveList(Folder&, std::string_view, const std::vector<T>&)
// NOLINTEND(bugprone-macro-parentheses)

PINVALE_LIST_OF(std::string);
PINVALE_LIST_OF(bool);
PINVALE_LIST_OF(PurchaseRecord);
PINVALE_LIST_OF(SolvedRecord);

} // namespace pinvale
