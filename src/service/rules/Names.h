#pragma once

#include <string>
#include <string_view>

/// The Unicode side of display names: one form for each name, and one skeleton for names that look alike.
namespace pinvale::service::names {

/// NFC, so that a letter typed with or without a combining accent is the same name. Ill-formed UTF-8 comes back
/// with U+FFFD in its place, which `hasHiddenCharacters` refuses.
std::string normalised(std::string_view name);

/// Whether the name holds a character that shows nothing or moves the text: controls, format characters such as
/// the zero-width space, default-ignorable code points, blanks such as the braille blank and the Hangul fillers,
/// and every space but the plain one.
bool hasHiddenCharacters(std::string_view name);

/// Whether the name holds a letter or a digit of any script.
bool hasLetterOrDigit(std::string_view name);

/// Equal for two names that a reader could take for each other, in any case: "Ann", "ANN", "Аnn" with a Cyrillic А,
/// full-width "Ａｎｎ", "AnnI" and "Annl", and "Ann" with characters that show nothing around or inside it.
std::string skeleton(std::string_view name);

} // namespace pinvale::service::names
