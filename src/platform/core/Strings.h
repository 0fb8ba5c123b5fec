#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8. Blanks and case are those of ASCII.
namespace pinvale {

enum class EmptyPieces { Keep, Drop };

/// The pieces between separators. With `Keep`, an empty text is one empty piece.
std::vector<std::string> split(std::string_view text, char separator, EmptyPieces empty = EmptyPieces::Keep);
std::string join(std::span<const std::string> pieces, std::string_view separator);

/// Without leading and trailing white space.
std::string trim(std::string_view text);
std::string_view trimmedView(std::string_view text);

/// Empty, or nothing but white space.
bool isBlank(std::string_view text);

/// Replaces every `from`, left to right. An empty `from` changes nothing.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

bool contains(std::string_view text, std::string_view part);

std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);
bool equalsIgnoringCase(std::string_view a, std::string_view b);

bool isValidUtf8(std::string_view text);

/// Both directions put U+FFFD for what is not a character.
std::u32string toUtf32(std::string_view text);
std::string toUtf8(std::u32string_view text);

/// The length in characters, not bytes.
int characterCount(std::string_view text);

/// At most the first `count` characters.
std::string firstCharacters(std::string_view text, int count);

} // namespace pinvale
