#include "platform/storage/ListFile.h"

#include "platform/storage/Folder.h"
#include "platform/storage/Nrbf.h"

namespace pinvale {
namespace {

using nrbf::ElementType;
using nrbf::Field;
using nrbf::Primitive;
using nrbf::Row;
using nrbf::Text;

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

template <class T>
std::vector<T> loadList(Folder& folder, std::string_view name) {
    const auto bytes = folder.read(name);
    if (!bytes) return {};
    auto list = decodeList<T>(*bytes);
    if (list) return std::move(*list);
    folder.setAside(name, list.failure().message);
    return {};
}

template <class T>
void saveList(Folder& folder, std::string_view name, const std::vector<T>& list) {
    folder.writeLater(name, [list] { return encodeList(list); });
}

// NOLINTBEGIN(bugprone-macro-parentheses): T is a type.
#define PINVALE_LIST_OF(T)                                        \
    template Result<std::vector<T>> decodeList(std::string_view); \
    template std::string encodeList(const std::vector<T>&);       \
    template std::vector<T> loadList(Folder&, std::string_view);  \
    template void saveList(Folder&, std::string_view, const std::vector<T>&)
// NOLINTEND(bugprone-macro-parentheses)

PINVALE_LIST_OF(std::string);
PINVALE_LIST_OF(bool);
PINVALE_LIST_OF(PurchaseRecord);
PINVALE_LIST_OF(SolvedRecord);

} // namespace pinvale
