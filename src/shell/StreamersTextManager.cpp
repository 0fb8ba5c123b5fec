/*
 * Loads the player's line and its font size from the preferences and keeps the line on screen and
 * its preview in step. Typing changes both texts at once but is stored only when the panel closes,
 * whereas each font size step is stored immediately.
 */
#include "shell/StreamersTextManager.h"

#include "platform/storage/Preferences.h"
#include "shell/SoundMaker.h"

namespace pinvale {
namespace {

constexpr const char* textKey = "streamerText";
constexpr const char* fontSizeKey = "fontSizeStreamerText";
constexpr int defaultFontSize = 60;

} // namespace

void StreamersTextManager::onStart() {
    streamerText->text = prefs().getText(textKey);
    fontSize_ = prefs().getInt(fontSizeKey);
    // A stored 0 counts as no size chosen and becomes 60.
    if (fontSize_ == 0) fontSize_ = defaultFontSize;
    showFontSize();

    openButton->onClick.add([this] { OpenStreamersTextPanel(); });
    closeButton->onClick.add([this] { CloseStreamersTextPanel(); });
    clearButton->onClick.add([this] { Clear(); });
    fontSizeUp->onClick.add([this] { increaseFontSize(); });
    fontSizeDown->onClick.add([this] { decreaseFontSize(); });
    inputField->onChange.add([this](const std::string& value) { OnInput(value); });
}

void StreamersTextManager::OpenStreamersTextPanel() {
    SoundMaker::instance->playClickSound();
    previewText->text = streamerText->text;
    // The field must start with the current line, because closing the panel stores the field's
    // text even if nothing was typed.
    inputField->setText(streamerText->text);
    streamersTextPanel->show();
}

void StreamersTextManager::CloseStreamersTextPanel() {
    SoundMaker::instance->playClickSound();
    streamersTextPanel->hide();
    prefs().setText(textKey, inputField->text());
}

void StreamersTextManager::Clear() {
    SoundMaker::instance->playClickSound();
    inputField->setText("");
    // The direct call empties both texts without relying on setText to report a change.
    OnInput("");
}

void StreamersTextManager::OnInput(const std::string& value) {
    previewText->text = value;
    streamerText->text = value;
}

void StreamersTextManager::changeFontSize(int change) {
    fontSize_ += change;
    showFontSize();
    prefs().setInt(fontSizeKey, fontSize_);
}

void StreamersTextManager::showFontSize() {
    fontSizeText->text = std::to_string(fontSize_);
    // The drawn size is kept at 1 or more, while the label and the preference carry fontSize_
    // itself.
    previewText->fontSize = streamerText->fontSize = static_cast<float>(std::max(fontSize_, 1));
}

} // namespace pinvale
