#pragma once

#include <cstdint>

namespace pinvale {

/// Straight (not premultiplied) sRGB and alpha, each 0 to 1. Values outside that range are clamped when drawn.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }

    /// From hue, saturation and value, each 0 to 1.
    static Color hsv(float hue, float saturation, float value);

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

/// The tint that leaves a picture as it is.
inline constexpr Color untinted{1, 1, 1, 1};
inline constexpr Color transparent{1, 1, 1, 0};

} // namespace pinvale
