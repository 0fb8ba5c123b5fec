#include "content/kit/Theme.h"
#include "content/shell/ShellScreens.h"

namespace pinvale::content {

Ref<Object> addSnowfall(Ref<Object> world) {
    constexpr float depth = 10; // Behind the level, in front of the shop's backgrounds.
    constexpr int flakeCount = 48;
    constexpr float fallSeconds = 24;
    constexpr Vec2 field = Vec2(screenAspect, 1) * (2 * Camera::defaultSize);
    constexpr Vec2 scatter{0.7548777f, 0.5698403f}; // Steps that fill a square evenly, without visible rows.

    const auto snowfall = world->addChild("snowfall", {0, 0, depth});
    snowfall->hide();
    const auto flakes = snowfall->addChild("flakes");
    for (int flake = 0; flake < flakeCount; ++flake) {
        const Vec2 at = (glm::fract(scatter * static_cast<float>(flake)) - 0.5f) * field;
        const Vec2 size(0.05f + 0.02f * static_cast<float>(flake % 4));
        // A copy waits one screen higher, so the fall loops without a seam.
        for (const float lift : {0.0f, field.y}) {
            flakes->addChild("flake", {at.x, at.y + lift, 0})
                ->add<Sprite>(Picture::disc(), size, theme::ink.withAlpha(0.3f));
        }
    }
    snowfall->add<Animator>(std::vector{AnimationClip{
        .name = "fall",
        .duration = fallSeconds,
        .loop = true,
        .tracks = {{"flakes", animate::y, {{0, 0, Ease::Linear}, {fallSeconds, -field.y, Ease::Linear}}}}}});
    return snowfall;
}

} // namespace pinvale::content
