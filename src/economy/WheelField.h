#pragma once

#include "economy/WheelSettings.h"
#include "platform/Platform.h"

namespace pinvale {

/// One drawn sector of a prize wheel.
class WheelField : public Component {
public:
    Ref<Image> image;   ///< A disc, filled clockwise from its bottom.
    Ref<Object> centar; ///< Holds the text and the icon above the wheel's centre; turned to the sector's middle.
    Ref<Text> text;
    Ref<Image> icon;
    Ref<Object> emptyMark; ///< The picture and the label of a sector that holds nothing.
    Ref<Text> emptyText;

    void SetField(const WheelReward& reward);
    /// Turns the labels that the wheel has carried into its lower half, so that none reads upside down.
    void onAnimate() override;

    /// White or black.
    static Color GetReadableTextColor(Color background);

private:
    void showAmount(int amount, const Picture& currency);
    void showBall(const char* label, Ref<Object> ball, float scale);
};

} // namespace pinvale
