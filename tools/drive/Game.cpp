/*
 * Gathers the game's scenes, a connection with default settings and a background color into driver
 * options, and plugs in `solveLevelInPlay` as the solver.
 */
#include "drive/Game.h"

#include "content/GameScene.h"
#include "content/kit/Theme.h"
#include "service/Connect.h"

namespace pinvale::drive {

DriverOptions gameOptions(const std::filesystem::path& dataFolder) {
    return {
        .engine = {.dataFolder = dataFolder, .scenes = content::gameScenes(), .connect = service::connectTrusting({})},
        .display = {.background = content::theme::nightBottom},
        .solve = solveLevelInPlay,
    };
}

} // namespace pinvale::drive
