#pragma once

#include <optional>
#include <string_view>

namespace pinvale {

/// What a level object is. The value is its type digit in level codes, which players keep and publish: a kind is
/// never renumbered or removed, and a new one goes at the end (62 at most).
enum class ObjectKind {
    Wall = 0,
    RoundWall = 1,
    DisappearingWall = 2,
    AppearingWall = 3,
    Portal = 4, ///< First of a pair; its width is the pair's.
    SecondPortal = 5,
    ActivationButton = 6,
    ActivationPiece = 7, ///< Solid while the activation button before it is held.
    Key = 8,
    Door = 9,    ///< Opened by the key before it.
    Paddle = 10, ///< This and the next two spin by themselves in codes older than version 1.
    Cross = 11,
    Triangle = 12,
    SwitchingWall = 13,  ///< The half of a switching pair that starts solid.
    SwitchingGhost = 14, ///< The half that starts faint.
    SwingingBall = 15,   ///< Keyframes never change its scale.
    DeactivationButton = 16,
    DeactivationPiece = 17, ///< Gone while the deactivation button before it is held.
    Mirror = 18,
    StopSpot = 19,
    Lever = 20,
    TurnableWall = 21, ///< Turned by the player's finger.
    AdditionBlock = 22,
    Minimizer = 23,
    LooseBall = 24,
    Snowball = 25,
    PressButton = 26,
    ForwardButton = 27,
    ReverseButton = 28,
    GravityButton = 29,
    Group = 30,
    Ellipse = 31,
    NeutralWall = 32, ///< A bounce off it is not counted.
    Laser = 33,
    SlidingWall = 34,
    TwinPortal = 35, ///< A portal that carries its partner as a child, in one record.
    Peg = 36,
};

inline constexpr int objectKindCount = 37;

constexpr int typeDigit(ObjectKind kind) {
    return static_cast<int>(kind);
}

constexpr std::optional<ObjectKind> kindOfDigit(int digit) {
    if (digit < 0 || digit >= objectKindCount) return std::nullopt;
    return static_cast<ObjectKind>(digit);
}

/// The enumerator's name. Published levels count their objects under it, so it stays as it is.
std::string_view nameOf(ObjectKind kind);

/// A button that drives the paths of the objects linked to it.
constexpr bool isActionButton(ObjectKind kind) {
    return kind == ObjectKind::PressButton || kind == ObjectKind::ForwardButton || kind == ObjectKind::ReverseButton;
}

/// A list of object IDs follows its keyframes.
constexpr bool hasLinks(ObjectKind kind) {
    return isActionButton(kind) || kind == ObjectKind::Group;
}

constexpr bool spinsInOldCodes(ObjectKind kind) {
    return kind == ObjectKind::Paddle || kind == ObjectKind::Cross || kind == ObjectKind::Triangle;
}

constexpr bool keepsScaleOnPaths(ObjectKind kind) {
    return kind == ObjectKind::SwingingBall;
}

} // namespace pinvale
