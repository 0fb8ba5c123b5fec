#pragma once

#include "platform/Platform.h"

// The hint that travels with a level: "a" and four digits for each point of a path that solves it, or "/" and a text.
// An empty code stands for no hint.
namespace pinvale::hintcode {

struct Leg {
    Vec2 from;
    Vec2 to;
};

inline bool isText(std::string_view code) {
    return code.starts_with('/');
}

/// The points are relative to the level. Empty for a path that is too long or leaves the field.
std::string write(const std::vector<Vec2>& path);

/// The stretches that the ball flies, last first. There is none between two portals.
std::vector<Leg> legsFromExit(std::string_view code);

} // namespace pinvale::hintcode
