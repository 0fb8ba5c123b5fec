/*
 * Parses the text of a search into a tree of comparisons, and its order into sort keys. Field
 * names and operators are looked up in fixed tables, so the results carry the tables' column names
 * and SQL operators, never the caller's spelling of them. The parser descends from `any` through
 * `chain` and `term` to `comparison`, each taking what it needs from the front of `rest_`. Bad
 * input ends in a `Refusal`, and limits on size, depth and number of comparisons bound the work.
 */
#include "service/rules/Filter.h"

#include <fmt/core.h>

#include <map>

#include "platform/core/Dates.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "service/Refusal.h"

namespace pinvale::service::filter {
namespace {

constexpr std::size_t maxFilterBytes = 128 << 10;
constexpr std::size_t maxOrderBytes = 256;
constexpr std::size_t maxSortKeys = 4;
constexpr int maxDepth = 16;
constexpr int maxComparisons = 64;
constexpr int maxEchoedCharacters = 40;

// Keys match exactly, case included. Both dates read the same column, and the type decides how
// `Parser::value` reads the other side of a comparison.
const std::map<std::string_view, Field> fields{
    {"ContentType", {"content_type", Type::Text}},
    {"CreationDate", {"created", Type::Date}},
    {"lastModifiedDate", {"created", Type::Date}},
    {"rating/totalCount", {"ratings", Type::Number}},
    {"DisplayProperties/levelCode", {"levelCode", Type::Text}},
    {"DisplayProperties/creatorDisplayName", {"creatorDisplayName", Type::Text}},
    {"DisplayProperties/creatorAccountID", {"creatorAccountID", Type::Text}},
    {"DisplayProperties/propertyOne", {"propertyOne", Type::Text}},
    {"DisplayProperties/propertyTwo", {"propertyTwo", Type::Text}},
    {"DisplayProperties/levelTitle", {"levelTitle", Type::Text}},
    {"DisplayProperties/levelObjects", {"levelObjects", Type::Text}},
    {"DisplayProperties/hintCode", {"hintCode", Type::Text}},
    {"DisplayProperties/version", {"version", Type::Number}},
    {"DisplayProperties/category", {"category", Type::Number}},
    {"DisplayProperties/category2", {"category2", Type::Number}},
    {"DisplayProperties/categoryIndex", {"categoryIndex", Type::Number}},
    {"DisplayProperties/prize", {"prize", Type::Number}},
};
const std::map<std::string_view, std::string_view> operators{
    {"eq", "="}, {"lt", "<"}, {"le", "<="}, {"gt", ">"}, {"ge", ">="}};
const std::map<std::string_view, bool> directions{{"asc", false}, {"desc", true}};

// Quotes only the start of the offending text, since a filter may be 128 KiB long.
[[noreturn]] void refuse(std::string_view expected, std::string_view found) {
    throw Refusal(ErrorCode::Invalid, fmt::format("Bad search: expected {} at \"{}\"", expected,
                                                  firstCharacters(found, maxEchoedCharacters)));
}

template <class Meaning>
Meaning lookUp(const std::map<std::string_view, Meaning>& table, std::string_view word, std::string_view expected) {
    const auto found = table.find(word);
    if (found == table.end()) refuse(expected, word);
    return found->second;
}

class Parser {
public:
    // Keeps a view, so the text must outlive the parser.
    explicit Parser(std::string_view text) : rest_(text) {}

    Node whole() {
        Node root = any(0);
        // Without this, anything after a complete filter, such as a stray closing bracket, would
        // be ignored.
        if (!peek().empty()) refuse("the end", rest_);
        return root;
    }

private:
    Node any(int depth) {
        // "and" binds tighter than "or": `A or B and C` becomes Any(A, All(B, C)).
        return chain(Node::Kind::Any, "or", [&] { return chain(Node::Kind::All, "and", [&] { return term(depth); }); });
    }

    Node chain(Node::Kind kind, std::string_view joint, const std::function<Node()>& operand) {
        Node node{kind};
        do {
            node.children.push_back(operand());
        } while (accept(joint));
        // A single operand stands for itself, so a lone comparison is not wrapped in an All and an
        // Any.
        return node.children.size() == 1 ? std::move(node.children.front()) : std::move(node);
    }

