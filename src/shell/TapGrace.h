#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// Holds back the presses on the controls below its object for a moment after the object appears, or after
/// `replaced` goes, so that a tap aimed at what stood there before cannot take the action that now stands there.
/// A press that began in that moment stays refused until it is lifted.
class TapGrace : public Component {
public:
    float graceSeconds = 0.8f;
    Ref<Object> replaced;    ///< Optional: something in the panel whose leaving moves other controls into its place.
    bool onAppearing = true; ///< False holds them back only as `replaced` goes.

    void onEnable() override;
    void onFrame() override;

private:
    void holdBack();
    void letThrough();

    float remaining_ = 0;
    bool replacedWasLive_ = false;
    Refs<Control> heldBack_; ///< Interactable before the grace began.
};

} // namespace pinvale
