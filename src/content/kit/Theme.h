#pragma once

#include "platform/core/Color.h"

namespace pinvale::content::theme {

inline constexpr Color nightTop = Color::hex(0x1B2145);
inline constexpr Color nightBottom = Color::hex(0x0F1228); ///< Also text on bright buttons.
inline constexpr Color panel = Color::hex(0x262D5A);
inline constexpr Color raised = Color::hex(0x353E78);
inline constexpr Color ink = Color::hex(0xF4F6FF);   ///< Walls and text.
inline constexpr Color dim = Color::hex(0x9AA3D4);   ///< Captions.
inline constexpr Color mint = Color::hex(0x3DDC97);  ///< The main action; success.
inline constexpr Color coral = Color::hex(0xFF5470); ///< The exit barrier, lasers, errors, likes.
inline constexpr Color gold = Color::hex(0xFFC94A);  ///< Coins, ranks, hints.
inline constexpr Color sky = Color::hex(0x4CC9F0);   ///< The ball and its holder.
inline constexpr Color violet = Color::hex(0xA682FF);

} // namespace pinvale::content::theme
