/*
 * Connects the buttons and name field of a level's row to the level editor, and shows the level's
 * state as a colour, a label and its code.
 */
#include "editor/CreativeLevelUIObject.h"

#include "levelcode/levelCreator.h"

namespace pinvale {

void CreativeLevelUIObject::onWake() {
    // Read once and captured by the handlers, so the editor must exist before a row wakes.
    const Ref<levelCreator> editor = levelCreator::instance;
    editButton->onClick.add([this, editor] { editor->openCreativeLevel(this); });
    copyButton->onClick.add([this, editor] { editor->openCopyCodePanel(*this); });
    deleteButton->onClick.add([this, editor] { editor->deleteRow(object()); });
    nameInput->onEndEdit.add([editor](const std::string&) { editor->SaveCreativeCodes(); });
}

void CreativeLevelUIObject::showState() {
    // Published outranks solved: a level with both marks takes `postedColor`.
    image->color = stateText->color = codeTextView->color = published ? postedColor : solved ? greenColor : grayColor;
    stateText->text = published ? "Published" : solved ? "Solved" : "Not solved";
    codeTextView->text = codeText;
}

void CreativeLevelUIObject::showCode() {
    codeTextView->object()->show();
}

} // namespace pinvale
