/*
 * Turns codes between their raw, play and edit forms and checks their version and checksum. A play
 * form is a marker followed by the raw code, gzipped and in Base64 with three signs swapped for
 * letters; `rawForm` undoes that, and the checks that take either form go through it. The checksum
 * is the sum of the characters before it, written as four base-62 digits at the end.
 */
#include "levelformat/LevelCode.h"

#include <numeric>

#include "levelformat/CodeLayout.h"
#include "platform/core/Base64.h"
#include "platform/core/Gzip.h"
#include "platform/core/Strings.h"

namespace pinvale::levelcode {
namespace {

using namespace layout;

constexpr std::string_view playFormMarker = "\u00E0";

/// No code that can be written is this long: its checksum would not fit.
constexpr std::size_t longestText = 1 << 20;

/// The Base64 signs that chat programs and links would mangle, and the letters that stand for them.
constexpr std::pair<std::string_view, std::string_view> signLetters[] = {
    {"+", "\u00E8"}, {"/", "\u00EC"}, {"=", "\u00F2"}};

/// The 1 added for a versioned code makes builds from before versions refuse it.
std::int64_t checksumOf(std::u32string_view sections, int version) {
    // The sum is over code points, not alphabet digits, so characters outside the alphabet count
    // too. The comparison supplies the starting 1 or 0.
    return std::accumulate(sections.begin(), sections.end(), std::int64_t{version >= 0});
}

Result<std::string> unpackedBytes(std::string_view compressedText) {
    std::string base64(compressedText);
    for (const auto& [sign, letter] : signLetters) base64 = replaceAll(base64, letter, sign);
    return fromBase64(base64);
}

} // namespace

int layout::headerDigit(std::u32string_view code, HeaderField field) {
    const auto digitAt = [code](std::size_t position) {
        return position < code.size() ? charToInt(code[position]) : -1;
    };
    if (!code.starts_with(headerMarker)) return -1;
    // Fields after `Zoom` exist only if the header's length digit reaches them: with a length of
    // 2, `Version` at position 4 gives -1 whatever character stands there.
    return field <= Zoom || digitAt(Length) >= field ? digitAt(field) : -1;
}

Result<std::u32string> layout::rawCharacters(std::string_view code) {
    const auto raw = rawForm(code);
    if (!raw) return raw.failure();
    return toUtf32(*raw);
}

std::string CompressText(std::string_view text) {
    std::string compressed = toBase64(gzip(text));
    for (const auto& [sign, letter] : signLetters) compressed = replaceAll(compressed, sign, letter);
    return compressed;
}

Result<std::string> DecompressText(std::string_view compressedText) {
    const auto bytes = unpackedBytes(compressedText);
    // The limit stops a short text from unpacking to an enormous one.
    return bytes ? gunzip(*bytes, longestText) : bytes;
}

bool isDamagedCompression(std::string_view text) {
    constexpr std::string_view gzipStart{"\x1f\x8b"};
    const auto bytes = unpackedBytes(text);
    // Text that is not Base64, or whose bytes lack the gzip signature, is not called damaged: it
    // was not compressed to begin with.
    return bytes && bytes->starts_with(gzipStart) && !DecompressText(text);
}

bool isPlayForm(std::string_view code) {
    return code.starts_with(playFormMarker);
}

std::string playForm(std::string_view rawCode) {
    return std::string(playFormMarker) + CompressText(rawCode);
}

std::string editForm(std::string_view playForm) {
    // The play form is compressed whole, marker included. The result does not start with the
    // marker, so `rawForm` hands it back unchanged.
    return CompressText(playForm);
}

Result<std::string> rawForm(std::string_view code) {
    if (!isPlayForm(code)) return std::string(code);
    return DecompressText(code.substr(playFormMarker.size()));
}

int versionOf(std::string_view rawCode) {
    return headerDigit(toUtf32(firstCharacters(rawCode, Version + 1)), Version);
}

bool hasValidChecksum(std::string_view rawCode) {
    const std::u32string characters = toUtf32(rawCode);
    if (characters.size() <= checksumLength) return false;

    const std::u32string_view code = characters;
    const std::size_t end = code.size() - checksumLength;
    std::int64_t stored = 0;
    // A foreign character in the checksum counts as 0 here, where -1 would disturb the higher
    // digits.
    for (const char32_t character : code.substr(end)) stored = stored * radix + std::max(charToInt(character), 0);
    return stored == checksumOf(code.substr(0, end), headerDigit(code, Version));
}

bool isValid(std::string_view code) {
    const auto raw = rawForm(code);
    // A code without a version has -1 and passes this test, so old codes stay valid.
    return raw && versionOf(*raw) <= levelCodeVersion && hasValidChecksum(*raw);
}

Result<std::string> withChecksum(std::string_view sections) {
    std::int64_t sum = checksumOf(toUtf32(sections), versionOf(sections));
    std::string digits;
    // The digits come out lowest first, so each goes in front: a sum of 3850 is 1 × 3844 + 6 and
    // becomes "stsy". Four digits hold sums up to 14776335, and anything left over is a failure.
    for (int i = 0; i < checksumLength; ++i, sum /= radix) digits.insert(digits.begin(), codeAlphabet[sum % radix]);
    if (sum != 0) return Failure{"the level is too large"};
    return std::string(sections) + digits;
}

int objectCount(std::string_view code) {
    const auto level = parse(code);
    return level ? static_cast<int>(level->objects.size()) : 0;
}

} // namespace pinvale::levelcode
