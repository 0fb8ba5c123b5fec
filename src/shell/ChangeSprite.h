#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// The picture of a switch whose preference is 0 for on.
class ChangeSprite : public Component {
public:
    Picture OnSprite;
    Picture OffSprite;
    std::string ButtonName; ///< The preference.
    Ref<Sprite> image;

    /// Shows the stored state.
    void SetButtonSkin();
    /// Shows the state after a flip; call it just before flipping.
    void ChangeButtonSkin();

    void onStart() override { SetButtonSkin(); }
};

} // namespace pinvale
