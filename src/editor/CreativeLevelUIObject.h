#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// A row of the player's own levels.
class CreativeLevelUIObject : public Component {
public:
    Ref<InputField> nameInput;
    Ref<Button> copyButton, editButton, deleteButton;
    Ref<Image> image; ///< Takes the colour of the level's state.
    Ref<Text> stateText;
    Ref<Text> codeTextView; ///< Shows `codeText`: of a solved level, and after each save of the open one.
    Color grayColor, greenColor, postedColor;

    std::string codeText; ///< The level's play form.
    bool solved = false;  ///< Beaten in test play since its last change.
    bool published = false;

    void showState();
    /// Until the row is built again.
    void showCode();

    void onWake() override;
};

} // namespace pinvale
