#pragma once

#include <gmock/gmock.h>

#include "backend/BackEndManager.h"
#include "backend/loginManager.h"
#include "shell/UIManager.h"
#include "support/PlayTest.h"
#include "userlevels/swipePageLogic.h"

namespace pinvale::test {

/// Another player, who talks to the service without a game. A curator may publish anything, and any amount.
class Maker {
public:
    Maker(std::unique_ptr<online::OnlineService> client, const std::string& titleId, std::string nickname)
        : service(std::move(client)), name(std::move(nickname)) {
        service->signIn(
            titleId, "device-of-" + name + "-0123456789", true,
            [this](const online::SignIn& signIn) { id = signIn.playerId; }, fail);
        service->setDisplayName(name, {}, fail);
        finish();
    }

    /// Gives the item id.
    std::string publish(const std::string& title, const std::string& type, const std::string& payload,
                        online::DisplayProperty properties = {}) {
        properties.levelCode = payload;
        properties.creatorDisplayName = name;
        properties.creatorAccountID = id;
        std::string itemID;
        service->createItem(
            {.contentType = type,
             .title = {{online::neutralLanguage, title}},
             .description = {{online::neutralLanguage, payload}},
             .displayProperties = properties},
            [&](const online::Item& item) { itemID = item.id; }, fail);
        finish();
        return itemID;
    }

    void like(const std::string& itemID) {
        service->reviewItem(itemID, 1, "", {}, fail);
        finish();
    }

    void setData(const online::TextMap& data) {
        service->updatePlayerData(data, online::Permission::Public, {}, fail);
        finish();
    }

    /// The items of a content type, newest first.
    std::vector<online::Item> itemsOf(const std::string& type) {
        std::vector<online::Item> items;
        service->searchItems(
            {.filter = "ContentType eq '" + type + "'", .orderBy = "lastModifiedDate desc", .count = 200},
            [&](const online::SearchPage& page) { items = page.items; }, fail);
        finish();
        return items;
    }

    /// Takes out whatever levels the service starts with.
    void emptyTheFeed() {
        for (const char* type : {"PlayerGeneratedLevel", "PlayerGeneratedLevel2"}) {
            for (const online::Item& item : itemsOf(type)) service->deleteItem(item.id, {}, fail);
        }
        finish();
    }

    std::unique_ptr<online::OnlineService> service;
    std::string name;
    std::string id;

private:
    static void fail(const online::Error& error) { ADD_FAILURE() << error.report; }

    void finish() {
        service->waitUntilIdle();
        service->deliverAnswers();
    }
};

/// The game on its start screen, and "Maya", who makes the levels of its feed.
class FeedTest : public PlayTest {
protected:
    void SetUp() override {
        restart();
        maya.emplace(newMaker("Maya"));
        maya->emptyTheFeed();
    }

    void restart() {
        boot();
        wait(3);
    }

    Maker newMaker(const std::string& name) {
        Maker maker(service::connectEmbedded(database(), calendar()), BackEnd::BackEndManager::instance->titleId, name);
        admin().setCurator(maker.id);
        return maker;
    }

    static swipePageLogic& feed() { return *swipePageLogic::instance; }
    static userLevel& card() { return LevelSlots::at(LevelSlots::Current); }

    /// Levels are told apart by the bounces that they ask for. `solveLevel` solves the one that asks for one.
    static std::string codeOf(int bounces) {
        return *levelcode::encode({.bounces = bounces, .exit = {ExitSide::Right, 2}});
    }
    static int levelInView() { return card().userlevel->isLive() ? play().RequestedBounces : -1; }

    /// Each level is newer than the one before, and old enough to be listed.
    std::string publish(const std::string& code, double prize = 0, Maker* maker = nullptr) {
        const std::string itemID = (maker ? *maker : *maya)
                                       .publish("PlayerGeneratedLevel", "PlayerGeneratedLevel2", code,
                                                {.version = levelCodeVersion, .prize = prize});
        advanceClock(2);
        return itemID;
    }
    /// The feed then begins with level 1 and ends with level `count`.
    void publishLevels(int count) {
        for (int bounces = count; bounces > 0; --bounces) publish(codeOf(bounces));
    }

    void openFeed() {
        tap("userLevels");
        wait(0.3f);
    }
    /// Drags over a share of the screen's height, upwards when it is positive, and lets the slide end.
    void swipe(float share = 0.3f) {
        drag({330, 480}, {330, 480 - share * screenSize.y}, 0.05f);
        wait(0.35f);
    }
    void solveLevel() {
        shoot(135);
        ASSERT_EQ(outcome(), Outcome::Solved);
        frames(2);
    }
    /// Lets a profile load and glide to its first level.
    void settleOnProfile() { wait(2); }

    /// As GameTest's, once the answer that opens the box has had time to come.
    std::string takeMessage() {
        frames(8);
        return PlayTest::takeMessage();
    }

    void nameThePlayer(const std::string& name) {
        BackEnd::loginManager::instance->confirm(name);
        frames(4);
    }
    void enter(const std::string& field, const std::string& text) {
        tap(field);
        pressKey(Key::SelectAll);
        type(text);
    }
    static void failOnce(const char* call) { onlineService().injectFault(call, {.times = 1}); }

    std::optional<Maker> maya;
};

} // namespace pinvale::test
