// Level codes come from strangers: in feeds, in shared links and on the clipboard. Whatever the bytes, reading,
// checking, unpacking and building them must neither crash nor read out of bounds, and a code that reads must write
// back to a code that reads the same.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "drive/Game.h"
#include "drive/Playing.h"
#include "levelcode/LevelBuilder.h"
#include "levelcode/levelCreator.h"
#include "levelformat/LevelCode.h"
#include "platform/core/Log.h"
#include "platform/storage/TempFolder.h"
#include "play/Movement2.h"
#include "shell/GameModeChanger.h"

namespace {

using namespace pinvale;

void require(bool holds) {
    if (!holds) std::abort();
}

/// One game for the whole run: building levels needs its scene and templates. It is never destroyed, since the
/// engine's tables, made after it, go first at exit.
drive::Driver& game() {
    static const TempFolder folder;
    static drive::Driver& driver = *new drive::Driver(drive::gameOptions(folder.path()));
    [[maybe_unused]] static const bool booted = [] {
        logging::setThreshold(logging::Level::Warning);
        drive::bootToStartScreen(driver);
        return true;
    }();
    return driver;
}

void readAndWriteBack(std::string_view code) {
    const auto level = levelcode::parse(code);
    if (!level) return;
    const auto written = levelcode::write(*level);
    if (!written) return;
    const auto again = levelcode::parse(*written);
    require(static_cast<bool>(again));
    const auto rewritten = levelcode::write(*again);
    require(rewritten && *rewritten == *written);
    require(static_cast<bool>(levelcode::encode(*level)));
}

void check(std::string_view code) {
    levelcode::isValid(code);
    levelcode::versionOf(code);
    levelcode::hasValidChecksum(code);
    levelcode::readSide(code);
    levelcode::isPlayForm(code);
    if (const auto unpacked = levelcode::DecompressText(code)) readAndWriteBack(*unpacked);
    if (const auto raw = levelcode::rawForm(code)) readAndWriteBack(*raw);
    readAndWriteBack(code);
}

/// As a feed does, a miniature and then the level in play, which runs for two frames; and as the editor builds it.
void build(std::string_view code) {
    levelCreator& creator = *levelCreator::instance;
    if (!creator.isCodeValid(code)) return;
    creator.readCodeJustSprites(code, *creator.userLevels[0]);
    Movement2::instance->StartPanel->hide();
    GameModeChanger::instance->ChangeGameMode(GameModeChanger::levelMode);
    creator.readCode(code);
    game().frames(2);
    const auto raw = levelcode::rawForm(code);
    if (!raw) return;
    if (const auto level = levelcode::parse(*raw)) {
        buildLevel(*level, creator.realFrame(), creator.prefabs, BuildTarget::Editor);
        game().frames(1);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view code(reinterpret_cast<const char*>(data), size);
    check(code);
    game();
    build(code);
    return 0;
}
