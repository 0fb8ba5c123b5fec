#pragma once

// Times and rotation speeds are kept as fractions 0 to 1, as sliders give them. These curves say what they mean.
namespace pinvale {

/// The time of a segment that never arrives, or of a freeze that never ends.
inline constexpr float foreverSeconds = -1;

/// 0.05 s to 211 s along an exponential, then four fixed steps, then `foreverSeconds`.
float GetTimeY(float timeFraction);

/// The inverse of the exponential part of `GetTimeY`.
float timeFraction(float seconds);

/// Whole degrees per second, 0 to 1999.
float getRotationYV2(float spinFraction);

/// The inverse of `getRotationYV2`; faster spins give 1.
float spinFraction(float degreesPerSecond);

/// The curve of version-1 codes: whole degrees per second, -3600 to 3600, still at 0.5.
float getRotationY(float spinFraction);

} // namespace pinvale
