/*
 * Reads a list in two stages. Stream first parses every record into a table of objects by id and
 * leaves references as links, since a reference may come before its object. ListReader then starts
 * at the root, follows the links and builds the rows within a budget. Until a text is copied into
 * a row, names and texts are views into the input, which must outlive both. A broken rule throws
 * Malformed, which readList() turns into a Failure.
 */
#include "platform/storage/Nrbf.h"

#include "platform/core/Strings.h"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <unordered_map>

namespace pinvale::nrbf {
namespace {

// Lets a check at any depth of the recursion abandon the whole parse. readList() catches this type
// alone.
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void require(bool condition, const char* complaint) {
    if (!condition) throw Malformed(complaint);
}

// A count of zero can occur, as a run's count is taken from the stream.
struct Nulls {
    std::size_t count = 1;
};
struct Link {
    std::int32_t id = 0;
};

/// A member or an element as the stream has it. A run of nulls stays one slot, however long it claims to be.
using Slot = std::variant<Nulls, Link, bool, int>;

struct Layout {
    std::string_view className;
    std::vector<Field> members;
};

// The slot at index i belongs to the member at index i of the layout; member() relies on it.
struct Instance {
    const Layout* layout = nullptr;
    std::vector<Slot> members;
};

using Array = std::vector<Slot>;
using Object = std::variant<std::string_view, Instance, Array>;

/// The objects of one stream by id. It points into the bytes that it was read from.
class Stream {
public:
    // Parses everything up to the End record at once, so a constructed Stream has all its objects.
    // Bytes after End are not looked at.
    explicit Stream(std::string_view bytes) : rest_(bytes) {
        require(take<Record>() == Record::Header, "not a list file");
        root_ = Link{int32()};
        int32(); // The id of a header array, which lists do not have.
        require(int32() == 1 && int32() == 0, "an unknown format version");
        for (Record record; (record = nextRecord()) != Record::End;) readObject(record, 0);
    }

    Slot root() const { return root_; }

    // Resolves a link and insists on the kind of object that the caller expects. A slot that is no
    // link, such as a null, fails like an unknown id. The result refers into the table and lives
    // as long as the Stream.
    template <class T>
    const T& follow(const Slot& slot) const {
        const Link* link = std::get_if<Link>(&slot);
        const auto entry = link ? objects_.find(link->id) : objects_.end();
        require(entry != objects_.end(), "a reference to nothing");
        require(std::holds_alternative<T>(entry->second), "a reference to the wrong kind of object");
        return std::get<T>(entry->second);
    }

private:
    /// List, array, record, text.
    static constexpr int deepestNesting = 4;
    static constexpr std::size_t mostMembers = 64;

    // All reading passes through here, so this one check guards against running off the end.
    // Without it, substr() would quietly return fewer bytes than asked.
    std::string_view bytes(std::size_t count) {
        require(count <= rest_.size(), "the file ends too early");
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    template <class Byte = std::uint8_t>
    Byte take() {
        // Goes through an unsigned byte because char may be signed. The enums have a fixed
        // underlying type, so a byte that matches no enumerator is still a valid value and is left
        // for the caller to refuse.
        return static_cast<Byte>(static_cast<std::uint8_t>(bytes(1)[0]));
    }

    // The lowest byte comes first: 2C 01 00 00 is 44 + 256 = 300.
    std::int32_t int32() {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8) value |= std::uint32_t{take()} << shift;
        return static_cast<std::int32_t>(value);
    }

    std::size_t count() {
        const std::int32_t value = int32();
        require(value >= 0, "a negative count");
        return static_cast<std::size_t>(value);
    }

    // The length comes in groups of seven bits, lowest first, and a set top bit says that another
    // group follows. AC 02 gives 44 + (2 << 7) = 300. Five groups are the most that is accepted.
    std::string_view text() {
        std::size_t length = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const std::size_t group = take();
            length |= (group & 0x7F) << shift;
            if (group < 0x80) return bytes(length);
        }
        throw Malformed("an endless text length");
    }

    // Library records may stand before any other record. They are skipped, because classes are
    // told apart by name alone.
    Record nextRecord() {
        Record record;
        while ((record = take<Record>()) == Record::Library) {
            int32();
            text();
        }
        return record;
    }

    Primitive primitiveType() {
        const auto type = take<Primitive>();
        require(type == Primitive::Boolean || type == Primitive::Int32, "an unknown primitive type");
        return type;
    }

