#pragma once

#include "platform/Platform.h"

namespace pinvale {

class Button;
class InputField;

/// A line of the player's own that stays on the screen, for those who stream their play.
class StreamersTextManager : public Manager {
public:
    Ref<Text> streamerText;
    Ref<Object> streamersTextPanel;
    Ref<Text> previewText;
    Ref<InputField> inputField;
    Ref<Text> fontSizeText;
    Ref<Button> openButton;
    Ref<Button> closeButton;
    Ref<Button> clearButton;
    Ref<Button> fontSizeUp;
    Ref<Button> fontSizeDown;

    void OpenStreamersTextPanel();
    void CloseStreamersTextPanel();
    void Clear();
    void OnInput(const std::string& value);
    void changeFontSize(int change);
    void increaseFontSize() { changeFontSize(1); }
    void decreaseFontSize() { changeFontSize(-1); }

    void onStart() override;

private:
    void showFontSize();

    int fontSize_ = 0;
};

} // namespace pinvale
