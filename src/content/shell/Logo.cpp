/*
 * Draws the wordmark, the ball and its dotted zigzag, and animates the ball along that zigzag.
 * Drawing and animation share the corner list, the dot count and the names "logoBall" and "dot0"
 * onwards, by which the clip's tracks find their objects, so these must change together.
 */
#include "content/shell/Logo.h"

#include "content/kit/Theme.h"

namespace pinvale::content {
namespace {

constexpr Vec2 corners[] = {{-176, 32}, {-76, 116}, {16, 54}, {116, 116}};
constexpr int dotsPerLeg = 10;
// Four corners make three legs and so 30 dots, numbered 0 to 29. The last corner has no dot, since
// the ball rests there.
constexpr int dotCount = dotsPerLeg * (std::ssize(corners) - 1);
constexpr float ballRadius = 19;
constexpr float wordmarkSize = 76;

Color glowOf(LogoStyle style) {
    return style == LogoStyle::Halloween ? theme::gold : theme::sky;
}

std::string dotName(int dot) {
    return fmt::format("dot{}", dot);
}

} // namespace

Ref<Object> addWordmark(Ref<Object> parent, Vec2 position) {
    const auto wordmark = parent->addChild("wordmark", Vec3(position, 0));
    wordmark->add<Text>("Pinvale", wordmarkSize, theme::ink);
    return wordmark;
}

Ref<Object> addGlowingBall(Ref<Object> parent, LogoStyle style) {
    const auto ball = parent->addChild("logoBall");
    ball->addChild("glow")->add<Sprite>(Picture::glow(), Vec2(5), glowOf(style).withAlpha(0.5f));
    ball->addChild("body")->add<Sprite>(Picture::art(style == LogoStyle::Halloween ? "shell/pumpkin" : "shell/ball"));
    return ball;
}

Ref<Object> addLogoFlight(Ref<Object> parent, Vec2 position, LogoStyle style) {
    const auto flight = parent->addChild("logoFlight", Vec3(position, 0));
    for (int dot = 0; dot < dotCount; ++dot) {
        const int leg = dot / dotsPerLeg;
        // Dot 25 is on leg 2, halfway from (16, 54) to (116, 116), at (66, 85).
        const Vec2 at = blend(corners[leg], corners[leg + 1], static_cast<float>(dot % dotsPerLeg) / dotsPerLeg);
        flight->addChild(dotName(dot), Vec3(at, 0))
            ->add<Sprite>(Picture::disc(), Vec2(4.5f), glowOf(style).withAlpha(0.6f));
    }
    const auto ball = addGlowingBall(flight, style);
    ball->setLocalPosition(*std::rbegin(corners));
    ball->setLocalScale(ballRadius);
    return flight;
}

void animateLogoFlight(Ref<Object> flight, float duration) {
    AnimationClip clip{
        .name = "fly", .duration = duration, .tracks = {{"logoBall", animate::x}, {"logoBall", animate::y}}};
    // Dot 30 would be the last corner, reached exactly at `duration`. Legs take equal time
    // whatever their length.
    const auto timeOfDot = [&](int dot) { return duration * static_cast<float>(dot) / dotCount; };
    for (int corner = 0; corner < std::ssize(corners); ++corner) {
        for (const int axis : {0, 1}) {
            clip.tracks[axis].keys.push_back({timeOfDot(corner * dotsPerLeg), corners[corner][axis], Ease::Linear});
        }
    }
    // Dot 0 has no track because the ball starts on it. The others are off at time 0 and come on
    // as the ball reaches them, dot 15 at half the duration.
    for (int dot = 1; dot < dotCount; ++dot) {
        clip.tracks.push_back({dotName(dot), animate::active, {{0, 0}, {timeOfDot(dot), 1, Ease::Jump}}});
    }
    flight->add<Animator>(std::vector{std::move(clip)});
}

} // namespace pinvale::content
