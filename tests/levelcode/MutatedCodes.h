/*
 * Makes random but repeatable level codes for stress tests. `seedCode` writes a small valid level
 * cut down from the full sample, and `mutated` damages its text and adds a fitting checksum. Both
 * draw from the caller's `Random`, so the same seed and order of calls give the same codes.
 */
#pragma once

#include "levelcode/SampleLevels.h"
#include "levelformat/LevelCode.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"

namespace pinvale::samples {

/// A few objects of the full sample, so that most mutations leave a level that can be built.
inline std::string seedCode(Random& random) {
    LevelDescription level = everything();
    if (random.range(0, 2) == 0) level.frame.clear();
    random.shuffle(level.objects);
    // Shuffling first makes the survivors a random choice of kinds. The upper bound is excluded,
    // so 0 to 8 objects remain.
    level.objects.resize(random.range(0, 9));
    for (ObjectDescription& object : level.objects) {
        // Used after the resize, so the index fits the shortened list. It can be the object's own
        // index, which lets objects link to themselves.
        const auto anyObject = [&] { return random.range(0, static_cast<int>(level.objects.size())); };
        if (random.range(0, 3) == 0) object.motion = Motion{.keyframes = std::vector<PathKeyframe>(random.range(0, 4))};
        object.detail = random.range(0, levelcode::radix);
        object.partner = anyObject();
        object.links = {anyObject(), anyObject()};
    }
    return *levelcode::write(level);
}

/// A few edits, with the checksum mended so that the code gets past the checks.
inline std::string mutated(std::string_view code, Random& random) {
    static const std::u32string characters = toUtf32(std::string(levelcode::codeAlphabet) + "sssss99999/^?\u00E0");
    const auto below = [&](std::size_t size) { return random.range(0, static_cast<int>(size)); };

    std::u32string text = toUtf32(code.substr(0, code.size() - 4));
    // Makes one to five edits, and stops early if erasing has emptied the text, since there is no
    // position left to pick.
    for (int left = random.range(1, 6); left > 0 && !text.empty(); --left) {
        const int at = below(text.size());
        const char32_t character = characters[below(characters.size())];
        switch (random.range(0, 16)) {
        case 0:
            text.insert(at, 1, character);
            break;
        case 1:
            text.erase(at, random.range(1, 22));
            break;
        case 2:
            text.insert(at, text.substr(below(text.size()), random.range(1, 43)));
            break;
        // Thirteen of the sixteen draws replace a single character, which keeps the length and so
        // the position of what follows.
        default:
            text[at] = character;
        }
    }
    return *levelcode::withChecksum(toUtf8(text));
}

} // namespace pinvale::samples
