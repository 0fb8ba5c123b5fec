#pragma once

#include <optional>
#include <string_view>
#include <vector>

/// The numbers of level, hint and room codes. All arithmetic is single precision and truncates, and stored codes
/// depend on that: x = 0 is step 1921, not 1922.
namespace pinvale::levelcode {

inline constexpr std::string_view codeAlphabet = "stuvwxyzabcdefghijklmnopqrABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
inline constexpr int radix = 62;

/// How many values two digits hold.
inline constexpr int stepCount = radix * radix;

/// The character's place in the alphabet, or -1.
int charToInt(char32_t character);

/// The range over which a real value is stored in two digits.
enum class Span {
    FrameX,        ///< -4 to 4
    FrameY,        ///< -8 to 8
    FieldX,        ///< -2 to 2
    FieldY,        ///< -4 to 4
    SegmentOffset, ///< -5 to 5
    Size,          ///< 0 to 4
    Angle,         ///< 0 to 360
    ScaleX,        ///< A factor: those up to 1 fill the upper half, larger ones the lower half as -1 / factor.
    ScaleY,
};

/// Empty when the value lies outside the span.
std::optional<int> toStep(Span span, float value);
float fromStep(Span span, int step);

/// The factor that the editor snaps `factor` to: its scale step in a code, rebuilt as the count of steps times the
/// single-precision step. A reader rebuilds the same step in its own order, and may differ in the last bit.
float storedScale(float factor);

/// A fraction 0 to 1 as a step 0 to 3843. One that already lies on a step keeps it.
std::optional<int> fractionToStep(float fraction);
float fractionFromStep(int step);
/// The fraction that a code gives back for one from 0 to 1.
inline float storedFraction(float fraction) {
    return fractionFromStep(fractionToStep(fraction).value());
}

/// A hue, turning range or screw size, 0 to 1, as one digit.
int unitToDigit(float unit);
float unitFromDigit(int digit);

/// Truncating a value that was read from a code lands one step low about half of the time, so a level would creep
/// each time it is opened and saved. This keeps those steps, to be written again while their values are unchanged.
class StepMemory {
public:
    void remember(Span span, float value, int step);
    void add(const StepMemory& other);

    /// The step that `value` was read from, or else `toStep`.
    std::optional<int> stepOf(Span span, float value) const;

private:
    struct Entry {
        Span span;
        float value;
        int step;
    };
    std::vector<Entry> entries_;
};

} // namespace pinvale::levelcode
