#pragma once

#include <gmock/gmock.h>

#include "backend/SolvedLevelsManager.h"
#include "backend/UGCManager.h"
#include "economy/CurrencyManager.h"
#include "play/MovementScript.h"
#include "shell/UIManager.h"
#include "support/PlayTest.h"
#include "userlevels/CollectionProgress.h"
#include "userlevels/SwipePageCollections.h"
#include "userlevels/collectionsManager.h"

namespace pinvale::test {

/// The game with collections of a test's own, in which every level is solved by the same shot.
class CollectionGame : public PlayTest {
protected:
    static constexpr int prize = 20;

    struct Plan {
        std::string name;
        int levels;
        double index = 0; ///< Of an online collection.
    };

    static SwipePageCollections& page() { return *SwipePageCollections::Instance; }
    static int coins() { return CurrencyManager::Instance->coins; }
    static std::string easyCode() { return *levelcode::encode({.bounces = 1, .exit = {ExitSide::Right, 2}}); }
    static auto recordOf(const std::string& itemID) { return BackEnd::SolvedLevelsManager::instance->GetSFD(itemID); }

    /// Boots the game with these as its whole chain, and without multiply offers. The ids of "A" are "A1", "A2", ...
    void bootWith(const std::vector<Plan>& plans, int style = GameSettings::CurrentCollection) {
        boot();
        settle(style);
        sequence().levelCollections.clear();
        double number = 1;
        for (const Plan& plan : plans) {
            const auto collection = sequence().levelCollections.emplace_back(std::make_shared<LevelCollection>());
            collection->name = plan.name;
            collection->startIndex = number;
            collection->thumbnailCode = easyCode();
            for (int level = 1; level <= plan.levels; ++level) {
                collection->levels.push_back(makeLevel(plan.name + std::to_string(level), number++));
            }
        }
        sequence().currentCollectionIndex = 0;
        sequence().ChangeCollection(0, true);
    }

    /// Boots the game as a curator, with these in the catalog. The levels of index 1001 are numbered from 100100.
    void bootWithOnline(const std::vector<Plan>& plans, int style = GameSettings::CurrentCollection) {
        bootAsCurator();
        BackEnd::UGCManager& catalog = *BackEnd::UGCManager::Instance;
        for (const Plan& plan : plans) {
            const double first = plan.index * 100;
            catalog.CreateCollection(true, {}, fail, plan.name, levelCodeVersion, first, first + 50, plan.index);
            for (int level = 0; level < plan.levels; ++level) {
                const std::string id = plan.name + std::to_string(level + 1);
                catalog.CreateDraftCollectionLevel(*makeLevel(id, 0), {}, fail, first + level, 0, plan.index, id, prize,
                                                   "");
            }
        }
        wait(1);
        boot();
        settle(style);
    }

    /// Returns once the solve has been handed over.
    void solveLevel() {
        shoot(135);
        ASSERT_EQ(outcome(), Outcome::Solved);
        frames(2);
    }

    void awaitLevel(int number) {
        until([&] { return page().GetCurrentLevelIndex() == number; });
        frames();
    }

    /// +1 brings the next level.
    void swipe(int direction) {
        drag({30, 480}, {30, 480 - 260.0f * static_cast<float>(direction)});
        wait(0.5f);
    }

    /// Waits for the message box, closes it and tells what it said.
    std::string takeMessage() {
        until([] { return UIManager::instance->messageObject->isActive(); });
        return PlayTest::takeMessage();
    }

    static void fail(const online::Error& error) { ADD_FAILURE() << error.report; }

private:
    void settle(int style) {
        wait(3);
        GameSettings::Instance->selectionStyle = style;
        GameSettings::Instance->multiplyFrequency = MovementScript::instance->multiplySettings.rate = 0;
    }

    static std::shared_ptr<BackEnd::UGCLevel> makeLevel(const std::string& id, double number) {
        const auto level = std::make_shared<BackEnd::UGCLevel>();
        level->itemID = level->displayProperty.levelObjects = id;
        level->code = easyCode();
        level->displayProperty.category = number;
        level->displayProperty.prize = prize;
        return level;
    }
};

} // namespace pinvale::test
