/*
 * Builds JSON text in one forward pass from nested writer calls, and reads JSON back through
 * type-checked views of a parsed tree. All writers of one `print` call share a single Output and
 * differ only in depth, so braces, commas and nulls follow from the order of the calls. Readers
 * are pointers into the tree that `parse` holds, so they can be used only until its callback
 * returns. Data of the wrong kind is refused as `Invalid` on both sides.
 */
#include "service/wire/Json.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/core/Base64.h"
#include "platform/core/Strings.h"
#include "service/Refusal.h"

namespace pinvale::service::wire {

using Json = nlohmann::json;

/// The text so far, and the containers still open around the place being written.
struct Writer::Output {
    std::string text;
    std::string closers;        ///< '}' or ']' for each open container, the innermost last.
    std::vector<bool> hasItems; ///< For each open container.
    bool placeIsEmpty = true;   ///< The innermost place has been named but given no value yet.

    // A second call adds nothing, since the first one clears the flag.
    void fillEmptyPlace() {
        if (placeIsEmpty) text += "null";
        placeIsEmpty = false;
    }

    // Closes the innermost containers first, until `depth` of them are left. A member that was
    // named but never written gets its null before the brace, as in `{"a":null}`; the outer
    // containers closed after it get none. `closers` and `hasItems` shrink together and must stay
    // the same length.
    void closeTo(std::size_t depth) {
        while (closers.size() > depth) {
            fillEmptyPlace();
            text += closers.back();
            closers.pop_back();
            hasItems.pop_back();
        }
    }

    void quote(std::string_view value) {
        // Checked before the opening quote is added, for values and member names alike.
        require(isValidUtf8(value), ErrorCode::Invalid, "A text is not valid UTF-8");
        text += '"';
        for (const char c : value) {
            switch (c) {
            case '"':
                text += "\\\"";
                break;
            case '\\':
                text += "\\\\";
                break;
            case '\b':
                text += "\\b";
                break;
            case '\f':
                text += "\\f";
                break;
            case '\n':
                text += "\\n";
                break;
            case '\r':
                text += "\\r";
                break;
            case '\t':
                text += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    fmt::format_to(std::back_inserter(text), "\\u{:04x}", static_cast<int>(c));
                } else {
                    text += c;
                }
            }
        }
        text += '"';
    }
};

std::string Writer::print(const std::function<void(Writer)>& fill) {
    Output output;
    fill(Writer(output, 0));
    // Containers are closed only when something later needs it, so those still open at the end are
    // closed here. The line after this one covers a `fill` that wrote nothing, which gives the
    // text `null`.
    output.closeTo(0);
    output.fillEmptyPlace();
    return std::move(output.text);
}

void Writer::begin() {
    // A container of this depth or deeper can still be open from an earlier sibling. Once it is
    // closed, clearing the flag keeps a null from being written beside the value that follows.
    output_->closeTo(depth_);
    output_->placeIsEmpty = false;
}

void Writer::text(std::string_view value) {
    begin();
    output_->quote(value);
}

// JSON strings hold only Unicode text, so raw bytes travel as Base64, which `quote` passes
// unchanged.
void Writer::bytes(std::string_view value) {
    text(toBase64(value));
}

void Writer::integer(std::int64_t value) {
    begin();
    output_->text += fmt::format_int(value).str();
}

void Writer::number(double value) {
    // JSON has no notation for NaN or infinity. The check comes before `begin`, so a refused
    // number leaves the text untouched.
    require(std::isfinite(value), ErrorCode::Invalid, "A number is not finite");
    begin();
    // The search below must see this number only, as the text before it may well contain a '.' or
    // an 'e'. A value printed as 2 becomes 2.0, while 1e+20 already has its 'e' and stays.
    const std::size_t start = output_->text.size();
    fmt::format_to(std::back_inserter(output_->text), "{}", value);
    // As a fraction, so that it reads back as one.
    if (output_->text.find_first_of(".e", start) == std::string::npos) output_->text += ".0";
}

void Writer::flag(bool value) {
    begin();
    output_->text += value ? "true" : "false";
}

// Needed by itself only for an object that may stay empty: it gives `{}`, where an untouched place
// would give null.
void Writer::makeObject() {
    begin();
    output_->text += '{';
    output_->closers += '}';
    output_->hasItems.push_back(false);
}

void Writer::makeList() {
    begin();
    output_->text += '[';
    output_->closers += ']';
    output_->hasItems.push_back(false);
}