    Node term(int depth) {
        if (!accept("(")) return comparison();
        // Bounds the recursion: 16 nested brackets pass, the 17th is refused.
        require(depth < maxDepth, ErrorCode::Invalid, "Bad search: the filter is nested too deeply");
        Node inner = any(depth + 1);
        if (!accept(")")) refuse("')'", rest_);
        return inner;
    }

    Node comparison() {
        // Counts across the whole filter, brackets included: the 64th passes, the 65th is refused.
        require(++comparisons_ <= maxComparisons, ErrorCode::Invalid, "Bad search: too many comparisons");
        Node node{Node::Kind::Comparison};
        node.field = lookUp(fields, take(), "a field");
        node.sqlOperator = lookUp(operators, take(), "an operator");
        // Must come after the field, whose type tells how to read the value.
        node.value = value(node.field.type);
        return node;
    }

    Value value(Type type) {
        if (type == Type::Text) return quotedText();
        const std::string_view word = take();
        if (type == Type::Number) {
            if (const auto number = parseDouble(word)) return *number;
            refuse("a number", word);
        }
        // Dates become the tick count of their time point, so they compare as numbers.
        if (const auto date = parseIso8601(word)) return static_cast<double>(date->time_since_epoch().count());
        refuse("a date", word);
    }

    // A doubled quote stands for one: `'it''s'` adds "it", then a quote, then "s", and ends at the
    // last quote. It searches `rest_` directly because `peek` would drop blanks that belong to the
    // text.
    std::string quotedText() {
        if (!accept("'")) refuse("a quoted text", rest_);
        std::string text;
        while (true) {
            const std::size_t quote = rest_.find('\'');
            if (quote == std::string_view::npos) refuse("a closing quote", rest_);
            text += rest_.substr(0, quote);
            rest_.remove_prefix(quote + 1);
            if (!rest_.starts_with('\'')) return text;
            text += '\'';
            rest_.remove_prefix(1);
        }
    }

    /// The next word, bracket or quote; empty at the end.
    std::string_view peek() {
        // Only blanks left gives `npos`, which the minimum turns into removing them all.
        rest_.remove_prefix(std::min(rest_.size(), rest_.find_first_not_of(" \t")));
        // A bracket or quote at the front is found at 0, and the maximum makes it a word of one
        // character. Elsewhere it ends the word, so `5)` yields `5` first.
        return rest_.substr(0, std::max<std::size_t>(1, rest_.find_first_of(" \t()'")));
    }

    std::string_view take() {
        const std::string_view word = peek();
        rest_.remove_prefix(word.size());
        return word;
    }

    // Compares the whole word, so one that merely begins with "or" is not taken for the joint.
    // Without a match only leading blanks are consumed.
    bool accept(std::string_view word) {
        const bool matches = peek() == word;
        if (matches) take();
        return matches;
    }

    std::string_view rest_;
    int comparisons_ = 0;
};

} // namespace

// A blank filter gives a default node instead of an error.
Node parse(std::string_view text) {
    requireAtMost(text, maxFilterBytes, "The filter");
    return isBlank(text) ? Node{} : Parser(text).whole();
}

std::vector<SortKey> parseOrder(std::string_view text) {
    requireAtMost(text, maxOrderBytes, "The order");
    std::vector<SortKey> keys;
    if (isBlank(text)) return keys;
    for (const std::string& part : split(text, ',')) {
        const auto words = split(part, ' ', EmptyPieces::Drop);
        if (words.empty() || words.size() > 2) refuse("a field and a direction", part);
        // A missing direction means ascending: `CreationDate desc,rating/totalCount` gives
        // `created` with true and `ratings` with false.
        keys.push_back(
            {lookUp(fields, words[0], "a field"), words.size() == 2 && lookUp(directions, words[1], "asc or desc")});
    }
    require(keys.size() <= maxSortKeys, ErrorCode::Invalid, "Bad search: too many sort keys");
    return keys;
}

} // namespace pinvale::service::filter
