#pragma once

#include <gmock/gmock.h>

#include "backend/UGCManager.h"
#include "backend/loginManager.h"
#include "competitions/scoreField.h"
#include "economy/CurrencyManager.h"
#include "platform/storage/DataFolder.h"
#include "shell/UIManager.h"
#include "support/PlayTest.h"

namespace pinvale::test {

using testing::ElementsAre;
using testing::IsEmpty;

/// The game played by a curator named "Ada", who publishes the daily items that a test needs.
class CompetitionTest : public PlayTest {
protected:
    static constexpr double day = 24 * 3600;

    void SetUp() override {
        bootAsCurator();
        takeName("Ada");
    }

    static CurrencyManager& wallet() { return *CurrencyManager::Instance; }
    static void fail(const online::Error& error) { ADD_FAILURE() << error.report; }

    void takeName(const std::string& name) {
        wait(3);
        BackEnd::loginManager::instance->confirm(name);
        wait(1);
        takeMessage();
    }

    void restart() {
        boot();
        closeCongratulations();
    }

    /// The start screen greets a first star, a new rank and a new crown.
    void closeCongratulations() {
        for (const char* close : {"closeStars", "closeCrown", "useBackground"}) {
            wait(4);
            if (canTap(close)) tap(close);
        }
    }

    /// Writes statistics for a player of that name, and signs our own player in again.
    void addRival(const std::string& name, const std::map<std::string, int>& statistics) {
        auto& service = onlineService();
        const std::string title = "A1B2C";
        service.signIn(title, "device-of-the-rival-" + name, true, {}, fail);
        wait(0.1f);
        service.setDisplayName(name, {}, fail);
        for (const auto& [statistic, value] : statistics) service.updateStatistic(statistic, value, {}, {}, fail);
        wait(0.1f);
        BackEnd::loginManager::instance->Login({}, {}, {});
        wait(1);
    }

    /// A level that `solveLevel` solves; `variant` tells levels apart.
    static std::string levelCode(int variant = 0) {
        return *levelcode::encode(
            {.bounces = 1, .exit = {ExitSide::Right, 2}, .zoomIndex = defaultZoomIndex - variant});
    }

    void solveLevel() {
        shoot(135);
        ASSERT_EQ(outcome(), Outcome::Solved);
    }

    /// Publishes the newest item of its kind, and gives its id.
    std::string publish(const BackEnd::ItemKind& kind, const std::string& payload, online::DisplayProperty properties) {
        advanceClock(1);
        properties.levelCode = payload;
        std::string id;
        onlineService().createItem(
            {.contentType = kind.contentType,
             .title = {{online::neutralLanguage, kind.title}},
             .description = {{online::neutralLanguage, payload}},
             .displayProperties = properties},
            [&](const online::Item& item) { id = item.id; }, fail);
        wait(0.1f);
        return id;
    }

    /// Each row as "1 Ada 00m12s34ms 1K": its place, name, time or score, and any prize.
    static std::vector<std::string> rowsOf(Ref<Object> list) {
        std::vector<std::string> rows;
        for (const Ref<scoreField>& row : list->allBelow<scoreField>()) {
            if (!row->isLive()) continue;
            const Ref<Text> value = row->timeText->isActive() ? row->timeText : row->scoreText;
            rows.push_back(fmt::format("{} {} {}", row->rankText->text, row->usernameText->text, value->text));
            if (row->prizeText->isLive()) rows.back() += " " + row->prizeText->text;
        }
        return rows;
    }
};

} // namespace pinvale::test
