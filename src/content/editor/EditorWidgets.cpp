/*
 * Supplies the small controls that the editor's panels are made of, so that tools, main actions
 * and help stand at the same places in every bar. Positions and sizes come from `editorLayout`,
 * and taps go through `onTap`.
 */
#include "content/editor/EditorContent.h"
#include "content/play/PlayContent.h"

namespace pinvale::content {

Ref<Button> addTool(const Ui& ui, Ui::Name name, Ui::Words caption, Ui::Icon icon, Action action) {
    constexpr Vec2 size = editorLayout::toolSize;
    constexpr float captionFont = editorLayout::toolCaptionFont;
    const auto button = ui.size(size.x, size.y).iconButton(name, icon);
    button->icon->get<Element>()->size = Vec2(30);

    const Ui face = Ui::inside(button);
    Stack& content = *face.content()->get<Stack>();
    content.direction = Stack::Direction::Column;
    content.spacing = 4;
    content.padding = Vec2(3, 0);
    // The line is a quarter higher than the font: 1.25 * 15 = 18.75.
    button->label = face.font(captionFont).height(1.25f * captionFont).text(caption, "label");
    return onTap(button, std::move(action));
}

Ref<Button> addSlotTool(const Ui& panel, int slot, Ui::Name name, Ui::Words caption, Ui::Icon icon, Action action) {
    // Places are centres: slot 0 is at x = 80 and slot 5 at 80 + 76 * 5 = 460. Tools are 68 wide,
    // so 8 stay free between neighbours.
    const Vec2 place = editorLayout::toolSlot(slot);
    return addTool(panel.at(place.x, place.y), name, caption, icon, std::move(action));
}

Ui addToolRow(const Ui& panel, Ui::Name name) {
    return panel.at(theme::centerX, editorLayout::bottomY).spacing(12).row(name);
}

Ref<Button> addMainAction(const Ui& panel, Ui::Name name, Ui::Words caption, Ui::Icon icon, Action action) {
    return onTap(panel.at(editorLayout::mainActionPlace).size(120, theme::controlHeight).primary(name, caption, icon),
                 std::move(action));
}

Ref<Text> addHelp(const Ui& panel, Ui::Words words) {
    // Centred on 202 and 356 wide, it spans 24 to 380, short of the main action, which begins at
    // 456 - 60 = 396.
    return panel.at(202, editorLayout::topY).size(356, 48).left().caption(words, "help");
}

Ui addToolPanel(const Ui& parent, Ui::Name name) {
    const Ui panel = parent.group(name);
    panel.root()->hide();
    return panel;
}

Ref<Button> closesDialog(Ref<Button> button, const Dialog& dialog, Action action) {
    // Captures the root, not the dialog, which is a local of the builder and gone by the time of a
    // tap.
    return onTap(button, [root = dialog.root(), action = std::move(action)] {
        root->hide();
        callIfSet(action);
    });
}

} // namespace pinvale::content