Writer Writer::member(std::string_view name) {
    return next('{', name);
}

Writer Writer::append() {
    return next('[', {});
}

// Starts the next item of this place's container and returns the writer for the item's value. For
// `member("a")` followed by `member("b").integer(1)` on an empty root, the first call opens the
// object and writes `"a":`, the second adds the missing null, a comma and `"b":`, and `print` ends
// with `{"a":null,"b":1}`.
Writer Writer::next(char open, std::string_view name) {
    Output& output = *output_;
    // The container of this place is number `depth_` counted from zero, so it is open only if more
    // than `depth_` containers are. `open` matters for the kind only here, on the first item.
    if (output.closers.size() <= depth_) open == '{' ? makeObject() : makeList();
    // Ends the containers that the previous item left open, but not the one being added to. The
    // comma has to come after their closers and after a null owed to that item.
    output.closeTo(depth_ + 1);
    output.fillEmptyPlace();
    if (output.hasItems.back()) output.text += ',';
    output.hasItems.back() = true;
    if (open == '{') {
        output.quote(name);
        output.text += ':';
    }
    // Set only after the name is written, so that a null filled in later lands behind the colon.
    output.placeIsEmpty = true;
    return Writer(output, depth_ + 1);
}

// The tree lives on this stack frame. A Reader kept after `read` returns would point to a
// destroyed document, so the callback has to copy out what it needs.
void Reader::parse(std::string_view json, const std::function<void(Reader)>& read) {
    // Without exceptions the library reports a syntax error as a discarded value, which the next
    // line turns into a refusal.
    const Json root = Json::parse(json, nullptr, /*allow_exceptions=*/false);
    require(!root.is_discarded(), ErrorCode::Invalid, "The text is not valid JSON");
    read(Reader(root, "The document"));
}

bool Reader::absent() const {
    return node_->is_null();
}

std::string Reader::text() const {
    expect(node_->is_string(), "a text");
    return node_->get_ref<const std::string&>();
}

std::string Reader::bytes() const {
    auto decoded = fromBase64(text());
    expect(static_cast<bool>(decoded), "Base64");
    return std::move(*decoded);
}

// Both bounds are included. A number written with a fraction or an exponent, such as 1.0, is not a
// whole number here.
std::int64_t Reader::integer(std::int64_t lowest, std::int64_t highest) const {
    expect(node_->is_number_integer(), "a whole number");
    const auto value = node_->get<std::int64_t>();
    // The library stores large positive numbers as unsigned, and the conversion wraps those above
    // the signed maximum: 18446744073709551615 becomes -1, which a range from -5 to 5 would
    // otherwise accept.
    const bool wrapped = node_->is_number_unsigned() && value < 0;
    expect(!wrapped && lowest <= value && value <= highest, "within its range");
    return value;
}

// Whole numbers are accepted too, so 5 reads as 5.0.
double Reader::number() const {
    expect(node_->is_number(), "a number");
    return node_->get<double>();
}

bool Reader::flag() const {
    expect(node_->is_boolean(), "true or false");
    return node_->get<bool>();
}

// A missing member gives a Reader on a shared null, so `absent` answers true for it and every
// other accessor refuses it under its name. The Reader keeps only a view of `name`, whose
// characters must outlive it.
Reader Reader::member(std::string_view name) const {
    // Static because the returned Reader stores its address.
    static const Json missing;
    expect(node_->is_object(), "an object");
    const auto found = node_->find(name);
    return {found == node_->end() ? missing : *found, name};
}

// The keys are copied, but the readers still point into the document. The order is that of the
// library's sorted map, not that of the text. A refused value is reported as "An entry", without
// its key.
std::vector<std::pair<std::string, Reader>> Reader::members() const {
    expect(node_->is_object(), "an object");
    std::vector<std::pair<std::string, Reader>> members;
    for (const auto& [key, value] : node_->get_ref<const Json::object_t&>()) {
        members.emplace_back(key, Reader(value, "An entry"));
    }
    return members;
}

std::vector<Reader> Reader::elements() const {
    expect(node_->is_array(), "a list");
    std::vector<Reader> elements;
    for (const Json& element : *node_) elements.push_back({element, "An element"});
    return elements;
}

// The message joins the name and the kind: 9 read from "count" with a range of 1 to 5 gives "count
// must be within its range".
void Reader::expect(bool matches, std::string_view kind) const {
    if (!matches) throw Refusal(ErrorCode::Invalid, fmt::format("{} must be {}", name_, kind));
}

} // namespace pinvale::service::wire