    /// Reads what follows a member type. Only for a primitive does it change how the value is laid out.
    Primitive typeDetails(MemberType type) {
        require(type <= MemberType::PrimitiveArray, "an unknown member type");
        if (type == MemberType::Primitive) return primitiveType();
        // Read only to get past it: the array's own record names its element type again.
        if (type == MemberType::PrimitiveArray) primitiveType();
        if (type == MemberType::SystemClass || type == MemberType::Class) text();
        if (type == MemberType::Class) int32();
        return Primitive::None;
    }

    // The parts come in a fixed order: the names of all members, one type byte for each, the
    // details of those types, and then the library's id for a class that names one. The type bytes
    // are therefore taken as a block before any details are read.
    const Layout& readLayout(std::int32_t id, bool namesLibrary) {
        Layout& layout = layouts_.emplace_back(Layout{text()});
        const std::size_t memberCount = count();
        require(memberCount <= mostMembers, "a class with too many members");
        for (std::size_t i = 0; i < memberCount; ++i) layout.members.push_back({text()});
        const std::string_view types = bytes(memberCount);
        for (std::size_t i = 0; i < memberCount; ++i) layout.members[i].primitive = typeDetails(MemberType(types[i]));
        if (namesLibrary) int32();
        // Entered before the members' values are read, so that records nested in them can already
        // refer to this layout.
        layoutsById_[id] = &layout;
        return layout;
    }

    const Layout& knownLayout() {
        const auto entry = layoutsById_.find(int32());
        require(entry != layoutsById_.end(), "a class of unknown layout");
        return *entry->second;
    }

    // A primitive stands in the stream bare, without a record byte, so its type must be known
    // beforehand. Anything else starts with a record. An object written in place is stored under
    // its id and replaced by a link, just like a reference to it.
    Slot readSlot(Primitive primitive, int depth) {
        if (primitive == Primitive::Boolean) return take() != 0;
        if (primitive == Primitive::Int32) return int32();
        switch (const Record record = nextRecord()) {
        case Record::Null:
            return Nulls{};
        case Record::ShortNullRun:
            return Nulls{take()};
        case Record::LongNullRun:
            return Nulls{count()};
        case Record::Reference:
            return Link{int32()};
        default:
            return readObject(record, depth + 1);
        }
    }

    // How many elements of an array the slot stands for.
    static std::size_t width(const Slot& slot) {
        const Nulls* nulls = std::get_if<Nulls>(&slot);
        return nulls ? nulls->count : 1;
    }

    Instance readInstance(const Layout& layout, int depth) {
        Instance instance{&layout};
        for (const Field& member : layout.members) {
            instance.members.push_back(readSlot(member.primitive, depth));
            // A run of exactly one null passes. Any other width would put the slots out of step
            // with the layout.
            require(width(instance.members.back()) == 1, "a run of nulls outside an array");
        }
        return instance;
    }

    // The claimed length is not used to reserve memory, so the array grows only as bytes are
    // consumed. With length 4, a link and a run of three nulls bring it from 4 to 3 to 0 and leave
    // two slots.
    Array readElements(std::size_t length, Primitive primitive, int depth) {
        Array array;
        while (length > 0) {
            array.push_back(readSlot(primitive, depth));
            // Keeps the unsigned subtraction below from wrapping round. A run of zero passes and
            // leaves the length as it is, but uses up bytes, so the loop still ends.
            require(width(array.back()) <= length, "a run of nulls longer than its array");
            length -= width(array.back());
        }
        return array;
    }

    Array readArray(Record record, int depth) {
        // Only a single-dimensional array without lower bounds gets through: kind 0 and rank 1.
        // Its length comes next, and its element type after that.
        if (record == Record::Array) require(take() == 0 && int32() == 1, "an array that is not a plain row");
        const std::size_t length = count();
        Primitive primitive = Primitive::None;
        if (record == Record::Array) primitive = typeDetails(take<MemberType>());
        if (record == Record::PrimitiveArray) primitive = primitiveType();
        return readElements(length, primitive, depth);
    }

    Object readBody(Record record, std::int32_t id, int depth) {
        switch (record) {
        case Record::String:
            return text();
        case Record::SystemClass:
        case Record::Class:
            return readInstance(readLayout(id, record == Record::Class), depth);
        case Record::ClassWithKnownLayout:
            return readInstance(knownLayout(), depth);
        case Record::Array:
        case Record::PrimitiveArray:
        case Record::StringArray:
            return readArray(record, depth);
        default:
            throw Malformed("an unknown record");
        }
    }

    Link readObject(Record record, int depth) {
        // Bounds the recursion. Objects at the top level have depth 0, so depths 0 to 3 are
        // allowed.
        require(depth < deepestNesting, "objects nested too deeply");
        const std::int32_t id = int32();
        // The body is read before the insertion, so objects nested in it enter the table first.
        require(objects_.emplace(id, readBody(record, id, depth)).second, "two objects with one id");
        return {id};
    }

