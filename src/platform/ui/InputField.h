#pragma once

#include "platform/render/Canvas.h"
#include "platform/render/Image.h"
#include "platform/ui/Control.h"

namespace pinvale {

/// One line of editable text. It is edited while it has the focus; gaining the focus selects everything.
class InputField : public Control {
public:
    enum class Content { Any, Integer, Decimal };

    using Control::Control;

    Event<const std::string&> onChange;  ///< The text changed, by the player or by `setText`.
    Event<const std::string&> onEndEdit; ///< Enter was pressed, or the focus left.

    // These three restrain the player, not `setText`.
    bool readOnly = false;  ///< The text can still be selected and copied.
    int characterLimit = 0; ///< In characters, not bytes; 0 is none.
    Content content = Content::Any;

    Ref<Image> face;
    Ref<Image> outline; ///< Shows while it has the focus.
    Ref<Clip> viewport; ///< The parent of the next four.
    Ref<Image> selection;
    Ref<Text> label;       ///< Shows the text; the field overwrites what it says.
    Ref<Text> placeholder; ///< Shows while the text is empty.
    Ref<Image> caret;
    /// While it has the focus, shows how much of `characterLimit` is taken, right of the text.
    Ref<Text> counter;
    float padding = 0; ///< Left and right of the viewport.

    const std::string& text() const { return text_; }
    /// Sends `onChange` if the text changes.
    void setText(std::string text);
    void setTextSilently(std::string text);

    std::string caption() const override;

protected:
    void arrange() override;
    void handlePress(Vec2 screenPosition) override;
    bool takesDrags() const override { return true; }
    void handleDragBegin(const Drag& drag) override;
    void handleDrag(const Drag& drag) override;
    void handleKey(const KeyInput& input) override;
    void handleFocus(bool focused) override;

private:
    int length() const;
    int indexAt(Vec2 screenPosition) const;
    float widthBefore(int index) const;
    /// Taken from the text's room by the counter.
    float counterRoom() const;
    std::string selectedText() const;
    void moveCaret(int index, bool extendSelection);
    void replaceSelection(std::string_view typed);
    void erase(int direction);
    void scrollToCaret();

    std::string text_;
    int caretIndex_ = 0;  ///< In characters.
    int anchorIndex_ = 0; ///< The selection's other end.
    float caretX_ = 0;
    float anchorX_ = 0;
    float textWidth_ = 0;
    float scroll_ = 0;
    float reserved_ = 0; ///< Right of the text, for the counter.
    int framesSinceEdit_ = 0;
    bool measured_ = false;
};

} // namespace pinvale
