#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// A row of the level codes that the player has collected.
class codeLvlUIObject : public Component {
public:
    Ref<InputField> codeInput, nameInput;
    Ref<Button> copyButton, playButton, deleteButton;
    Ref<Image> image; ///< Turns green with a solve.
    Color greenColor;
    Color inputFieldColor; ///< Of a code that can no longer be edited.

    bool placed = false; ///< Its name has been entered once.
    bool solved = false;

    bool hasCode() const { return codeInput->readOnly; }
    /// For good.
    void setCode(const std::string& code);
    void markSolved();

    void onWake() override;
};

} // namespace pinvale
