#pragma once

#include "platform/render/Canvas.h"
#include "platform/render/Image.h"
#include "platform/ui/Control.h"

namespace pinvale {

/// Clicks when the pointer comes up on it. Every part of its look is optional.
class Button : public Control {
public:
    using Control::Control;

    Event<> onClick;

    /// Its colour is the caller's to set and read: hover, press and the disabled look never change it.
    Ref<Image> face;
    Ref<Text> label;
    Ref<Image> icon;

    Ref<Image> lip;   ///< Shows below the face, in a darker shade of it, until the face sinks onto it.
    Ref<Image> sheen; ///< Lies over the face and shows hover and press.
    Ref<Group> fade;  ///< Dims the face while the button is not interactable.
    float lipDepth = 0;

    /// A label or icon in one of these two colours changes to the other as the face turns bright or dark.
    Color inkOnDark;
    Color inkOnBright;

protected:
    void arrange() override;
    void handleClick() override { onClick.emit(); }

private:
    void matchInkToFace();

    bool faceWasBright_ = false;
};

} // namespace pinvale
