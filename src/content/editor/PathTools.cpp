/*
 * Builds what the player uses to give objects paths, spins, links, groups and a shared pace.
 * Markers on the field are handed over as functions that make a new one per call, and the editor
 * decides when and where to use them. The panels stand in the editor's bar and the questions on
 * the dialog layer; their roots go into the editor's fields so that it can show one at a time.
 * Most taps reach the editor through member function pointers, resolved on
 * `levelCreator::instance` when the tap comes. The level and the editor's panel must exist
 * beforehand.
 */
#include "content/editor/EditorContent.h"
#include "content/play/PlayContent.h"
#include "editor/FieldMarkers.h"
#include "levelcode/levelCreator.h"
#include "shell/SliderScript.h"

// The panels and markers of paths, spins, links, groups and synchronisation.
namespace pinvale::content {
namespace {

using Operation = void (levelCreator::*)();

constexpr float markerRadius = 0.19f;
// Wider than the disc's 0.19, so that a press just past the edge still takes the marker.
constexpr float markerReach = 0.24f;

// The instance is looked up at each tap, not when the button is built. Nothing needs it while the
// panels are being made, but it has to be set before the first tap.
Action call(Operation operation) {
    return [operation] { (*levelCreator::instance.*operation)(); };
}

/// Gives the disc.
Ref<Sprite> addDot(Object& root) {
    // The dark disc goes in first and the blue one over it. They are 0.437 and 0.38 across, which
    // leaves a dark rim of about 0.03 all round.
    root.add<Sprite>(Picture::disc(), Vec2(2.3f * markerRadius), theme::nightBottom);
    root.add<CircleCollider>(markerReach);
    // Only this upper disc is returned, so a caller that recolours a marker leaves the rim dark.
    return root.add<Sprite>(Picture::disc(), Vec2(2 * markerRadius), theme::sky);
}

Ref<Text> addNumber(Object& root) {
    // Made empty; the number is written once the marker has its place in a path.
    return root.add<Text>("", 1.3f * markerRadius, theme::nightBottom);
}

// A marker has three parts: the dot, its number, and a badge that tells what the path waits for at
// that point. The component gets references to all of them, so it needn't search for its children.
Ref<Object> makeKeyframeMarker() {
    const auto root = Object::create("keyframe");
    MovementV2SelectPoint& marker = *root->add<MovementV2SelectPoint>();
    marker.image = addDot(*root);
    marker.pointText = addNumber(*root);

    // Up and to the right, over the marker's edge, where the arrows of its legs seldom run.
    // A bolt for a hit and a pointing hand for a button: unlike in outline, and as large as the number beside them.
    const Ref<Object> badge = root->addChild("waitMark", {1.2f * markerRadius, 1.2f * markerRadius, -0.001f});
    badge->add<Sprite>(Picture::disc(), Vec2(2.05f * markerRadius), theme::nightBottom);
    badge->add<Sprite>(Picture::disc(), Vec2(1.85f * markerRadius), theme::coral);
    // Both pictures are kept on the marker, so that changing what it waits for only swaps the
    // sprite's picture.
    marker.hitMark = Picture::icon("flash");
    marker.buttonMark = Picture::icon("cursor-pointer");
    marker.waitMark = badge->add<Sprite>(marker.hitMark, Vec2(1.45f * markerRadius), theme::nightBottom);
    // A point that waits for nothing needs no badge, so it starts hidden. Hiding the badge's
    // object takes all three of its sprites away together.
    badge->hide();
    return root;
}

Ref<Object> makePointHandle() {
    const auto root = Object::create("movementPoint");
    addDot(*root);
    // The colour of this dot is fixed: the disc that `addDot` returns isn't kept, only the number
    // is.
    root->add<movementPoint>()->pointText = addNumber(*root);
    return root;
}

Ref<Object> makeLinkHandle() {
    const auto root = Object::create("connectPoint");
    connectPoint& handle = *root->add<connectPoint>();
    handle.image = addDot(*root);
    handle.linkedMark = Picture::icon("link-variant");
    handle.unlinkedMark = Picture::icon("plus");
    // Starts with the plus, for an object that isn't linked yet. The component holds both pictures
    // and swaps them on this one sprite.
    handle.mark = root->add<Sprite>(handle.unlinkedMark, Vec2(1.4f * markerRadius), theme::nightBottom);
    return root;
}

Ref<Object> makeSyncHandle() {
    const auto root = Object::create("syncPoint");
    root->add<syncSelectPoint>()->pointImage = addDot(*root);
    return root;
}

Ref<Object> makeArrow() {
    const auto root = Object::create("arrow");
    // Slightly behind its holder, so where an arrow meets a marker the marker is on top.
    root->setLocalPosition(Vec3(0, 0, 0.1f));
    PathArrow& arrow = *root->add<PathArrow>();
    arrow.shaft = root->addChild("shaft");
    // Shaft and box are both one unit long, so scaling the shaft along x by a leg's length fits
    // the two at once. The box is 0.24 thick against a line of 0.045, which makes a thin arrow
    // easy to tap.
    arrow.shaft->add<BoxCollider>(Vec2(1, 0.24f));
    // The head sits on the root, not on the shaft, so stretching the shaft doesn't distort it.
    // Both sprites go into one list, so that they can be coloured together.
    arrow.sprites = {arrow.shaft->add<Sprite>(Picture(), Vec2(1, 0.045f)),
                     root->add<Sprite>(Picture::icon("play"), Vec2(0.42f))};
    return root;
}

Ref<Object> makeMemberLine() {
    const auto root = Object::create("memberLine");
    root->setLocalPosition(Vec3(0, 0, 2));
    // One unit long, like an arrow's shaft, so that a scale along x gives it the length between
    // group and member.
    root->add<Sprite>(Picture(), Vec2(1, 0.03f), theme::violet.withAlpha(0.7f));
    return root;
}

void buildMarkers(levelCreator& editor) {
    // A child of the level, so the markers move and zoom with the field beneath them. Each kind
    // has a holder of its own, which lets one kind be hidden or cleared without the others.
    const auto markers = editor.creativeLevel->addChild("markers", {0, 0, -2});
    editor.arrowHolder = markers->addChild("arrows");
    editor.movementPointV2Canvas = markers->addChild("keyframes");
    editor.movementPointsCanvas = markers->addChild("points");
    editor.syncPointCanvas = markers->addChild("linkHandles");

    // Functions, not finished objects. None is called here, so no marker exists until the editor
    // asks for one.
    editor.movementV2SelectPointPrefab = makeKeyframeMarker;
    editor.movementPointsPrefab = makePointHandle;
    editor.connectionPointPrefab = makeLinkHandle;
    editor.syncPointPrefab = makeSyncHandle;
    editor.arrowPrefab = makeArrow;
    editor.connectionLineParentPrefab = makeMemberLine;

    editor.mpNormalColor = editor.normalArrowColor = editor.syncArrowColor = theme::sky;
    editor.connectionPointNormalColor = theme::sky.withAlpha(0.55f);
    editor.connectionPointLinkedColor = theme::mint;
    editor.selectedArrowColor = editor.connectionPointSelectedColor = theme::gold;
    // These are captions for the mode tools, which are built with an empty caption and show the
    // name of the present mode.
    editor.movementActivationModeNames = {"Instantly", "On Hit", "On Button"};
    editor.movementModeNames = {"To and fro", "Loop", "Once"};
}

// The parts of a slider that change later. Callers keep those they need: the freeze time takes
// slider and value, the speed only the slider.
struct CaptionedSlider {
    Ref<Slider> slider;
    Ref<Text> caption;
    Ref<Text> value;
};

// Lays out a caption and a value on one line with the slider below. `onDrag` is a member of the
// editor that takes the new value; writing the value's text is left to the editor.
CaptionedSlider addSlider(const Ui& ui, Ui::Name name, Ui::Words caption, void (levelCreator::*onDrag)(float)) {
    const Ui lines = ui.spacing(0).column(name + "Lines");
    const Ui heading = lines.spacing(theme::smallGap).left().row();
    const auto captionText = heading.caption(caption);
    const auto value = heading.font(theme::captionFont).text("", "value");
    const auto slider = lines.slider(name);
    // Set through `SliderScript`, so that it answers the player's drag. The value is read from the
    // slider at that moment, and the editor's instance is looked up then too.
    slider->object()->add<SliderScript>()->onDragAction = [slider, onDrag] {
        (*levelCreator::instance.*onDrag)(slider->value());
    };
    return {slider, captionText, value};
}

Ui topLeftOf(const Ui& panel) {
    // The same strip that `addHelp` uses, from 24 to 380, so a slider here keeps clear of the main
    // action on its right.
    return panel.at(202, editorLayout::topY).width(356);
}

/// A tool whose caption names its present mode.
Ref<Text> addModeTool(const Ui& tools, Ui::Name name, Ui::Icon icon, Operation next, float width = 96) {
    const auto tool = addTool(tools, name, "", icon, call(next));
    // Replaces the common tool width of 68, which is too narrow for the names of some modes.
    tool->size.x = width;
    return tool->label;
}

// One panel serves both directions of a path. On the way back, the controls in
// `forwardPathControls` give place to the help and the "Way out" button. It's built with
// everything in place, so the editor has to choose what to show before it opens the panel.
void buildKeyframeControls(const Ui& parent, levelCreator& editor) {
    const Ui panel = addToolPanel(parent, "keyframeControls");
    editor.keyframeControls = panel.root();
    const auto time =
        addSlider(topLeftOf(panel), "timeSlider", "Time for the yellow leg", &levelCreator::onTimeSliderChanged);
    editor.timeSlider = time.slider;
    editor.sliderTimeText = time.value;
    editor.timeSliderCaption = time.caption;
    // Places 0 and 2 are for the way out, 1 and 3 for the way back; the last two are for a path
    // that keeps time with a partner. Keep this order when changing the words. The first is also
    // the caption that the slider is built with.
    editor.timeSliderCaptions = {"Time for the yellow leg", "Way back: time for the yellow leg",
                                 "Keeps time with its partner", "Way back: in time with its partner"};

    const auto done =
        addMainAction(panel, "backFromAnimateButtonV2", "Done", "check", call(&levelCreator::backFromAnimateV2));
    // Stands exactly where "Done" is, so only one of the two may be shown at a time. "Done" is in
    // `forwardPathControls` for that reason, and this button is kept separately.
    editor.backToNormalPathButton =
        addMainAction(panel, "backToNormalPathButton", "Way out", {}, call(&levelCreator::BackToNormalPath))->object();

    const Ui tools = addToolRow(panel);
    // Captures by reference and so is good only while this function runs. The buttons it makes
    // keep just the operation, through `call`.
    const auto add = [&](Ui::Name name, Ui::Words caption, Ui::Icon icon, Operation operation) {
        return addTool(tools, name, caption, icon, call(operation))->object();
    };
    // Tools stand in the order in which they are made. The list is therefore begun here and
    // extended further down: Sync and Freeze belong to it, but must come after the help, the start
    // mode and "Return" in the row.
    editor.forwardPathControls = {done->object(),
                                  add("addAnimationPointButtonV2", "Add", "plus", &levelCreator::AddMovementPointV2),
                                  add("deleteMPButton", "Delete", "delete", &levelCreator::DeleteMovementPoint)};
    // Where the tools of the way out were, on the way back.
    editor.returnHelp = tools.caption("It runs back from the last point to the first", "returnHelp")->object();
    // As wide as "On Button" needs, so that the row keeps its margins.
    editor.startModeText =
        addModeTool(tools, "startModeButton", "flag", &levelCreator::changeMovementActivationModeV2, 84);
    editor.switchToReturnButton =
        add("switchToReturnButton", "Return", "keyboard-return", &levelCreator::SwitchToReturn);
    editor.forwardPathControls.push_back(add("openSyncPanelButton", "Sync", "sync", &levelCreator::activateSyncPanel));
    editor.forwardPathControls.push_back(
        add("animationOptionsButton", "Freeze", "pause-circle", &levelCreator::OpenAnimationOptionsPanel));
    // Narrow, to keep the margin between the screen's edge and the field.
    constexpr float unsyncWidth = 56;
    // Half the width is added to the margin because the place is a centre, which puts the button's
    // left edge right on the margin.
    const auto unsync = addTool(panel.at(theme::margin + unsyncWidth / 2, 480), "desynchronizeButtonV2", "Unsync",
                                "sync-off", call(&levelCreator::QuickUnsyncObjects));
    unsync->size.x = unsyncWidth;
    // With 1 instead of 3 on either side, the caption gets 54 of the 56 units rather than 50.
    Ui::inside(unsync).content()->get<Stack>()->padding.x = 1;
    editor.desynchronizeButtonV2 = unsync->object();
    // Under the time of the yellow leg, what starts it: its flag is the start tool's, in the leg's colour.
    const Ui startLeg = topLeftOf(panel).at(202, editorLayout::topY - 42).left().spacing(6).row("startLeg");
    startLeg.width(20).tint(theme::gold).icon("flag");
    // Empty at first. Only this text is kept, as the flag before it stays the same whatever starts
    // the leg.
    editor.startLegText = startLeg.caption("", "startLegText");
}

void buildPointControls(const Ui& parent, levelCreator& editor) {
    const Ui panel = addToolPanel(parent, "pointControls");
    editor.pointControls = panel.root();
    // Only the slider is kept; the value text beside it stays empty.
    editor.speedSlider = addSlider(topLeftOf(panel), "speedSlider", "Speed", &levelCreator::setSpeedSlider).slider;
    // Takes the same strip as the speed slider, so the two can't be shown together: a path in time
    // with another is offered the way out of that instead of a speed.
    const auto unsync =
        topLeftOf(panel).size(240, theme::controlHeight).secondary("desynchronizeButton", "Unsync", "sync-off");
    editor.desynchronizeButton = onTap(unsync, call(&levelCreator::desynchronizeMovement))->object();
    addMainAction(panel, "backFromAnimateBtn", "Done", "check", call(&levelCreator::backFromAnimate));

    // Redo and Undo keep the places that they have in every bar; the rest share the room left of them.
    using editorLayout::toolSlot;
    // Centred between slots 0 and 3: (80 + 308) / 2 = 194. The three tools need 68 + 96 + 96 and
    // two gaps of 12, 284 in all, so they span 52 to 336. Redo begins at 384 - 34 = 350.
    const Ui tools = panel.at((toolSlot(0).x + toolSlot(3).x) / 2, editorLayout::bottomY).spacing(12).row("tools");
    addTool(tools, "addMovementPointButton", "Add", "plus", call(&levelCreator::adMovementPoint));
    editor.movementModeText = addModeTool(tools, "movementModeButton", "repeat", &levelCreator::changeMovementMode);
    editor.movementActivationModeText =
        addModeTool(tools, "movementActivationModeButton", "flag", &levelCreator::changeMovementActivationMode);
    // The slot just left of Undo, worked out from `undoSlot` so that the pair stays together if
    // the number of slots changes.
    addSlotTool(panel, editorLayout::undoSlot - 1, "redoMovementPointsBtn", "Redo", "redo",
                call(&levelCreator::redoMovementPoints));
    addSlotTool(panel, editorLayout::undoSlot, "undoMovementPointsBtn", "Undo", "undo",
                call(&levelCreator::undoMovementPoints));
}

// Belongs to the editor's bar directly, not to the panel for paths, so it can be shown while that
// one is hidden.
void buildRotatePanel(const Ui& parent, levelCreator& editor) {
    const Ui panel = addToolPanel(parent, "rotatePanel");
    editor.rotatePanel = panel.root();
    const auto spin = addSlider(topLeftOf(panel), "rotationSlider", "Spin", &levelCreator::OnRotationSliderChanged);
    editor.rotationSlider = spin.slider;
    editor.rotationText = spin.value;
    addMainAction(panel, "closeRotatePanelBtn", "Done", "check", call(&levelCreator::closeRotatePanel));

    const Ui tools = addToolRow(panel);
    // The icon is kept, not the button, so that its picture can follow the direction of the spin.
    editor.rotDirIcon = addTool(tools, "rotDirBtn", "Reverse", "rotate-right", call(&levelCreator::changeRotDir))->icon;
    addTool(tools, "animationOptionsButtonRotatePanel", "Freeze", "pause-circle",
            call(&levelCreator::OpenAnimationOptionsPanel));
}

/// A line of help and the way out.
Ui addHelpPanel(const Ui& parent, Ui::Name name, Ui::Words help, Ui::Name doneName, Operation close) {
    const Ui panel = addToolPanel(parent, name);
    addHelp(panel, help);
    addMainAction(panel, doneName, "Done", "check", call(close));
    return panel;
}

// Returned as an object, because the button makes sense only while something is linked and has to
// be shown and hidden by itself. Both link panels use the same operation; which link it cuts is
// for the editor to know.
Ref<Object> addDisconnectButton(const Ui& panel, Ui::Name name, Ui::Words caption) {
    const auto button = addToolRow(panel).height(theme::controlHeight).secondary(name, caption, "link-variant-off");
    return onTap(button, call(&levelCreator::DisconnectObject))->object();
}

void buildLinkPanels(const Ui& parent, levelCreator& editor) {
    // The break is part of the words: the help has room for two lines, and this sets where the
    // first one ends.
    const Ui button = addHelpPanel(parent, "connectPanel", "Tap the objects whose paths\nthis button drives.",
                                   "backFromConnectButton", &levelCreator::CloseConnectPanel);
    editor.connectPanel = button.root();
    editor.disconnectButton = addDisconnectButton(button, "disconnectButton", "Unlink");

    const Ui group =
        addHelpPanel(parent, "connectToParentPanel", "Tap the objects that move\nand turn with this group.",
                     "backFromConnectToParentButton", &levelCreator::CloseConnectPanelParent);
    editor.connectToParentPanel = group.root();
    editor.disconnectParentButton = addDisconnectButton(group, "disconnectParentButton", "Take out");

    // Needs nothing beyond the help and the way out, so only the root is taken.
    editor.moveCentarPanel =
        addHelpPanel(parent, "moveCentarPanel", "Drag the centre that the group turns on.\nIts members stay.",
                     "backFromCenterButton", &levelCreator::CloseMoveCenterPanel)
            .root();
}

void buildSyncPanel(const Ui& parent, levelCreator& editor) {
    const Ui panel = addHelpPanel(parent, "syncPanel", "", "closeSyncButton", &levelCreator::closeSyncPanel);
    editor.syncPanel = panel.root();
    // Found by the name "help" that `addHelp` gives its text, so the two names must stay the same.
    // The words are empty at first, because they depend on how far the player has come in choosing
    // a partner.
    editor.syncText = panel.root()->find("help")->get<Text>();

    const Ui ratio = addToolRow(panel, "syncRatioUI");
    editor.syncRatioUI = ratio.root();
    // A step down here and a step up below, both through one method. The editor keeps the ratio
    // and its limits; the buttons know nothing of the present value.
    onTap(ratio.iconButton("decreaseSyncButton", "minus"), [&editor] { editor.ChangeSyncRatio(-1); });
    const Ui wide = ratio.size(120, theme::controlHeight);
    // The ratio is the button's own label, kept for rewriting. A tap on it opens the pop-up, where
    // a number can be typed instead of stepped to.
    editor.syncRatioText = onTap(wide.secondary("syncValueButton", "X1"), call(&levelCreator::OpenSyncPopUp))->label;
    onTap(ratio.iconButton("increaseSyncButton", "plus"), [&editor] { editor.ChangeSyncRatio(1); });
    // `width` changes only this copy of the settings, so the height stays that of the ratio
    // button.
    onTap(wide.width(140).secondary("unsyncButton", "Unsync", "sync-off"), call(&levelCreator::UnsyncObjects));
}

Ref<Object> addQuestion(const Ui& layer, Ui::Name name, Ui::Words title, Ui::Words explanation, Ui::Name noName,
                        Ui::Name yesName, Ui::Words yes, Operation onYes) {
    const Dialog card = layer.dialog(name, title);
    card.caption(explanation);
    const Ui buttons = card.row();
    // Declining only hides the card, and the editor isn't called. Accepting hides it first and
    // then runs `onYes`, which may therefore open something else.
    closesDialog(buttons.secondary(noName, "Not now"), card);
    closesDialog(buttons.primary(yesName, yes), card, call(onYes));
    return card.root();
}

void buildFreezeOptions(const Ui& layer, levelCreator& editor) {
    const Dialog card = layer.dialog("animationOptionsPanel", "Freeze");
    editor.animationOptionsPanel = card.root();
    editor.freezeOnHitButton = card.toggle("freezeOnHitButton", "When it is hit");
    // The tap asks the editor to change the setting, so the stored toggle is there for showing the
    // result.
    onTap(editor.freezeOnHitButton, call(&levelCreator::ChangeFreezeOnHit));
    editor.freezeOnButtonButton = card.toggle("freezeOnButtonButton", "On its button");
    onTap(editor.freezeOnButtonButton, call(&levelCreator::ChangeFreezeOnButton));

    // A dialog can stand in for a panel here, so the same slider as in the bars is laid out among
    // the card's lines.
    const auto time = addSlider(card, "freezeTimeSlider", "For", &levelCreator::onFreezeTimeSliderChanged);
    editor.freezeTimeSlider = time.slider;
    editor.freezeSliderTimeText = time.value;
    // Kept as an object so that the offer can be withdrawn. The link leaves this card open as far
    // as this line goes; `activateSyncPanel` is the same operation as the "Sync" tool's.
    editor.syncOptionsPanelButton = onTap(card.link("syncOptionsPanelButton", "Keep time with another path"),
                                          call(&levelCreator::activateSyncPanel))
                                        ->object();
    closesDialog(card.primary("closeAnimateOptionsButton", "Done"), card);
}

void buildRatioPopUp(const Ui& layer, levelCreator& editor) {
    const Dialog card = layer.dialog("syncPopUp", "Pace");
    editor.syncPopUp = card.root();
    card.caption("So many times faster (X) or slower (/) than its partner");
    const Ui line = card.row();
    const auto operation = line.size(72, theme::controlHeight).secondary("syncOperationButton", "X");
    // The label is the operation itself, "X" or "/", and each tap has the editor change it. The
    // number beside it therefore needs no sign or fraction.
    editor.syncOperationText = onTap(operation, call(&levelCreator::ChangeSyncOperation))->label;
    editor.syncInputField = line.grow().field("syncInputField", "1");
    editor.syncInputField->content = InputField::Content::Integer;
    // Passes the typed text on at each change, so the ratio is already up to date when "Done"
    // merely hides the card.
    editor.syncInputField->onChange.add([&editor](const std::string& text) { editor.OnSyncInputChanged(text); });
    closesDialog(card.primary("closeSyncPopUpBtn", "Done"), card);
}

} // namespace

void buildPathTools(Stage& stage, levelCreator& editor) {
    buildMarkers(editor);

    const Ui hud(editor.creativeModePanel);
    // Hidden, and so are the two panels within it. For either to be seen, this group and that
    // panel must both be shown; hiding the group puts both away at once.
    const Ui animate = addToolPanel(hud, "animatePanel");
    editor.animatePanel = animate.root();
    buildKeyframeControls(animate, editor);
    buildPointControls(animate, editor);
    buildRotatePanel(hud, editor);
    buildLinkPanels(hud, editor);
    buildSyncPanel(hud, editor);

    const Ui layer(stage.layer(Layer::Dialog));
    // These three are ordinary two-button questions that differ in words and in the operation that
    // "yes" runs.
    editor.loopPopUp =
        addQuestion(layer, "loopPopUp", "Make a loop?", "The object will go round and round, not to and fro",
                    "loopPanelCloseButton", "loopPanelButton", "Loop", &levelCreator::MakeALoop);
    editor.movementButtonPanel = addQuestion(
        layer, "movementButtonPanel", "Add a button?", "This level has none yet. Afterwards, link it to the object.",
        "movementButtonPanelCloseButton", "movementButtonPanelAddButton", "Add", &levelCreator::AddActionButton);
    editor.synchronizePanel =
        addQuestion(layer, "synchronizePanel", "Keep time with it?", "This path will take its pace from that one",
                    "synchronizeCloseButton", "synchronizeButton", "Sync", &levelCreator::synchronizeMovement);
    buildFreezeOptions(layer, editor);
    buildRatioPopUp(layer, editor);
    // Added to whatever the list already holds, and only now that the fields are set, since the
    // list takes the roots as they are at this moment. The spin panel is in it although it stands
    // in the bar and not on the dialog layer; the link and sync panels aren't.
    editor.pausingPanels.insert(editor.pausingPanels.end(),
                                {editor.rotatePanel, editor.loopPopUp, editor.movementButtonPanel,
                                 editor.synchronizePanel, editor.animationOptionsPanel, editor.syncPopUp});
}

} // namespace pinvale::content
