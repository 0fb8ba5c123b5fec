#pragma once

#include "drive/Game.h"
#include "platform/core/Log.h"
#include "support/TempFolder.h"

namespace pinvale {

/// The whole game on a new data folder, with the list of the player's levels open.
struct BenchGame {
    test::TempFolder folder;
    drive::Driver driver{drive::gameOptions(folder.path())};

    BenchGame() {
        constexpr float longestLoading = 30;
        logging::setThreshold(logging::Level::Warning);
        driver.launch();
        for (const char* control : {"agree", "closeWheel", "editor", "createLevels"})
            driver.tapWhenShown(control, longestLoading);
    }
};

} // namespace pinvale
