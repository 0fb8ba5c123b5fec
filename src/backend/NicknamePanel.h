#pragma once

#include "platform/Platform.h"

namespace pinvale::BackEnd {

/// The controls of the nickname panel, on the panel's root. The rules are loginManager's.
class NicknamePanel : public Component {
public:
    Ref<InputField> nicknameInput;
    Ref<Text> errorText;
    Ref<Button> confirmButton;
    Ref<Button> closeButton;

    /// Shows the panel with an empty input, no error, and ready to confirm.
    void open();
    void closeNicknamePanel() { setActive(false); }
    void allowConfirm(bool allowed) { confirmButton->interactable = allowed; }

    /// The error stays until the input changes.
    void showTheErrorMessage(std::string message);

    void onWake() override;
};

} // namespace pinvale::BackEnd
