/*
 * Connects the panel's controls to loginManager and keeps the error text in step with the input:
 * opening the panel or editing the name hides the error, and showTheErrorMessage brings it up with
 * a new text.
 */
#include "backend/NicknamePanel.h"

#include "backend/loginManager.h"

namespace pinvale::BackEnd {

void NicknamePanel::onWake() {
    confirmButton->onClick.add([this] { loginManager::instance->confirm(nicknameInput->text()); });
    closeButton->onClick.add([] { loginManager::instance->closeAction(); });
    nicknameInput->onChange.add([this](const std::string&) { errorText->setActive(false); });
}

void NicknamePanel::open() {
    errorText->setActive(false);
    nicknameInput->setTextSilently("");
    allowConfirm(true);
    setActive(true);
    nicknameInput->focus();
}

void NicknamePanel::showTheErrorMessage(std::string message) {
    errorText->text = std::move(message);
    errorText->setActive(true);
}

} // namespace pinvale::BackEnd
