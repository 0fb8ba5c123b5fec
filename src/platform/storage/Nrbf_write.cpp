/*
 * Writes the rows as one NRBF stream: a header, a library record if the elements are records, the
 * list object, its backing array and an end mark. The list refers to the array by an id fixed in
 * the constructor, and further ids are handed out from nextId_ as objects are written. The array
 * is filled up to the capacity that a grown list would have.
 */
#include "platform/storage/Nrbf.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>

namespace pinvale::nrbf {
namespace {

constexpr std::string_view systemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
constexpr std::string_view ownLibrary = "Pinvale, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr int rootId = 1;
constexpr int ownLibraryId = 2;

class ListWriter {
public:
    // Five rows give a capacity of 8, and one row gives 4. For records, id 2 is the library, the
    // array gets 3 and the next free id is 4; otherwise the array gets 2 and the next is 3.
    ListWriter(std::span<const Row> rows, const ElementType& type)
        : rows_(rows),
          type_(type),
          size_(static_cast<int>(rows.size())),
          // As a list that was filled one item at a time has it: 0, 4, 8, 16 and so on.
          capacity_(rows.empty() ? 0 : static_cast<int>(std::bit_ceil(std::max<std::size_t>(rows.size(), 4)))),
          arrayId_(holdsRecords() ? ownLibraryId + 1 : rootId + 1),
          nextId_(arrayId_ + 1) {}

    // Callable only on an rvalue, since it moves the bytes out and leaves the writer spent.
    std::string write() && {
        put(Record::Header, rootId, -1, 1, 0);
        if (holdsRecords()) put(Record::Library, ownLibraryId, ownLibrary);
        writeListObject();
        if (holdsRecords()) {
            writeRecords();
        } else if (holdsFlags()) {
            writeFlags();
        } else {
            writeTexts();
        }
        put(Record::End);
        return std::move(bytes_);
    }

private:
    bool holdsRecords() const { return !type_.fields.empty(); }
    bool holdsFlags() const { return type_.name == booleanType.name; }

    template <class Byte>
    requires(sizeof(Byte) == 1) void putOne(Byte byte) { bytes_.push_back(static_cast<char>(byte)); }

    void putOne(int value) {
        for (int shift = 0; shift < 32; shift += 8) putOne(static_cast<std::uint8_t>(value >> shift));
    }

    // Writes the length in groups of seven bits, lowest first, with the top bit set on all but the
    // last: 300 becomes AC 02. The cast drops the bits above the lowest byte.
    void putOne(std::string_view text) {
        std::size_t length = text.size();
        for (; length >= 0x80; length >>= 7) putOne(static_cast<std::uint8_t>(length | 0x80));
        putOne(static_cast<std::uint8_t>(length));
        bytes_.append(text);
    }

    // The C++ type of an item decides its form: a flag or an enum of one byte goes out as that
    // byte, an int as four bytes, a text with its length in front. Changing an argument's type
    // changes the format.
    template <class... Items>
    void put(const Items&... items) {
        (putOne(items), ...);
    }

    void writeValue(const Value& value) {
        if (const bool* flag = std::get_if<bool>(&value)) return put(*flag);
        if (const int* number = std::get_if<int>(&value)) return put(*number);
        const Text& text = std::get<Text>(value);
        // A null text takes no id.
        text ? put(Record::String, nextId_++, *text) : put(Record::Null);
    }

    void writeListObject() {
        const std::string name =
            fmt::format("{}{}, {}]]", listNamePrefix, type_.name, holdsRecords() ? ownLibrary : systemLibrary);
        const MemberType items = holdsRecords() ? MemberType::Class
                                 : holdsFlags() ? MemberType::PrimitiveArray
                                                : MemberType::StringArray;
        // The order is fixed: member names, their types, the details of those types, then the
        // values. A string array has no details, so nothing is put for it.
        put(Record::SystemClass, rootId, name, 3, "_items", "_size", "_version");
        put(items, MemberType::Primitive, MemberType::Primitive);
        if (holdsRecords()) put(fmt::format("{}[]", type_.name), ownLibraryId);
        if (holdsFlags()) put(Primitive::Boolean);
        put(Primitive::Int32, Primitive::Int32);
        put(Record::Reference, arrayId_, size_, size_);
    }

    // One null has a record of its own. Longer runs carry a count, in one byte up to 255 and in
    // four beyond. Five texts in a capacity of 8 end with a short run of 3.
    void writeSpareNulls() {
        const int spare = capacity_ - size_;
        if (spare == 1) put(Record::Null);
        if (spare > 1 && spare < 256) put(Record::ShortNullRun, static_cast<std::uint8_t>(spare));
        if (spare >= 256) put(Record::LongNullRun, spare);
    }

    void writeFlags() {
        put(Record::PrimitiveArray, arrayId_, capacity_, Primitive::Boolean);
        for (const Row& row : rows_) writeValue(row.front());
        // Flags cannot be null, so the spare room is filled with false, one byte each.
        bytes_.append(capacity_ - size_, '\0');
    }

    void writeTexts() {
        put(Record::StringArray, arrayId_, capacity_);
        for (const Row& row : rows_) writeValue(row.front());
        writeSpareNulls();
    }

    // The caller has already put the record byte and the id. The order must match what
    // readLayout() expects, with type details for primitives only.
    void writeLayout() {
        put(type_.name, static_cast<int>(type_.fields.size()));
        for (const Field& field : type_.fields) put(field.name);
        for (const Field& field : type_.fields) {
            put(field.primitive == Primitive::None ? MemberType::String : MemberType::Primitive);
        }
        for (const Field& field : type_.fields) {
            if (field.primitive != Primitive::None) put(field.primitive);
        }
        put(ownLibraryId);
    }

    void writeRecords() {
        constexpr std::uint8_t plainRow = 0;
        constexpr int rank = 1;
        // The references take the first ids in a block, and the texts inside the records get those
        // after it. With two records the array is 3, the records are 4 and 5, and their texts
        // start at 6.
        const int firstId = nextId_;
        put(Record::Array, arrayId_, plainRow, rank, capacity_, MemberType::Class, type_.name, ownLibraryId);
        for (int i = 0; i < size_; ++i) put(Record::Reference, nextId_++);
        writeSpareNulls();

        for (int i = 0; i < size_; ++i) {
            // The first record carries the layout, and each later one names the first record's id
            // instead. An empty list writes no layout at all.
            put(i == 0 ? Record::Class : Record::ClassWithKnownLayout, firstId + i);
            i == 0 ? writeLayout() : put(firstId);
            for (const Value& value : rows_[i]) writeValue(value);
        }
    }

    std::span<const Row> rows_;
    // Has to be declared before arrayId_, whose initializer calls holdsRecords() and so reads it.
    const ElementType& type_;
    int size_;
    int capacity_;
    int arrayId_;
    int nextId_;
    std::string bytes_;
};

} // namespace

std::string writeList(std::span<const Row> rows, const ElementType& type) {
    return ListWriter(rows, type).write();
}

} // namespace pinvale::nrbf
