/*
 * Draws one sector of the prize wheel and keeps its labels readable while the wheel turns.
 * SetField may be called again for a changed reward, as it first clears what the last one left.
 * Amounts use the icon's own picture, whereas balls are objects placed below the icon. Both
 * SpinningWheel::Instance and shop::Instance must be set by then.
 */
#include "economy/WheelField.h"

#include "economy/SpinningWheel.h"
#include "economy/shop.h"
#include "economy/skin.h"

namespace pinvale {
namespace {

constexpr float skinScale = 0.8f;
constexpr float mysteryBallScale = 1.5f;

} // namespace

Color WheelField::GetReadableTextColor(Color background) {
    // Weighted by how bright each channel looks to the eye; the weights add up to 1. Pure green
    // gives 0.587 and black text, pure red 0.299 and white text.
    const float brightness = 0.299f * background.r + 0.587f * background.g + 0.114f * background.b;
    return brightness < 0.5f ? Color{1, 1, 1} : Color{0, 0, 0};
}

void WheelField::SetField(const WheelReward& reward) {
    image->color = reward.color;
    text->color = GetReadableTextColor(reward.color);
    text->setActive(reward.type != WheelRewardType::nothing);
    emptyMark->setActive(reward.type == WheelRewardType::nothing);
    emptyText->color = text->color;
    // The picture is hidden and old balls are removed, so that a sector changing from one kind to
    // another never shows both. showAmount turns the picture on again.
    icon->setEnabled(false);
    icon->object()->destroyChildren();

    const SpinningWheel& wheel = *SpinningWheel::Instance;
    const shop& catalogue = *shop::Instance;
    switch (reward.type) {
    case WheelRewardType::coins:
        return showAmount(reward.amount, wheel.coinSprite);
    case WheelRewardType::speedrunSeconds:
        return showAmount(reward.amount, wheel.speedrunSecondsSprite);
    case WheelRewardType::streakFreze:
        return showAmount(reward.amount, wheel.streakFreezeSprite);
    case WheelRewardType::skin:
        // The name must be an item id in the catalogue; SpinningWheel has replaced the "x" before
        // this.
        return showBall("skin", catalogue.GetSkin(reward.name)->skinImage->clone(icon->object()), skinScale);
    case WheelRewardType::misteryBall:
        return showBall("?", instantiate(catalogue.misteryBallPrefab, icon->object()), mysteryBallScale);
    case WheelRewardType::nothing:
        return;
    }
}

void WheelField::onAnimate() {
    constexpr float quarterTurn = 90;
    constexpr float threeQuarters = 270;
    // The angle in the world counts, since it includes the turn of the wheel. At 120 degrees the
    // labels are flipped by 180; at exactly 90 or 270 they are not.
    const float pointing = wrapDegrees(centar->angle());
    const float upright = pointing > quarterTurn && pointing < threeQuarters ? 180 : 0;
    for (const Ref<Text>& label : {text, emptyText}) {
        if (label->object()->localAngle() != upright) label->object()->setLocalAngle(upright);
    }
}

void WheelField::showAmount(int amount, const Picture& currency) {
    text->text = shop::GetCoinsText(amount);
    icon->picture = currency;
    icon->setEnabled(true);
}

void WheelField::showBall(const char* label, Ref<Object> ball, float scale) {
    text->text = label;
    ball->setLocalPosition(Vec2(0));
    ball->setLocalScale(scale);
    ball->show();
    for (const Ref<Animator>& animator : ball->allBelow<Animator>()) {
        // Each animator is restarted and then switched off, so the ball does not play its
        // animation on the wheel.
        animator->replay();
        animator->setEnabled(false);
    }
}

} // namespace pinvale
