#pragma once

#include "levelformat/LevelDescription.h"
#include "platform/core/Result.h"

#include <string>
#include <string_view>

/// The level code (docs/level-code.md). Texts are UTF-8. Codes come from strangers: nothing here throws on one.
namespace pinvale::levelcode {

// Reading and writing

/// Reads a raw code or a play form of any version. The checksum is not looked at.
Result<LevelDescription> parse(std::string_view code);

/// The raw code, in the newest layout. Fails when a value does not fit its digits.
Result<std::string> write(const LevelDescription& level);

/// The play form of `write`: the form in which levels are stored, shared and published.
Result<std::string> encode(const LevelDescription& level);

/// An object's keyframe block on its own, without its links.
Result<std::string> writeMotion(const ObjectDescription& object);

/// Reads what `writeMotion` wrote into `motion`, `id` and `partner` of an otherwise blank object.
Result<ObjectDescription> parseMotion(std::string_view block);

// The three forms

std::string CompressText(std::string_view text);

/// Fails on anything that `CompressText` did not make, and on texts longer than any code.
Result<std::string> DecompressText(std::string_view compressedText);
/// Text that `CompressText` made but that has since been changed, so that it no longer unpacks.
bool isDamagedCompression(std::string_view text);

bool isPlayForm(std::string_view code);
std::string playForm(std::string_view rawCode);

/// The form that only the editor accepts.
std::string editForm(std::string_view playForm);

/// Unpacks a play form; any other text comes back as it is.
Result<std::string> rawForm(std::string_view code);

// Checks

/// The version of a raw code; -1 when it has none.
int versionOf(std::string_view rawCode);

bool hasValidChecksum(std::string_view rawCode);

/// A raw code or play form with a right checksum and a version that this build knows.
bool isValid(std::string_view code);

/// Makes a raw code of `sections` by appending their checksum.
Result<std::string> withChecksum(std::string_view sections);

/// The objects of a raw code or play form, counted as the editor counts them; 0 when the code cannot be read.
int objectCount(std::string_view code);

/// The exit side digit of a raw code or play form; -1 when it does not tell.
int readSide(std::string_view code);

// Points, as hint codes hold them

/// Four digits. A point beyond the frame's span is stored at the span's edge.
std::string getCodeFromPosition(Vec2 position);

/// Missing and foreign characters count as 0.
Vec2 getPositionFromCode(std::string_view code);

} // namespace pinvale::levelcode
