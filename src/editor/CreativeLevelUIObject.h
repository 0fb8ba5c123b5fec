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
    Color grayColor, greenColor, postedColor;

    std::string codeText; ///< The level's play form.
    bool solved = false;  ///< Beaten in test play since its last change.
    bool published = false;

    void showState();

    void onWake() override;
};

} // namespace pinvale