    std::string_view rest_;
    Link root_;
    // A deque, because adding at its end leaves earlier layouts where they are; instances and
    // layoutsById_ hold pointers to them.
    std::deque<Layout> layouts_;
    std::unordered_map<std::int32_t, const Layout*> layoutsById_;
    std::unordered_map<std::int32_t, Object> objects_;
};

/// Turns a stream's objects into rows. References and runs of nulls let a few bytes stand for very many, so what is
/// built is paid for from a budget that follows the file's size.
class ListReader {
public:
    ListReader(std::string_view bytes, const ElementType& type)
        : stream_(bytes), type_(type), budget_(baseBudget + budgetPerByte * bytes.size()) {}

    std::vector<Row> rows() {
        const auto& list = stream_.follow<Instance>(stream_.root());
        // The comma ends the element's name, so that a longer name which merely starts with the
        // wanted one does not match.
        require(list.layout->className.starts_with(std::string(listNamePrefix).append(type_.name) + ","),
                "another kind of list");
        const int size = std::get<int>(value(member(list, "_size"), Primitive::Int32));
        require(size >= 0, "a negative size");

        std::vector<Row> rows;
        // Counts down the elements still owed. The array may be longer than the list, and what
        // follows the last owed element is spare room. With size 3, a link and a run of three
        // nulls give 1 + 2 copies, and the third null is ignored.
        auto missing = static_cast<std::size_t>(size);
        for (const Slot& slot : stream_.follow<Array>(member(list, "_items"))) {
            const Nulls* nulls = std::get_if<Nulls>(&slot);
            const std::size_t copies = std::min(nulls ? nulls->count : 1, missing);
            missing -= copies;
            // A null record yields no row, yet has already been counted in `missing`, so the
            // result may be shorter than the size.
            if (copies == 0 || (nulls && !type_.fields.empty())) continue;
            // Paid before the rows are made, so that a huge run fails without allocating them.
            // Only nulls are copied more than once, so a text is not multiplied here.
            spend(copies * (sizeof(Row) + sizeof(Value)));
            rows.insert(rows.end(), copies, row(slot));
        }
        require(missing == 0, "fewer items than the size says");
        return rows;
    }

private:
    // A file of 1000 bytes may spend 8,388,608 + 128,000 = 8,516,608 bytes.
    static constexpr std::size_t baseBudget = 8 << 20;
    static constexpr std::size_t budgetPerByte = 128;

    void spend(std::size_t bytes) {
        require(bytes <= budget_, "a list far larger than its file");
        budget_ -= bytes;
    }

    // Finds a member by name, so the file may hold members in another order, or more of them than
    // are asked for.
    static const Slot& member(const Instance& instance, std::string_view name) {
        const auto& members = instance.layout->members;
        const auto found = std::ranges::find(members, name, &Field::name);
        require(found != members.end(), "a member is missing");
        return instance.members[found - members.begin()];
    }

    // The result holds the alternative that `primitive` calls for, which lets callers use std::get
    // without a test. A primitive that gets past the first two lines has met a slot of another
    // type.
    Value value(const Slot& slot, Primitive primitive) {
        if (primitive == Primitive::Boolean && std::holds_alternative<bool>(slot)) return std::get<bool>(slot);
        if (primitive == Primitive::Int32 && std::holds_alternative<int>(slot)) return std::get<int>(slot);
        require(primitive == Primitive::None, "a member of the wrong type");
        if (std::holds_alternative<Nulls>(slot)) return Text();
        const auto text = stream_.follow<std::string_view>(slot);
        // Charged on each use, since many links may lead to one text.
        spend(text.size());
        return Text(isValidUtf8(text) ? std::string(text) : toUtf8(toUtf32(text)));
    }

    Row row(const Slot& slot) {
        if (type_.fields.empty()) {
            return {value(slot, type_.name == booleanType.name ? Primitive::Boolean : Primitive::None)};
        }
        const auto& record = stream_.follow<Instance>(slot);
        require(record.layout->className == type_.name, "a record of another class");
        Row row;
        // The values follow the order of type_.fields, not that of the file.
        for (const Field& field : type_.fields) row.push_back(value(member(record, field.name), field.primitive));
        return row;
    }

    Stream stream_;
    const ElementType& type_;
    std::size_t budget_;
};

} // namespace

Result<std::vector<Row>> readList(std::string_view bytes, const ElementType& type) {
    try {
        // The constructor parses the stream, so it must stay inside the try block too.
        return ListReader(bytes, type).rows();
    } catch (const Malformed& error) {
        return Failure{error.what()};
    }
}

} // namespace pinvale::nrbf
