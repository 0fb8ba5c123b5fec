#pragma once

#include "platform/core/Color.h"
#include "platform/core/Math.h"

namespace pinvale::content::theme {

// Colours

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

inline constexpr Color well = Color::hex(0x181D3F);         ///< Fields and tracks, sunk into a card.
inline constexpr Color muted = Color::hex(0x20264E);        ///< What is locked or switched off.
inline constexpr Color scrim = Color::hex(0x0F1228, 0.72f); ///< Dims the screen behind a dialog.
inline constexpr Color shadow = Color::hex(0x070918, 0.5f);
inline constexpr Color plate = raised.withAlpha(0.55f); ///< Rows and pills: `panel` over the night, lighter on a card.
inline constexpr Color silver = Color::hex(0xC9D1EE);
inline constexpr Color bronze = Color::hex(0xE0915A);

// Font sizes

inline constexpr float captionFont = 17;
inline constexpr float bodyFont = 20;
inline constexpr float buttonFont = 24;
inline constexpr float titleFont = 32;
inline constexpr float heroFont = 40;

// Lengths, in logical pixels

inline constexpr float margin = 24; ///< From the screen's edge.
inline constexpr float gap = 16;    ///< Between widgets.
inline constexpr float smallGap = 8;
inline constexpr float contentWidth = 492; ///< The screen less its margins.
inline constexpr float dialogWidth = 428;
inline constexpr float corner = 18;     ///< Of fields, rows and small buttons.
inline constexpr float cardCorner = 32; ///< Of dialogs.
inline constexpr float lip = 5;
inline constexpr float buttonHeight = 68;
inline constexpr float controlHeight = 56; ///< Of icon buttons and fields.
inline constexpr float minTarget = 48;     ///< The least that a finger can hit; the height of pills and links.
inline constexpr float rowHeight = 72;
inline constexpr float iconSize = 32;

/// The tag of a seasonal picture. It keeps clear of every control and text of the screens it shows on.
inline constexpr const char* decorationTag = "decoration";

// Places on the screen, from its bottom left

inline constexpr float centerX = 270;
inline constexpr float topBarY = 908;
inline constexpr float bottomBarY = 58;        ///< A row of icon buttons under the field of play.
inline constexpr Vec2 backPlace{52, topBarY};  ///< The back or home button.
inline constexpr Vec2 coinPlace{454, topBarY}; ///< The coin counter.
inline constexpr float titleWidth = 236;       ///< A screen's title, centred between those two.

} // namespace pinvale::content::theme
