#pragma once

#include "content/Stage.h"
#include "content/kit/Ui.h"

namespace pinvale {
class levelCreator;
class Movement2;
} // namespace pinvale

namespace pinvale::content {

/// The bands above and below the field, and the strips beside it, where the editor's controls stand.
namespace editorLayout {
inline constexpr float topY = 906;
inline constexpr float bottomY = 58;
inline constexpr float leftX = 40;
inline constexpr float rightX = 500;
inline constexpr Vec2 mainActionPlace{456, topY};
inline constexpr Vec2 toolSize{68, 76};
inline constexpr float toolCaptionFont = 15; ///< Small, to fit a tool's width.

/// Six places for tools under the field, from the left. A tool keeps its place whatever else is shown, and Undo,
/// which every bar has, takes the last one in each.
inline constexpr int toolSlots = 6;
inline constexpr int undoSlot = toolSlots - 1;
constexpr Vec2 toolSlot(int slot) {
    constexpr float firstX = 80;
    constexpr float step = 76;
    return {firstX + step * static_cast<float>(slot), bottomY};
}
} // namespace editorLayout

/// A small button with an icon over a caption. It clicks, then runs `action`.
Ref<Button> addTool(const Ui& ui, Ui::Name name, Ui::Words caption, Ui::Icon icon, Action action);
/// A centred row for tools, under the field.
Ui addToolRow(const Ui& panel, Ui::Name name = "tools");
/// At its place of `editorLayout::toolSlot`.
Ref<Button> addSlotTool(const Ui& panel, int slot, Ui::Name name, Ui::Words caption, Ui::Icon icon, Action action);
/// The panel's main action, at the top right.
Ref<Button> addMainAction(const Ui& panel, Ui::Name name, Ui::Words caption, Ui::Icon icon, Action action);
/// Two lines of help, left of the main action.
Ref<Text> addHelp(const Ui& panel, Ui::Words words);
/// A hidden group, for the controls of one tool.
Ui addToolPanel(const Ui& parent, Ui::Name name);

/// A dialog's button that clicks, closes the dialog and runs `action`, which may be empty.
Ref<Button> closesDialog(Ref<Button> button, const Dialog& dialog, Action action = {});

void buildLevelLists(Stage& stage, levelCreator& editor, Movement2& play);
void buildEditorBars(Stage& stage, levelCreator& editor);
void buildEditorDialogs(Stage& stage, levelCreator& editor);
void buildFieldAids(Stage& stage, levelCreator& editor);
void buildCatalog(Stage& stage, levelCreator& editor);
void buildPathTools(Stage& stage, levelCreator& editor);
void buildTestPlay(Stage& stage, levelCreator& editor, Movement2& play);
void buildCodePlay(Stage& stage, levelCreator& editor, Movement2& play);

} // namespace pinvale::content
