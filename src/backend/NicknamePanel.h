#pragma once

#include "platform/Platform.h"

namespace pinvale {
class Button;
class InputField;
} // namespace pinvale

namespace pinvale::BackEnd {

/// The controls of the nickname panel, on the panel's root. The rules are loginManager's.
class NicknamePanel : public Component {
public:
    Ref<InputField> nicknameInput;
    Ref<Text> errorText;
    Ref<Button> confirmButton;
    Ref<Button> closeButton;

    /// Shows the panel with an empty input, no error, and ready to confirm.
    void open() {
        errorText->setActive(false);
        setActive(true);
        clearInput();
        allowConfirm(true);
    }
    void closeNicknamePanel() { setActive(false); }
    void allowConfirm(bool allowed);

    /// The error stays until the input changes.
    void showTheErrorMessage(std::string message) {
        errorText->text = std::move(message);
        errorText->setActive(true);
    }

    void onWake() override;

private:
    void clearInput();
};

} // namespace pinvale::BackEnd
