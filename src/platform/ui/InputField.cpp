/*
 * Edits one line of text with a caret, a selection and horizontal scrolling. The selection runs
 * between `anchorIndex_` and `caretIndex_`, which count characters, not bytes, and are equal when
 * nothing is selected. Typing, pasting and deleting all go through `replaceSelection`, which
 * applies the limits and reports changes. `moveCaret` marks the measured widths as stale, and
 * `arrange` measures again and positions every part from them.
 */
#include "platform/ui/InputField.h"

#include "platform/core/Strings.h"
#include "platform/ui/UiSystem.h"

namespace pinvale {
namespace {

constexpr int blinkFrames = 32;
/// Between the text and the counter, in pixels.
constexpr float counterGap = 8;

bool isControlCharacter(char32_t character) {
    return character < U' ' || character == U'\x7F';
}

/// Whether `text` is a number of that kind, or the beginning of one.
bool mayBecome(InputField::Content content, std::u32string_view text) {
    if (content == InputField::Content::Any) return true;
    if (text.starts_with(U'-')) text.remove_prefix(1);
    const auto points = std::ranges::count(text, U'.');
    const auto digits = std::ranges::count_if(text, [](char32_t c) { return c >= U'0' && c <= U'9'; });
    // For Decimal, "-1.5" passes with one point and two digits in three characters, while "1.2.3"
    // fails. A lone "-" or an empty text passes as a beginning.
    return points <= (content == InputField::Content::Decimal ? 1 : 0) && points + digits == std::ssize(text);
}

} // namespace

void InputField::setText(std::string text) {
    if (text == text_) return;
    setTextSilently(std::move(text));
    onChange.emit(std::string(text_));
}

void InputField::setTextSilently(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    // The old indices may lie past the new end, so the caret goes to the end and the selection is
    // dropped.
    moveCaret(length(), false);
}

std::string InputField::caption() const {
    return text_.empty() && placeholder ? placeholder->text : text_;
}

void InputField::handleFocus(bool focused) {
    anchorIndex_ = 0;
    // Gaining focus selects the whole text, from the anchor at 0 to the caret at the end; losing
    // it puts both at 0.
    moveCaret(focused ? length() : 0, true);
    if (!focused) onEndEdit.emit(std::string(text_));
}

void InputField::handlePress(Vec2 screenPosition) {
    // A press that finds the field unfocused does not move the caret, which leaves the selection
    // made by `handleFocus`.
    if (isFocused()) moveCaret(indexAt(screenPosition), false);
}

void InputField::handleDragBegin(const Drag& drag) {
    // Anchors at the point of the press, as the pointer has already moved on when a drag begins.
    moveCaret(indexAt(drag.pressPosition), false);
}

void InputField::handleDrag(const Drag& drag) {
    moveCaret(indexAt(drag.position), true);
}

void InputField::handleKey(const KeyInput& input) {
    if (!input.text.empty()) return replaceSelection(input.text);

    // Without shift, an arrow key first collapses a selection to its near edge: from 2 to 5, Left
    // goes to 2 and Right to 5.
    const bool collapses = !input.shift && caretIndex_ != anchorIndex_;
    switch (input.key) {
    case Key::Enter:
    case Key::Escape:
        // Escape ends the edit just as Enter does and keeps what was typed.
        return uiSystem().setFocus(nullptr);
    case Key::Backspace:
        return erase(-1);
    case Key::Delete:
        return erase(1);
    case Key::Left:
        return moveCaret(collapses ? std::min(caretIndex_, anchorIndex_) : caretIndex_ - 1, input.shift);
    case Key::Right:
        return moveCaret(collapses ? std::max(caretIndex_, anchorIndex_) : caretIndex_ + 1, input.shift);
    case Key::Home:
        return moveCaret(0, input.shift);
    case Key::End:
        return moveCaret(length(), input.shift);
    case Key::SelectAll:
        anchorIndex_ = 0;
        return moveCaret(length(), true);
    case Key::Paste:
        return replaceSelection(clipboardText());
    case Key::Copy:
    case Key::Cut:
        if (caretIndex_ == anchorIndex_) return;
        setClipboardText(selectedText());
        // In a read-only field this does nothing, so Cut acts as Copy.
        if (input.key == Key::Cut) replaceSelection("");
        return;
    }
}

int InputField::length() const {
    return characterCount(text_);
}

float InputField::widthBefore(int index) const {
    return label->widthOf(firstCharacters(text_, index));
}

int InputField::indexAt(Vec2 screenPosition) const {
    // Turns a position measured from the field's centre into one along the text: for size 200,
    // padding 10 and scroll 30, -50 becomes 70.
    const float x = toLocal(screenPosition).x + size.x / 2 - padding + scroll_;
    int low = 0;
    for (int high = length(); low < high;) {
        const int middle = (low + high) / 2;
        // A binary search for the first character whose middle is not left of `x`. With characters
        // 10 wide, `x` = 14 lies between the middles 5 and 15 and gives index 1.
        if ((widthBefore(middle) + widthBefore(middle + 1)) / 2 < x) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low;
}

std::string InputField::selectedText() const {
    const auto [from, to] = std::minmax(caretIndex_, anchorIndex_);
    return toUtf8(toUtf32(text_).substr(from, to - from));
}

void InputField::moveCaret(int index, bool extendSelection) {
    caretIndex_ = std::clamp(index, 0, length());
    if (!extendSelection) anchorIndex_ = caretIndex_;
    framesSinceEdit_ = 0;
    measured_ = false;
}

void InputField::erase(int direction) {
    if (readOnly) return;
    // Selects the neighbouring character so that the replacement removes it. At either end of the
    // text the caret is clamped, the selection stays empty and nothing changes.
    if (caretIndex_ == anchorIndex_) moveCaret(caretIndex_ + direction, true);
    replaceSelection("");
}

void InputField::replaceSelection(std::string_view typed) {
    if (readOnly) return;
    const int from = std::min(caretIndex_, anchorIndex_);
    std::u32string characters = toUtf32(text_);
    characters.erase(from, std::abs(caretIndex_ - anchorIndex_));

    std::u32string inserted = toUtf32(typed);
    std::erase_if(inserted, isControlCharacter);
    if (characterLimit > 0) {
        // With a limit of 10 and 8 characters kept, a paste of 5 is cut to its first 2. The lower
        // bound of 0 matters because `setText` does not apply the limit.
        inserted.resize(std::clamp<std::ptrdiff_t>(characterLimit - std::ssize(characters), 0, std::ssize(inserted)));
    }
    characters.insert(from, inserted);
    // Rejected input returns before anything is stored, so text and selection stay as they were.
    // Deletions pass an empty `typed` and skip the check.
    if (!typed.empty() && (inserted.empty() || !mayBecome(content, characters))) return;

    const std::string before = std::exchange(text_, toUtf8(characters));
    moveCaret(from + static_cast<int>(inserted.size()), false);
    // Typing over a selection with the same characters moves the caret but sends no event.
    if (text_ != before) onChange.emit(std::string(text_));
}

void InputField::scrollToCaret() {
    if (!std::exchange(measured_, true)) {
        label->text = text_;
        textWidth_ = label->widthOf(text_);
        caretX_ = widthBefore(caretIndex_);
        anchorX_ = widthBefore(anchorIndex_);
    }
    const float room = size.x - 2 * padding - reserved_;
    // Scrolls only as far as the caret needs: with room 180 and the caret at 300, scroll goes from
    // 0 to 120, and stays there when the caret returns to 150.
    const float wanted = isFocused() ? clampTo(scroll_, caretX_ - room, caretX_) : 0;
    // Pulls the text back after a deletion, so that no gap opens at its end while more text is
    // hidden on the left.
    scroll_ = std::clamp(wanted, 0.0f, std::max(textWidth_ - room, 0.0f));
}

float InputField::counterRoom() const {
    // Uses the limit for both numbers, so the room does not change while the count grows.
    const std::string widest = fmt::format("{0}/{0}", characterLimit);
    return counter->widthOf(widest) + counterGap;
}

void InputField::arrange() {
    const bool focused = isFocused();
    const bool counting = counter && characterLimit > 0 && focused;
    const float reserved = counting ? counterRoom() : 0;
    if (std::exchange(reserved_, reserved) != reserved) measured_ = false;
    if (counter) {
        counter->setEnabled(counting);
        counter->text = fmt::format("{}/{}", length(), characterLimit);
        counter->object()->setLocalPosition(Vec2(size.x / 2 - padding - (reserved - counterGap) / 2, 0));
    }
    scrollToCaret();
    // The viewport gives up the counter's room on its right; what it holds stays where it was.
    const float shift = reserved / 2;
    const float left = padding - size.x / 2 + shift;
    const float textLeft = left - scroll_;

    if (face) face->size = size;
    if (outline) {
        outline->size = size + 2 * caret->size.x;
        outline->setEnabled(focused);
    }
    // Moving by half the reserved room and narrowing by all of it fixes the left edge: for 40, it
    // moves 20 left and loses 40 on the right.
    viewport->object()->setLocalPosition(Vec2(-shift, 0));
    viewport->size = {size.x - 2 * padding + 2 * caret->size.x - reserved, size.y};
    // The label is centred on its object, hence half the text's width.
    label->object()->setLocalPosition(Vec2(textLeft + textWidth_ / 2, 0));
    if (placeholder) {
        placeholder->size.x = size.x - 2 * padding - reserved;
        placeholder->setEnabled(text_.empty());
    }

    selection->size.x = std::abs(caretX_ - anchorX_);
    selection->offset.x = textLeft + (caretX_ + anchorX_) / 2;
    selection->setEnabled(focused && caretIndex_ != anchorIndex_);
    caret->offset.x = textLeft + caretX_;
    // The caret shows for 32 frames of every 64. `moveCaret` restarts the cycle, so it is visible
    // right after a move or an edit.
    framesSinceEdit_ = (framesSinceEdit_ + 1) % (2 * blinkFrames);
    caret->setEnabled(focused && !readOnly && framesSinceEdit_ < blinkFrames);
}

} // namespace pinvale
