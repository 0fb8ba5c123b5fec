/*
 * Builds the two lists a player opens levels from, one for own levels and one for received codes,
 * and the dialogs that go with them. Rows aren't made here: the editor gets a row-building
 * function and the container for the rows, and fills each list itself. Screens send their back
 * button to the play object, while most other buttons call the editor. Both are held by reference
 * in the callbacks and must outlive the buttons.
 */
#include "content/editor/EditorContent.h"
#include "content/play/PlayContent.h"
#include "content/shell/ShellTemplates.h"
#include "editor/CreativeLevelUIObject.h"
#include "editor/codeLvlUIObject.h"
#include "levelcode/levelCreator.h"
#include "play/Movement2.h"

namespace pinvale::content {
namespace {

constexpr int longestName = 24;

// What both kinds of row have in common, handed back so that each maker can wire the pieces into
// its own row component.
struct RowParts {
    Ui card;
    Ref<Image> stripe;
    Ref<InputField> name;
    Ref<Button> open;
    Ui details; ///< The second line, left of its two buttons.
    Ref<Button> copy;
    Ref<Button> remove;
};

/// The name and the main button; under them, the row's details and two small buttons.
RowParts makeRow(Ui::Name rowName, Ui::Name openName, Ui::Words openCaption, Ui::Icon openIcon) {
    // Started from an empty `Ui`, so the card has no parent yet. Whoever calls the row function
    // puts the result into a list.
    const Ui card = Ui().spacing(12).card(rowName);
    card.root()->get<Stack>()->padding = {28, theme::gap};
    // Counted from the card's centre: 8 wide at -232, the stripe covers -236 to -228.
    const auto stripe = card.at(-232, 0).tint(theme::raised).plate("stripe", {8, 104});

    const Ui top = card.spacing(12).row("top");
    // `grow` gives the name whatever width the button beside it leaves.
    const auto name = top.grow().field("levelName", "Name this level");
    name->characterLimit = longestName;
    const auto open = top.size(112, theme::controlHeight).secondary(openName, openCaption, openIcon);

    const Ui bottom = card.spacing(12).row("bottom");
    const Ui details = bottom.grow().left().row("details");
    // Holds a size only; the copy and delete buttons both take it, so they match.
    const Ui small = bottom.size(50, theme::minTarget);
    const auto copy = small.iconButton("copyLevel", "content-copy");
    // The order must follow the members of `RowParts`. The delete button is created here, after
    // the copy button, and so stands to the right of it.
    return {card, stripe, name, open, details, copy, small.accent(theme::coral).iconButton("deleteLevel", "delete")};
}

Ref<Object> makeCreativeRow() {
    const RowParts parts = makeRow("creativeRow", "editLevel", "Edit", "pencil");
    // The component sits on the card's root, so it goes wherever the card goes. The texts are made
    // empty, and the fields below give the component what it needs to fill and colour them.
    CreativeLevelUIObject& row = *parts.card.root()->add<CreativeLevelUIObject>();
    row.image = parts.stripe;
    row.nameInput = parts.name;
    row.editButton = parts.open;
    row.copyButton = parts.copy;
    row.deleteButton = parts.remove;
    row.stateText = parts.details.text("", "state");
    row.codeTextView = parts.details.grow().font(theme::captionFont).text("", "codeText");
    row.codeTextView->minShrink = 1; // A code cut short reads better than one too small to read.
    row.codeTextView->align = Align::Start;
    // Starts hidden, leaving the second line to the state text until the code is wanted.
    row.codeTextView->object()->hide();
    row.grayColor = theme::dim;
    row.greenColor = theme::mint;
    row.postedColor = theme::violet;
    return parts.card.root();
}

Ref<Object> makeCodeRow() {
    const RowParts parts = makeRow("codeRow", "playLevel", "Play", "play");
    codeLvlUIObject& row = *parts.card.root()->add<codeLvlUIObject>();
    row.image = parts.stripe;
    row.nameInput = parts.name;
    row.playButton = parts.open;
    row.copyButton = parts.copy;
    row.deleteButton = parts.remove;
    // Here the second line is a field, not a text, because the player types or pastes the code
    // into the row itself.
    row.codeInput =
        parts.details.grow().height(theme::minTarget).font(theme::captionFont).field("levelCode", "Ctrl+V, then Enter");
    row.greenColor = theme::mint;
    row.inputFieldColor = theme::muted;
    return parts.card.root();
}

void buildCreativeMenu(const Ui& layer, levelCreator& editor, Movement2& play) {
    const Screen screen = layer.screen("creativeMenuPanel", "My levels");
    editor.creativeMenuPanel = screen.root();
    // Leaving is the play object's business, not the editor's, so the tap goes there rather than
    // hiding the screen.
    onTap(screen.back, [&play] { play.closeCreativeMenu(); });

    const Ui actions = screen.row("actions");
    onTap(actions.primary("newLevel", "New level", "plus"), [&editor] { editor.openNewLevel(); });
    actions.secondary("openExistingLevelPanelBtn", "From a code", "import")->onClick.add([&editor] {
        editor.OpenExistingLevelPanel();
    });
    // The container inside the scroll list is kept, since rows have to be added there and not to
    // the list's frame.
    editor.creativeLevelsTransform =
        screen.scrollList("creativeLevels", "No levels yet. Build one, solve it and publish it.").content();
    // Stores the function without calling it; each call gives a new row.
    editor.creativeLevelUIPrefab = makeCreativeRow;
}

void buildCodeMenu(const Ui& layer, levelCreator& editor, Movement2& play) {
    const Screen screen = layer.screen("CodeMenuPanel", "Level codes");
    editor.CodeMenuPanel = screen.root();
    onTap(screen.back, [&play] { play.closeCodeMenu(); });

    // The button comes and goes during a press elsewhere, which must not move the rows.
    const Ui slot = screen.box("plusSlot", {theme::contentWidth, theme::buttonHeight});
    const auto plus = slot.width(theme::contentWidth).primary("addCode", "Add a code", "plus");
    // What's kept is the button's object, not its slot. Hiding it leaves the slot's height in
    // place.
    editor.plusObject = onTap(plus, [&editor] { editor.plusCodelevel(); })->object();

    editor.autoPlayCheckmark = screen.toggle("autoPlay", "Auto play: Off");
    // The toggle's caption is looked up beneath it, so that "Auto play: Off" can be rewritten when
    // the setting changes.
    editor.autoPlayText = editor.autoPlayCheckmark->object()->getBelow<Text>();
    onTap(editor.autoPlayCheckmark, [&editor] { editor.enableAutoPlay(-1); });

    editor.codeLevelsTransform =
        screen.scrollList("codeLevels", "No codes yet. Add one that a friend has sent you.").content();
    editor.codeLevelUIPrefab = makeCodeRow;
}

void buildDeleteQuestion(const Ui& layer, levelCreator& editor) {
    const Dialog card = layer.dialog("deleteMessagePanel", "Delete this level?");
    editor.deleteMessagePanel = card.root();
    card.emblem("delete", theme::coral);
    card.caption("It will be gone from this device for good");
    const Ui buttons = card.row();
    closesDialog(buttons.secondary("deleteMessageCloseButton", "Keep"), card);
    // Kept with no action of its own, because which level to delete isn't known while the card is
    // being built. Unlike "Keep", it doesn't hide the card from here.
    editor.deleteButton = buttons.danger("confirmDelete", "Delete");
}

void buildCopyPanel(const Ui& layer, levelCreator& editor) {
    const Dialog card = layer.dialog("copyCodePanel", "Copy the code");
    editor.copyCodePanel = card.root();
    card.caption("A play code needs a solved level. An edit code lets others build on a copy of it.");
    // Kept as an object so that the button can be taken away for an unsolved level, which has no
    // play code to give. Copying for edit has no such condition, and its button isn't kept.
    editor.copyForPlayBtn = onTap(card.primary("copyForPlayBtn", "Copy for play", "play"), [&editor] {
                                editor.copyCodeForPlay();
                            })->object();
    onTap(card.secondary("copyForEditBtn", "Copy for edit", "pencil"), [&editor] { editor.copyCodeForEdit(); });
    closesDialog(card.closeButton("closeCopyCodePanelBtn"), card);
}

/// With a button that pastes, for a player who has only a mouse.
Ref<InputField> addCodeField(const Dialog& card, Ui::Name name, Ui::Words placeholder) {
    const Ui line = card.spacing(theme::smallGap).row("codeLine");
    const auto field = line.grow().field(name, placeholder);
    // The clipboard is read at the tap, not when the button is built, and its text replaces what
    // the field held.
    onTap(line.iconButton("paste", "content-paste"), [field] { field->setText(clipboardText()); });
    return field;
}

void buildOpenByCode(const Ui& layer, levelCreator& editor) {
    const Dialog card = layer.dialog("existingLevelPanel", "Edit from a code");
    editor.existingLevelPanel = card.root();
    editor.existingLevelInputField = addCodeField(card, "editCode", "Paste an edit code");
    // Empty until there is an error to report. "Open" doesn't close the card from here, so a
    // message can still be read beside the code that caused it.
    editor.existingLevelPanelErrorText = card.tint(theme::coral).caption("", "error");
    card.primary("editExistingLevelBtn", "Open", "pencil")->onClick.add([&editor] { editor.EditExistingLevel(); });
    card.closeButton("closeExistingLevelPanelBtn")->onClick.add([&editor] { editor.CloseExistingLevelPanel(); });
}

void buildTypedCode(const Ui& layer, levelCreator& editor, Movement2& play) {
    const Dialog card = layer.dialog("typedCodePanel", "Play a code");
    editor.inputField = addCodeField(card, "typedCode", "Paste a level code");
    // `playCreativeLevelFromCode` tells whether play began. On true the card is switched off; on
    // false it stays active, with the typed code still there to correct.
    onTap(card.primary("playTypedCode", "Play", "play"),
          [&editor, root = card.root()] { root->setActive(!editor.playCreativeLevelFromCode()); });
    // The card is hidden first, then the menu opens, so the question doesn't stay over the list.
    closesDialog(card.secondary("savedCodes", "My saved codes"), card, [&play] { play.openCodeMenu(); });
    closesDialog(card.closeButton(), card);
}

} // namespace

void buildLevelLists(Stage& stage, levelCreator& editor, Movement2& play) {
    const Ui screens(stage.layer(Layer::Screen));
    buildCreativeMenu(screens, editor, play);
    buildCodeMenu(screens, editor, play);

    const Ui dialogs(stage.layer(Layer::Dialog));
    buildDeleteQuestion(dialogs, editor);
    buildCopyPanel(dialogs, editor);
    buildOpenByCode(dialogs, editor);
    buildTypedCode(dialogs, editor, play);
    // Stands at the same place as the editor's note about an undone path change, centred at a
    // height of 170.
    editor.copiedPopUp = addToast(stage.layer(Layer::Toast), {theme::centerX, 170}, "Code copied");
}

} // namespace pinvale::content
