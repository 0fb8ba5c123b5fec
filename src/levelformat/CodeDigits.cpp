/*
 * Converts real values to base-62 steps and back. A span's width and offset map its values onto
 * the steps of two digits, while fractions and single-digit units have their own pairs of
 * functions. `truncated` does the rounding for all of them and gives nothing outside the range.
 * `StepMemory` sits on top: it keeps the steps that `toStep` would not give back, and `stepOf`
 * looks there first.
 */
#include "levelformat/CodeDigits.h"

#include <array>
#include <cstdint>

namespace pinvale::levelcode {
namespace {

constexpr auto digitOfAscii = [] {
    std::array<std::int8_t, 128> digits{};
    // Characters that are not in the alphabet keep -1, which `charToInt` passes on.
    digits.fill(-1);
    for (std::int8_t digit = 0; digit < radix; ++digit) digits[codeAlphabet[digit]] = digit;
    return digits;
}();

constexpr int lastStep = stepCount - 1;

struct Range {
    float width;
    float offset;
};

constexpr Range rangeOf(Span span) {
    switch (span) {
    case Span::FrameX:
    case Span::FieldY:
        return {8, 4};
    case Span::FrameY:
        return {16, 8};
    case Span::FieldX:
        return {4, 2};
    case Span::SegmentOffset:
        return {10, 5};
    case Span::Size:
        return {4, 0};
    case Span::Angle:
        return {360, 0};
    case Span::ScaleX:
    case Span::ScaleY:
        break;
    }
    return {2, 1};
}

constexpr bool isScale(Span span) {
    return span == Span::ScaleX || span == Span::ScaleY;
}

std::optional<int> truncated(float steps) {
    // The range is tested before the cast, since casting a float that does not fit an int is
    // undefined; a NaN fails the test too. Values just below 0 still truncate to step 0.
    if (steps > -1 && steps < stepCount) return static_cast<int>(steps);
    return std::nullopt;
}

} // namespace

int charToInt(char32_t character) {
    return character < digitOfAscii.size() ? digitOfAscii[character] : -1;
}

std::optional<int> toStep(Span span, float value) {
    // A factor of 2 becomes -0.5, a quarter of the way up the span, at about step 961. `fromStep`
    // turns that step's -0.5 back into 2.
    if (isScale(span) && value > 1) value = -1 / value;
    const auto [width, offset] = rangeOf(span);
    return truncated((value + offset) / (width / stepCount));
}

float fromStep(Span span, int step) {
    const auto [width, offset] = rangeOf(span);
    const float value = static_cast<float>(step) * width / stepCount - offset;
    return isScale(span) && value < 0 ? -1 / value : value;
}

// Rebuilt as the count times the single-precision step, which is how the editor snaps what it scales.
float storedScale(float factor) {
    const auto step = toStep(Span::ScaleX, factor);
    if (!step) return factor;
    const auto [width, offset] = rangeOf(Span::ScaleX);
    const float value = static_cast<float>(*step) * (width / stepCount) - offset;
    return value < 0 ? -1 / value : value;
}

std::optional<int> fractionToStep(float fraction) {
    const auto step = truncated(fraction * lastStep);
    // The product can round to just under a whole step and truncate one too low.
    // `fractionFromStep` repeats the division that made a stored fraction, so the exact comparison
    // finds its step.
    if (step && *step < lastStep && fractionFromStep(*step + 1) == fraction) return *step + 1;
    return step;
}

float fractionFromStep(int step) {
    return static_cast<float>(step) / lastStep;
}

int unitToDigit(float unit) {
    // The added 0.01 is worth 0.61 of a digit, so a unit made by `unitFromDigit` truncates back to
    // its own digit: 1 gives 61.61, hence 61.
    return truncated((unit + 0.01f) * (radix - 1)).value_or(-1);
}

float unitFromDigit(int digit) {
    return static_cast<float>(digit) / (radix - 1);
}

void StepMemory::remember(Span span, float value, int step) {
    // Only steps that truncation would get wrong are kept; for the rest `stepOf` falls through to
    // `toStep`.
    if (toStep(span, value) != step) entries_.push_back({span, value, step});
}

void StepMemory::add(const StepMemory& other) {
    for (const Entry& entry : other.entries_) {
        if (stepOf(entry.span, entry.value) != entry.step) entries_.push_back(entry);
    }
}

std::optional<int> StepMemory::stepOf(Span span, float value) const {
    // Far below any step, but above the rounding that an undone edit leaves behind.
    const float tolerance = 4e-6f * std::max(1.0f, std::abs(value));
    for (const Entry& entry : entries_) {
        if (entry.span == span && std::abs(entry.value - value) <= tolerance) return entry.step;
    }
    return toStep(span, value);
}

} // namespace pinvale::levelcode
