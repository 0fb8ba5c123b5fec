#pragma once

#include "levelformat/LevelDescription.h"

namespace pinvale::samples {

/// The indices in `everything` of the objects that move.
inline constexpr int keyframed = typeDigit(ObjectKind::Wall);
inline constexpr int onPointPath = typeDigit(ObjectKind::RoundWall);

/// A zoomed custom frame of two lines with one object of every kind, in the order of their digits, and with both
/// kinds of path and of link.
inline LevelDescription everything() {
    LevelDescription level{
        .bounces = 70,
        .exit = {.position = -0.4f, .halfLength = 0.6f, .segment = 1},
        .ballHolder = {{0.3f, -3.2f}, 0.6f},
        .frame = {{-2.3f, -4}, {-2.3f, 4.2f}, {2.3f, 4.4f}, {2.3f, -4}, {-2.3f, -4}, {-2.3f, -4}, {1, -3}, {2, -3.5f}},
        .customExitSide = ExitSide::Top,
        .zoomIndex = 28,
    };
    for (int digit = 0; digit < objectKindCount; ++digit) {
        level.objects.push_back({.kind = *kindOfDigit(digit),
                                 .position = {-1.7f + 0.85f * (digit % 5), 3.6f - 0.85f * (digit / 5)},
                                 .rotation = 17.0f * digit - 90});
    }
    const auto object = [&](ObjectKind kind) -> ObjectDescription& { return level.objects[typeDigit(kind)]; };
    object(ObjectKind::Wall).scale = {0.5f, 2};
    object(ObjectKind::Wall).partner = onPointPath;
    object(ObjectKind::Wall).motion = Motion{
        .keyframes = {{{-1, 2}}, {{1, 3}, -450, {2, 0.5f}, 0.3f, StartMode::OnButton}},
        .mode = PathMode::Loop,
        .speedRatio = -3,
        .spinDirection = -1,
    };
    object(ObjectKind::RoundWall).pointPath = PointPath{{{-1, 1}, {1, 1}, {0, 2}}};
    object(ObjectKind::Key).detail = object(ObjectKind::Door).detail = 9;
    object(ObjectKind::PressButton).links = {keyframed};
    object(ObjectKind::Group).links = {typeDigit(ObjectKind::Peg), typeDigit(ObjectKind::Ellipse)};
    return level;
}

} // namespace pinvale::samples
