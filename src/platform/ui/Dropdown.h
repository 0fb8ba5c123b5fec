#pragma once

#include "platform/ui/Button.h"

namespace pinvale {

/// A button that shows the chosen one of several entries, and opens a menu of them over everything on its canvas.
class Dropdown : public Button {
public:
    using Button::Button;

    Event<int> onChange;

    std::vector<std::string> options;
    /// A hidden Element below the button, with one Button for each option. A copy of it is what opens.
    Ref<Element> menu;
    Color chosenColor; ///< Of the chosen entry's label.

    /// The index of the chosen entry.
    int value() const { return value_; }
    /// Clamps to the options, and sends `onChange` if the choice changes.
    void setValue(int index);
    void setValueSilently(int index);

    void onDisable() override { close(); }

protected:
    void arrange() override;
    void handleClick() override;

private:
    void open();
    void close();

    int value_ = 0;
    Ref<Object> overlay_;
};

} // namespace pinvale
