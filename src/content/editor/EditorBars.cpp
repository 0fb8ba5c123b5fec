/*
 * Builds the editor's tool bars on the HUD layer: one for the level as a whole, one for a selected
 * object and one for the frame. The buttons pass their taps straight to levelCreator, while the
 * panels, texts and images it has to change later are stored in its fields. The handlers hold the
 * editor by reference, so it must outlive the bars. A notice and an invisible blocker are added on
 * other layers.
 */
#include "content/editor/EditorContent.h"
#include "content/play/PlayContent.h"
#include "content/shell/ShellTemplates.h"
#include "levelcode/levelCreator.h"
#include "shell/SliderScript.h"

namespace pinvale::content {
namespace {

using namespace editorLayout;

/// Over the help left of "Done", clear of the field.
constexpr Vec2 noticePlace{190, topY};
constexpr float noticeWidth = 348;

/// The rows of tools beside the field.
constexpr float upperY = 524;
constexpr float lowerY = 436;

void addBounceMenu(const Ui& panel, levelCreator& editor) {
    const Ui menu = panel.at(238, topY).spacing(theme::smallGap).row("bounceMenu");
    // The two arrows change the count by one step, while a tap on the number between them opens a
    // pop-up.
    onTap(menu.iconButton("fewerBounces", "minus"), [&editor] { editor.changeBounceCount(-1); });

    const auto count = menu.size(108, theme::controlHeight).rowButton("bounceCountButton");
    count->onClick.add([&editor] { editor.OpenBouncePopUp(); });
    // The number and its caption are put on the button's face by hand, as this button has two
    // lines in place of one label.
    const Ui lines(count->face->object());
    editor.menuBounceText = lines.at(0, 9).heading("0", "count");
    lines.at(0, -15).font(15).caption("Bounces");

    onTap(menu.iconButton("moreBounces", "plus"), [&editor] { editor.changeBounceCount(1); });
}

Ref<Object> addCheckmark(Ref<Button> tool) {
    const auto mark = Ui(tool->object()).at(24, 30).tint(theme::mint).image("checkmark", Picture::disc(), Vec2(22));
    // The check is a child of the disc, so hiding the returned object hides both.
    Ui(mark->object()).width(16).tint(theme::nightBottom).icon("check");
    return mark->object();
}

void addSideTools(const Ui& panel, levelCreator& editor) {
    const Ui quiet = panel.tint(theme::panel);
    // addTool returns the button, addCheckmark hangs the mark on it, and the editor keeps the mark
    // alone, to show or hide with the snapping.
    editor.snapCheckmarkX =
        addCheckmark(addTool(quiet.at(leftX, upperY), "snapToolXButton", "Snap X", "format-horizontal-align-center",
                             [&editor] { editor.ActivateSnapX(true); }));
    editor.snapCheckmarkY =
        addCheckmark(addTool(quiet.at(leftX, lowerY), "snapToolYButton", "Snap Y", "format-vertical-align-center",
                             [&editor] { editor.ActivateSnapY(true); }));
    addTool(quiet.at(rightX, upperY), "zoomIn", "Larger", "magnify-plus", [&editor] { editor.zoom(true); });
    addTool(quiet.at(rightX, lowerY), "zoomOut", "Smaller", "magnify-minus", [&editor] { editor.zoom(false); });

    constexpr Vec2 ratingPlace{rightX, 160};
    const Ui rating = panel.at(ratingPlace.x, ratingPlace.y).width(68).spacing(0).column("rating");
    editor.performanceRatingText = rating.heading("0", "performanceRating");
    rating.font(15).caption("Weight");
    // Lies over the rating at the same place and width, and is added after it, so the number and
    // the caption work as one target.
    onTap(panel.at(ratingPlace.x, ratingPlace.y).hotspot("weightHelp", {68, theme::minTarget + 16}),
          [&editor] { editor.explainWeight(); });
}

void buildLevelTools(const Ui& parent, levelCreator& editor) {
    const Ui panel = parent.group("creatorSubPanel");
    editor.creatorSubPanel = panel.root();

    // A group inside the panel, so that these controls can be hidden while the rest of
    // creatorSubPanel stays.
    const Ui controls = panel.group("editControls");
    editor.editControls = controls.root();
    onTap(controls.at(theme::backPlace.x, topY).iconButton("back", "arrow-left"),
          [&editor] { editor.backToLevelCreativeMenu(); });
    addBounceMenu(controls, editor);
    addMainAction(controls, "testPlay", "Test", "play", [&editor] { editor.playCreativeLevel(); });
    addSideTools(controls, editor);

    // Counting starts at slot 2, because the wide catalog button covers slots 0 and 1.
    addSlotTool(controls, 2, "frameEditorBtn", "Frame", "vector-polygon", [&editor] { editor.openFrameEditor(); });
    addSlotTool(controls, 3, "copyCode", "Code", "content-copy", [&editor] { editor.copyCode(); });
    // undoButtons collects this button and the one in buildObjectTools, so that both can be
    // updated together.
    editor.undoButtons.push_back(
        addSlotTool(controls, undoSlot, "undoButton", "Undo", "undo", [&editor] { editor.Undo(); }));

    // Over the first two places.
    constexpr Vec2 catalogSize{144, 76};
    // Halfway between the centres of the first two slots.
    const float catalogX = (toolSlot(0).x + toolSlot(1).x) / 2;
    // A child of the panel and not of `controls`: it stays in reach when the edit controls are
    // hidden, which it must to close the catalog again.
    editor.catalogButton = panel.at(catalogX, bottomY)
                               .size(catalogSize.x, catalogSize.y)
                               .tint(theme::gold)
                               .secondary("catalogButton", "Add", "plus");
    onTap(editor.catalogButton, [&editor] { editor.openCloseCatalog(); });
    // The first picture is the plus that the button starts with; the other is the cross to swap in
    // for it.
    editor.catalogSprite = Picture::icon("plus");
    editor.noCatalogSprite = Picture::icon("close");
}

void buildObjectTools(const Ui& parent, levelCreator& editor) {
    const Ui panel = addToolPanel(parent, "objectTools");
    editor.objectTools = panel.root();
    addMainAction(panel, "deselect", "Done", "check", [&editor] { editor.deselect(); });
    editor.objectHelp = addHelp(panel, "Drag it, or its handles.\nDrop it outside the frame to delete it.")->object();

    // One slider serves whichever value is being edited, so its caption is left empty and its text
    // is kept for the editor to fill.
    const Ui value = panel.at(202, topY).width(356).spacing(0).left().column("value");
    editor.mainSliderText = value.caption("");
    editor.mainSlider = value.slider("mainSlider");
    // The handler gets no value; setValueFloatSlider has to read it from the slider that is stored
    // in the line above.
    editor.mainSlider->object()->add<SliderScript>()->onDragAction = [&editor] { editor.setValueFloatSlider(); };

    // The tools of one kind of object share the places after the first three.
    const auto add = [&](int slot, Ui::Name name, Ui::Words caption, Ui::Icon icon, void (levelCreator::*action)()) {
        return addSlotTool(panel, slot, name, caption, icon, [&editor, action] { (editor.*action)(); })->object();
    };
    editor.copyButton = add(0, "copyButton", "Copy", "content-duplicate", &levelCreator::copyPlacable);
    editor.activateAnimatePanelBtn =
        add(1, "activateAnimatePanelBtn", "Path", "vector-polyline", &levelCreator::activateAnimatePanel);
    // Shares slot 1 with "Path", as "Members" shares slot 3 with "Link" and "Centre" slot 4 with
    // "Line". The two of a pair lie on top of each other, so one of them has to be hidden.
    editor.editPointsButton = add(1, "editPoints", "Points", "vector-polyline", &levelCreator::setAnimatePanel);
    editor.activateRotatePanelBtn =
        add(2, "activateRotatePanelBtn", "Spin", "rotate-right", &levelCreator::activateRotatePanel);
    editor.connectButton = add(3, "connectButton", "Link", "link-variant", &levelCreator::OpenConnectPanel);
    editor.connectionStyleButton =
        add(4, "connectionStyleButton", "Line", "vector-line", &levelCreator::ChangeConnectionStyle);
    // `add` returned the object, so the Button is fetched again to reach its label, which can then
    // name the current style.
    editor.connectionStyleText = editor.connectionStyleButton->get<Button>()->label;
    editor.connectionStyleNames = {"Across", "Upright"};
    editor.connectToParentButton =
        add(3, "connectToParentButton", "Members", "group", &levelCreator::OpenConnectToParentPanel);
    editor.moveCenterButton =
        add(4, "moveCenterButton", "Centre", "crosshairs-gps", &levelCreator::OpenMoveCenterPanel);
    editor.undoButtons.push_back(add(undoSlot, "undoButton2", "Undo", "undo", &levelCreator::Undo)->get<Button>());
}

void buildFrameTools(const Ui& parent, levelCreator& editor) {
    const Ui panel = addToolPanel(parent, "frameEditorSubPanel");
    editor.frameEditorSubPanel = panel.root();
    addHelp(panel, "Tap to place the corners of your frame.\nWithout any, you get the plain frame.");
    addMainAction(panel, "frameDone", "Done", "check", [&editor] { editor.DoneFrameEditor(); });

    addSlotTool(panel, 0, "newLine", "Break", "content-cut", [&editor] { editor.newLine(); });
    // For the three switches the editor keeps the button's face, whose colour can show whether the
    // switch is on.
    editor.snappingImage =
        addSlotTool(panel, 1, "snapping", "Grid", "grid", [&editor] { editor.TurnOnOffSnapping(-1); })->face;
    editor.xSimetryImage = addSlotTool(panel, 2, "xSimetry", "Mirror X", "swap-horizontal", [&editor] {
                               editor.turnOnOffXSimetry(-1);
                           })->face;
    editor.ySimetryImage = addSlotTool(panel, 3, "ySimetry", "Mirror Y", "swap-vertical", [&editor] {
                               editor.turnOnOffYSimetry(-1);
                           })->face;
    addSlotTool(panel, 4, "frameRedo", "Redo", "redo", [&editor] { editor.redoFrameEditor(); });
    addSlotTool(panel, undoSlot, "frameUndo", "Undo", "undo", [&editor] { editor.UndoFrameEditor(); });
    // The two colours for those faces. The second is theme::panel in spite of its name, and not
    // the `transparent` used for the blocker below.
    editor.greenColorFrameEditorUI = theme::mint;
    editor.transparentColorFrameEditorUI = theme::panel;
}

} // namespace

void buildEditorBars(Stage& stage, levelCreator& editor) {
    const Ui panel = addToolPanel(Ui(stage.layer(Layer::Hud)), "creativeModePanel");
    editor.creativeModePanel = panel.root();
    // Sets creatorSubPanel, which the catalog needs later. The three tool sets share
    // creativeModePanel as their parent, so hiding that hides them all.
    buildLevelTools(panel, editor);
    buildObjectTools(panel, editor);
    buildFrameTools(panel, editor);
    editor.editorNotice = addToast(stage.layer(Layer::Toast), noticePlace, "", noticeWidth);

    const auto blocker = Ui(stage.layer(Layer::Screen)).scrim();
    // The scrim keeps its size but loses its colour, so it can cover the view without darkening
    // it.
    blocker->color = transparent;
    editor.creatorBlocker = blocker->object();
    // Hidden from the start; the editor has to show it when it is needed.
    editor.creatorBlocker->hide();
}

} // namespace pinvale::content
