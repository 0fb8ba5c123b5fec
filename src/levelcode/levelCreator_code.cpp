/*
 * Writes the edited level out as a code and checks codes. describeLevel gathers the creator's
 * fields, the frame and the active objects into a description, which writeCode encodes and keeps
 * in `code`. The checks share `currentLevelVersion`, and each overwrites it with the version of
 * the code it looked at.
 */
#include "levelcode/levelCreator.h"

#include "editor/placableObject.h"
#include "levelformat/LevelCode.h"
#include "shell/UIManager.h"

namespace pinvale {

bool levelCreator::writeCode() {
    const auto written = levelcode::encode(describeLevel());
    if (written) {
        code = *written;
        currentLevelVersion = version;
        return true;
    }
    // The last code is kept when encoding fails, and goes into its play form only if its checksum
    // holds.
    if (isCodeValid()) code = levelcode::playForm(code);
    UIManager::instance->showMessage(fmt::format("This change can't be saved: {}", written.failure().message),
                                     ErrorMessage, true);
    return false;
}

LevelDescription levelCreator::describeLevel() {
    LevelDescription level{.bounces = requestedBounces,
                           .exit = describeExit(),
                           .ballHolder = {ballHolder->localPosition(), ballHolder->localScale().x},
                           .customExitSide = customExitSide,
                           .zoomIndex = zoomIndex,
                           .stepsRead = stepsRead};
    // Points that make no segment would be read as a frame without walls.
    if (!prefabWalls.empty()) level.frame = outlinePositions();

    // All are numbered before any is described, as links lead forward too.
    const Refs<placableObject> objects = existing(placables);
    // IDs have no gaps, so each equals the object's index in `level.objects`: active, inactive,
    // active become 0, notWritten, 1.
    int nextId = 0;
    for (const Ref<placableObject>& placable : objects) {
        placable->ID = placable->isActive() ? nextId++ : placableObject::notWritten;
    }
    for (const Ref<placableObject>& placable : objects) {
        if (placable->ID != placableObject::notWritten) level.objects.push_back(placable->writeCode());
    }
    return level;
}

bool levelCreator::isCodeValid(std::string_view codeSample) {
    const auto raw = levelcode::rawForm(codeSample);
    // -1 marks a code without a raw form. The chain below then stops before `*raw` is read.
    currentLevelVersion = raw ? levelcode::versionOf(*raw) : -1;
    return raw && currentLevelVersion <= version && levelcode::hasValidChecksum(*raw);
}

bool levelCreator::isCodeValid() {
    currentLevelVersion = levelcode::versionOf(code);
    return levelcode::hasValidChecksum(code);
}

// Tests only that a version of 0 or more is found; `version` plays no part.
bool levelCreator::isCodeNewVersion(std::string_view codeSample) {
    currentLevelVersion = levelcode::versionOf(codeSample);
    return currentLevelVersion >= 0;
}

} // namespace pinvale
