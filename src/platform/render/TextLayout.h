#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/render/Fonts.h"

namespace pinvale {

/// A text broken into lines. Lengths are in ems. One layout can be used again and again without allocating.
class TextLayout {
public:
    struct Letter {
        fonts::Glyph glyph;
        float x = 0; ///< Of the pen, as if the whole text were one line.
        bool endsLine = false;
    };

    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        bool cutShort = false; ///< An ellipsis follows its last letter.
    };

    /// Takes UTF-8, and breaks it at "\n" only.
    void setText(std::string_view text);

    /// Breaks it anew so that no line is wider than `width`: between words, or inside one that has a line to itself.
    /// A last line that would hold less than half of the one before takes words from it, as long as it stays the
    /// shorter, so that no word or two is left on a line of its own.
    void wrap(float width);

    /// Keeps at most `lineCount` lines, each within `width`, with an ellipsis wherever something is left out.
    void truncate(float width, std::size_t lineCount);

    const std::vector<Line>& lines() const { return lines_; }
    std::span<const Letter> letters(const Line& line) const {
        return std::span(letters_).subspan(line.begin, line.end - line.begin);
    }
    float widthOf(const Line& line) const;
    float width() const;

    static fonts::Glyph ellipsis() { return fonts::glyphFor(U'…'); }

private:
    bool isSpace(std::size_t index) const { return letters_[index].glyph.character == U' '; }
    void balanceLastLines(float width);

    std::vector<Letter> letters_;
    std::vector<Line> lines_;
};

} // namespace pinvale
