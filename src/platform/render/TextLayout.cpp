/*
 * Turns text into glyphs with pen positions along one endless line, then describes each line as a
 * range of indices into them. Wrapping rewrites only the ranges, so the same text can be tried at
 * several widths without looking up its glyphs again. Truncation works on the ranges that the last
 * wrap left; another wrap starts from all the letters and forgets the cuts.
 */
#include "platform/render/TextLayout.h"

#include <utf8.h>

#include <limits>

#include "platform/core/Strings.h"

namespace pinvale {
namespace {

/// Lets a text fit a box that was sized from its own measure.
constexpr float tolerance = 0.01f;

} // namespace

void TextLayout::setText(std::string_view text) {
    // The decoder below does not check its input, so invalid bytes are first converted by way of
    // UTF-32.
    if (!isValidUtf8(text)) return setText(toUtf8(toUtf32(text)));

    letters_.clear();
    for (auto next = text.begin(); next != text.end();) {
        const char32_t character = utf8::unchecked::next(next);
        const fonts::Glyph glyph = fonts::glyphFor(character);
        float x = 0;
        if (!letters_.empty()) {
            const Letter& last = letters_.back();
            x = last.x + last.glyph.advance + fonts::kerning(last.glyph, glyph);
        }
        letters_.push_back({glyph, x, character == U'\n'});
    }
    wrap(std::numeric_limits<float>::infinity());
}

void TextLayout::wrap(float width) {
    lines_.clear();
    std::size_t begin = 0;
    std::size_t wordBegin = 0;
    for (std::size_t i = 0; i < letters_.size(); ++i) {
        if (letters_[i].endsLine) {
            lines_.push_back({begin, i});
            begin = wordBegin = i + 1;
        } else if (isSpace(i)) {
            wordBegin = i + 1;
        } else if (i > begin && widthOf({begin, i + 1}) > width + tolerance) {
            // A word that began after the line did moves down whole; one that fills the line from
            // its start is split before letter i.
            const std::size_t next = wordBegin > begin ? wordBegin : i;
            std::size_t end = next;
            while (end > begin && isSpace(end - 1)) --end;
            lines_.push_back({begin, end});
            begin = next;
        }
    }
    lines_.push_back({begin, letters_.size()});
    balanceLastLines(width);
}

void TextLayout::balanceLastLines(float width) {
    if (lines_.size() < 2) return;
    Line& before = lines_[lines_.size() - 2];
    Line& last = lines_.back();
    // Only a break that the wrapping made, between words.
    if (before.end == last.begin || letters_[before.end].endsLine || !isSpace(before.end)) return;
    if (widthOf(last) >= widthOf(before) / 2) return;

    // With every letter and space 1 em wide and a width of 11, "aaa bbb ccc" over "dd" becomes
    // "aaa bbb" over "ccc dd" (7 and 6). Moving "bbb" too would give 3 and 10, so it stops there.
    while (true) {
        std::size_t wordBegin = before.end;
        while (wordBegin > before.begin && !isSpace(wordBegin - 1)) --wordBegin;
        std::size_t end = wordBegin;
        while (end > before.begin && isSpace(end - 1)) --end;
        if (end == before.begin) return; // It would empty the line before.

        const Line shorter{before.begin, end};
        const Line longer{wordBegin, last.end};
        if (widthOf(longer) > std::min(width + tolerance, widthOf(shorter))) return;
        before = shorter;
        last = longer;
    }
}

void TextLayout::truncate(float width, std::size_t lineCount) {
    if (lines_.size() > lineCount) {
        lines_.resize(lineCount);
        lines_.back().cutShort = true;
    }
    for (Line& line : lines_) {
        // The first cut adds the ellipsis to the width, so further letters may have to go to make
        // room for it.
        while (line.end > line.begin && widthOf(line) > width + tolerance) {
            --line.end;
            line.cutShort = true;
        }
    }
}

float TextLayout::widthOf(const Line& line) const {
    const float tail = line.cutShort ? ellipsis().advance : 0;
    if (line.end == line.begin) return tail;
    const Letter& last = letters_[line.end - 1];
    // Pen positions count from the start of the whole text, hence the subtraction.
    return last.x + last.glyph.advance - letters_[line.begin].x + tail;
}

float TextLayout::width() const {
    float widest = 0;
    for (const Line& line : lines_) widest = std::max(widest, widthOf(line));
    return widest;
}

} // namespace pinvale
