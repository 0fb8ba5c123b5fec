/*
 * Builds the cards that the editor opens over the field to ask, warn or take a number, and one
 * passing note on the toast layer. Each card's root is stored in a field of the editor, which is
 * how the editor's own code reaches it later. Taps run the other way: callbacks hold the editor by
 * reference, so it has to outlive the stage's buttons. Some buttons hide their card before they
 * call the editor, while others only make the call and leave the card as it is. The builders must
 * run before the list of pausing panels is extended, since that list takes the roots they have
 * stored.
 */
#include "content/editor/EditorContent.h"
#include "content/play/PlayContent.h"
#include "levelcode/BriefNotice.h"
#include "levelcode/levelCreator.h"

namespace pinvale::content {
namespace {

/// The names of one of the dialogs that ask what a change to an object with a path is meant for.
struct PathOptionNames {
    // Plain pointers, kept only while a card is being built; the string literals passed in last
    // for the whole run.
    const char* panel;
    const char* whole;
    const char* start;
    const char* undo;
};

/// Asks what a change to an object with a path is meant for.
Ref<Object> addPathOptions(const Ui& layer, levelCreator& editor, const PathOptionNames& names, Ui::Words title,
                           void (levelCreator::*applyToPath)()) {
    const Dialog card = layer.dialog(names.panel, title);
    card.caption("This object follows a path");
    // The card is hidden before the editor's method runs, so a panel which that method opens
    // doesn't appear under this one.
    closesDialog(card.primary(names.whole, "The whole path"), card,
                 [&editor, applyToPath] { (editor.*applyToPath)(); });
    // No action is given: the editor isn't told of this choice, and whatever it has already done
    // to the object stands.
    closesDialog(card.secondary(names.start, "Only its start"), card);
    closesDialog(card.secondary(names.undo, "Undo", "undo"), card, [&editor] { editor.Undo(); });
    return card.root();
}

// Both offers act on the path, not on the object. The close button only hides the card, which
// leaves path and object as they were.
void buildHasMovementMessage(const Ui& layer, levelCreator& editor) {
    const Dialog card = layer.dialog("objectHasMovementMessage", "It follows a path");
    editor.objectHasMovementMessage = card.root();
    card.caption("To move this object, edit its path or delete the path");
    closesDialog(card.primary("editMovementButton", "Edit the path"), card, [&editor] { editor.editMovement(); });
    closesDialog(card.danger("deleteMovementButton", "Delete the path"), card, [&editor] { editor.deleteMovement(); });
    closesDialog(card.closeButton("closeObjectHasMovementMessageButton"), card);
}

// Neither button closes the card from here. Both go through `onTap` alone, so `keepParent` and
// `DeleteParent` are called while the question is still showing.
void buildDeleteGroupQuestion(const Ui& layer, levelCreator& editor) {
    const Dialog card = layer.dialog("parentDeletePanel", "Delete the group?");
    editor.parentDeletePanel = card.root();
    card.emblem("delete", theme::coral);
    card.caption("Its members are deleted with it");
    const Ui buttons = card.row();
    onTap(buttons.secondary("closeParentDeleteButton", "Keep"), [&editor] { editor.keepParent(); });
    onTap(buttons.danger("deleteParentButton", "Delete"), [&editor] { editor.DeleteParent(); });
}

void buildBouncePopUp(const Ui& layer, levelCreator& editor) {
    const Dialog card = layer.dialog("bouncePopUp", "Bounces");
    editor.bouncePopUp = card.root();
    card.caption("The exit opens after exactly this many bounces");
    // The "0" is a placeholder, not a value: until something is typed, the field holds no number.
    editor.bounceInputField = card.field("bounceInputField", "0");
    editor.bounceInputField->content = InputField::Content::Integer;
    // The handler gets the text itself, not a number, although the field is set to take integers.
    // Turning it into a count is up to `OnBounceInputChanged`.
    editor.bounceInputField->onChange.add([&editor](const std::string& text) { editor.OnBounceInputChanged(text); });
    card.primary("closeBouncePopUpBtn", "Done")->onClick.add([&editor] { editor.CloseBouncePopUp(); });
}

void buildPerformancePopUp(const Ui& layer, levelCreator& editor) {
    const Dialog card = layer.dialog("performancePopUp", "A heavy level");
    editor.performancePopUp = card.root();
    card.emblem("speedometer", theme::gold);
    // The two captions exclude each other, one for a level near the limit and one for a level over
    // it. Each is kept as an object so that it can be shown or hidden without touching the other.
    editor.performanceWarningText1 = card.caption("It is close to the most that a published level may weigh")->object();
    editor.performanceWarningText2 = card.caption("It weighs too much to be published. Remove some objects.")->object();
    editor.performanceSlider = card.tint(theme::gold).progressBar("weight");

    const Ui share = card.spacing(4).row("share");
    // The number is a text of its own beside a fixed "%", so an update writes only the digits.
    editor.performanceSliderText = share.heading("0");
    share.heading("%");
    closesDialog(card.primary("closePerformanceWarningButton", "OK"), card);
}

void buildPublishingRules(const Ui& layer, levelCreator& editor) {
    const Dialog card = layer.dialog("publishMessageObject", "Before you publish");
    editor.publishMessageObject = card.root();
    card.emblem("earth", theme::violet);
    card.text("Everyone will see this level with your name on it.");
    card.caption(
        "Publish only your own work, and nothing offensive. Levels that break this rule are removed, and "
        "their creators may be banned.");
    // Agreement is reported to the editor by this button alone. The close button below hides the
    // card without a call, so leaving that way never counts as consent.
    onTap(card.primary("agreePublishMessageButton", "I agree"), [&editor] { editor.agreeWithMessage(); });
    closesDialog(card.closeButton("closePublishMessageButton"), card);
}

void addMovementUndoneNote(const Ui& layer, levelCreator& editor) {
    const Ui note = layer.at(theme::centerX, 170).tint(theme::raised).pill("undoMovementMessage");
    note.width(24).icon("undo");
    note.text("Path change undone");
    editor.undoMovementMessage = note.root();
    // Hidden from the start, so nothing shows until the editor brings up the object kept in
    // `undoMovementMessage`.
    note.root()->hide();
    note.root()->add<BriefNotice>()->duration = 1;
}

} // namespace

void buildEditorDialogs(Stage& stage, levelCreator& editor) {
    const Ui layer(stage.layer(Layer::Dialog));
    // The three cards share one builder and differ in their names, their title and the member
    // function that carries the change over to the whole path.
    editor.moveOptionsPanel =
        addPathOptions(layer, editor, {"moveOptionsPanel", "moveWholeButton", "moveStartButton", "moveUndoButton"},
                       "Move what?", &levelCreator::moveWholePath);
    editor.rotateOptionsPanel = addPathOptions(
        layer, editor, {"rotateOptionsPanel", "rotateWholeButton", "rotateStartButton", "rotateUndoButton"},
        "Turn what?", &levelCreator::rotateWholePath);
    editor.scaleOptionsPanel =
        addPathOptions(layer, editor, {"scaleOptionsPanel", "scaleWholeButton", "scaleStartButton", "scaleUndoButton"},
                       "Resize what?", &levelCreator::scaleWholePath);
    buildHasMovementMessage(layer, editor);
    buildDeleteGroupQuestion(layer, editor);
    buildBouncePopUp(layer, editor);
    buildPublishingRules(layer, editor);
    buildPerformancePopUp(layer, editor);
    addMovementUndoneNote(Ui(stage.layer(Layer::Toast)), editor);

    // Appended, not assigned, because `buildPathTools` adds its own panels to the same list; this
    // way either may run first. The publishing and weight cards are left out of it.
    editor.pausingPanels.insert(editor.pausingPanels.end(),
                                {editor.moveOptionsPanel, editor.rotateOptionsPanel, editor.scaleOptionsPanel,
                                 editor.objectHasMovementMessage, editor.parentDeletePanel, editor.bouncePopUp});
}

} // namespace pinvale::content
