/*
 * Splits, trims, searches and converts UTF-8 text. Trimming and case changes work on bytes, which
 * leaves longer characters whole because their bytes all lie outside ASCII. Counting and cutting
 * by character go through UTF-32 instead, so malformed input has become U+FFFD before it is
 * counted.
 */
#include "platform/core/Strings.h"

#include <fmt/format.h>
#include <utf8cpp/utf8.h>

#include <algorithm>

namespace pinvale {
namespace {

constexpr std::string_view whiteSpace = " \t\n\v\f\r";
constexpr char32_t replacementCharacter = U'\uFFFD';

std::string shiftLetters(std::string_view text, char fromA, char toA) {
    std::string result(text);
    for (char& c : result) {
        // 'C' is 67, so 67 - 65 + 97 gives 'c'. Bytes of longer characters fall outside the range
        // whether char is signed or not.
        if (c >= fromA && c < fromA + 26) c = static_cast<char>(c - fromA + toA);
    }
    return result;
}

} // namespace

std::vector<std::string> split(std::string_view text, char separator, EmptyPieces empty) {
    std::vector<std::string> pieces;
    // Start may equal the size, so that "a," still yields its empty last piece. The next start is
    // then one past the size and ends the loop.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start || empty == EmptyPieces::Keep) pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string join(std::span<const std::string> pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string trim(std::string_view text) {
    return std::string(trimmedView(text));
}

// The result points into the caller's text and must not outlive it.
std::string_view trimmedView(std::string_view text) {
    const std::size_t first = text.find_first_not_of(whiteSpace);
    // All blank: substr would throw if given npos as its start.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}

bool isBlank(std::string_view text) {
    return trimmedView(text).empty();
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 forever. Inserted text is not searched again, so "a" to
    // "aa" turns "aba" into "aabaa".
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string toLower(std::string_view text) {
    return shiftLetters(text, 'A', 'a');
}

std::string toUpper(std::string_view text) {
    return shiftLetters(text, 'a', 'A');
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return toLower(a) == toLower(b);
}

bool isValidUtf8(std::string_view text) {
    return utf8::is_valid(text.begin(), text.end());
}

std::u32string toUtf32(std::string_view text) {
    std::string valid;
    // The unchecked conversion below does not test its input and could read past the end of a
    // cut-off sequence, so the text is repaired first.
    utf8::unchecked::replace_invalid(text.begin(), text.end(), std::back_inserter(valid), replacementCharacter);
    std::u32string result;
    utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(result));
    return result;
}

std::string toUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t c : text) {
        const bool isCharacter = c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
        utf8::unchecked::append(isCharacter ? c : replacementCharacter, std::back_inserter(result));
    }
    return result;
}

// Counts code points: a letter followed by a combining accent counts as two.
int characterCount(std::string_view text) {
    return static_cast<int>(toUtf32(text).size());
}

std::string firstCharacters(std::string_view text, int count) {
    // A negative count becomes 0; cast directly, it would be huge and keep the whole text.
    return toUtf8(toUtf32(text).substr(0, static_cast<std::size_t>(std::max(count, 0))));
}

} // namespace pinvale
