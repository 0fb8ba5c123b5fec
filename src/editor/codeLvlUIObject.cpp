/*
 * Hands what the player does in a row on to the level creator. An entered code goes there while
 * the row has none; setCode then makes the field read-only, and hasCode reads that same flag, so a
 * row with a code no longer reports edits of it.
 */
#include "editor/codeLvlUIObject.h"

#include "levelcode/levelCreator.h"

namespace pinvale {

void codeLvlUIObject::onWake() {
    const Ref<levelCreator> editor = levelCreator::instance;
    playButton->onClick.add([this, editor] { editor->playLevel(this); });
    copyButton->onClick.add([this, editor] { editor->copyToClipboard(codeInput->text()); });
    deleteButton->onClick.add([this, editor] { editor->deleteRow(object()); });
    codeInput->onEndEdit.add([this, editor](const std::string&) {
        if (!hasCode()) editor->onCodeEntered(*this);
    });
    nameInput->onEndEdit.add([this, editor](const std::string&) { editor->onNameEntered(*this); });
}

void codeLvlUIObject::setCode(const std::string& code) {
    codeInput->setTextSilently(code);
    codeInput->readOnly = true;
    codeInput->face->color = inputFieldColor;
}

void codeLvlUIObject::markSolved() {
    solved = true;
    image->color = greenColor;
}

} // namespace pinvale
