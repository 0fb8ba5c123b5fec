#pragma once

#include <fmt/format.h>

#include "backend/loginManager.h"
#include "drive/Game.h"
#include "drive/Playing.h"
#include "economy/SpinningWheel.h"
#include "platform/core/Dates.h"
#include "platform/services/OnlineService.h"
#include "platform/storage/Preferences.h"
#include "service/Admin.h"
#include "service/Connect.h"
#include "service/store/Store.h"
#include "shell/GameStarter.h"
#include "shell/UIManager.h"
#include "support/EngineTest.h"

namespace pinvale::test {

/// The whole game on the embedded service, played through the Driver's calls (tap, drag, until, sees, shot, ...).
/// Nothing runs before boot() or launch(), so a test can first change `options`, the folder or the server's settings.
class GameTest : public DrivenTest {
protected:
    GameTest() { options = drive::gameOptions(folder.path()); }

    /// Starts the game, agrees to the terms if asked, and runs until the start screen shows. Called again, it
    /// restarts the game on the same folder. `prepare` runs before the game's scene is built: it may set prefs() or
    /// inject faults into onlineService().
    void boot(const Action& prepare = {}) { drive::bootToStartScreen(*this, prepare, wantsDailyWheel); }

    /// Unless this is set, boot() plays someone who has had today's spin, so that no wheel covers the start screen.
    bool wantsDailyWheel = false;

    /// The first object of that name or path in the scene, shown or not.
    static Ref<Object> find(std::string_view path) { return scene().root()->find(path); }

    /// The operator's tools on the embedded service's database.
    service::Admin admin() { return service::Admin(database(), calendar()); }
    std::filesystem::path database() const { return service::embeddedDatabase(options.engine.dataFolder); }

    /// The game reads the server's settings as it signs in.
    void setServerSetting(const std::string& key, const std::string& value) { admin().setSetting(key, value); }
    /// A value that admin() refuses, as a database from before its checks, or changed by hand, may hold.
    void storeUnreadableSetting(const std::string& key, const std::string& value) {
        admin(); // Makes the database, when there is none yet.
        service::Store(database()).run("INSERT OR REPLACE INTO settings VALUES (?, ?)", {key, value});
    }

    /// Of the player who is signed in. It runs a frame.
    std::string playerId() {
        const auto id = std::make_shared<std::string>();
        onlineService().getOwnAccount([id](const online::Account& account) { *id = account.playerId; }, {});
        until([&] { return !id->empty(); });
        return *id;
    }

    /// Closes the message box and tells what it said; empty when it was not open.
    std::string takeMessage() {
        if (!UIManager::instance->messageObject->isActive()) return "";
        const std::string message = UIManager::instance->messageText->text;
        UIManager::instance->closeMessage();
        frames();
        return message;
    }

    /// From the start screen, plays the first `count` built-in levels to their end.
    void solveFirstLevels(int count) {
        tapWhenShown("play");
        for (int level = 1; level <= count; ++level) {
            until(fmt::format("Level {}", level));
            wait(2);
            solve();
        }
    }

    /// Boots the game with its player a curator.
    void bootAsCurator() {
        boot();
        admin().setCurator(playerId());
        boot();
    }
};

} // namespace pinvale::test
