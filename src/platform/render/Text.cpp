#include "platform/render/Text.h"

#include "platform/render/Painter.h"
#include "platform/render/TextLayout.h"

namespace pinvale {
namespace {

/// Stands for a side of the box that has no bound.
constexpr float unbounded = 1e6f;
/// Each attempt to fit a text is this much of the last.
constexpr float shrinkStep = 0.96f;

TextLayout& layOut(std::string_view text) {
    static TextLayout layout;
    layout.setText(text);
    return layout;
}

Vec2 roomIn(const Text& text) {
    return {text.size.x > 0 ? text.size.x : unbounded, text.size.y > 0 ? text.size.y : unbounded};
}

/// The space above the first line and below the last may stick out of the box.
std::size_t linesThatFit(float height) {
    return static_cast<std::size_t>(clampTo((height - 0.99f) / fonts::lineHeight + 1, 0.0f, unbounded));
}

/// Shrinks, wraps and cuts `layout` to the box, and gives the em at which to draw it.
float fit(const Text& text, TextLayout& layout) {
    const float smallest = text.fontSize * clampTo(text.minShrink, 0.1f, 1.0f);
    for (float em = text.fontSize;; em = std::max(smallest, em * shrinkStep)) {
        const Vec2 room = roomIn(text) / em;
        if (text.wrap) layout.wrap(room.x);
        const std::size_t lineCount = linesThatFit(room.y);
        if (em > smallest && (layout.lines().size() > lineCount || layout.width() > room.x + 0.01f)) continue;
        layout.truncate(room.x, std::max<std::size_t>(lineCount, 1));
        return em;
    }
}

/// Where something of `length` begins, counted from the middle of a box.
float alignedStart(Align align, float length, float boxLength) {
    if (align == Align::Center) return -length / 2;
    return align == Align::Start ? -boxLength / 2 : boxLength / 2 - length;
}

} // namespace

Vec2 Text::naturalSize() const {
    TextLayout& layout = layOut(text);
    if (wrap) layout.wrap(roomIn(*this).x / fontSize);
    return Vec2(layout.width(), layout.lines().size() * fonts::lineHeight) * fontSize;
}

float Text::widthOf(std::string_view line) const {
    return layOut(line).width() * fontSize;
}

void Text::draw(Painter& painter) const {
    if (text.empty() || !(fontSize > 0)) return;
    if (size.x > 0 && size.y > 0 && !painter.isVisible(Rect::around(Vec2(0), size + fontSize))) return;

    TextLayout& layout = layOut(text);
    const float em = fit(*this, layout);
    const float top = -alignedStart(verticalAlign, layout.lines().size() * fonts::lineHeight * em, size.y);
    float baseline = top - (fonts::lineHeight + fonts::capHeight) / 2 * em;
    for (const TextLayout::Line& line : layout.lines()) {
        const float width = layout.widthOf(line) * em;
        const float left = alignedStart(align, width, size.x);
        const auto letters = layout.letters(line);
        for (const TextLayout::Letter& letter : letters) {
            painter.glyph(letter.glyph, {left + (letter.x - letters.front().x) * em, baseline}, em, color);
        }
        if (line.cutShort) {
            const fonts::Glyph ellipsis = TextLayout::ellipsis();
            painter.glyph(ellipsis, {left + width - ellipsis.advance * em, baseline}, em, color);
        }
        baseline -= fonts::lineHeight * em;
    }
}

} // namespace pinvale
