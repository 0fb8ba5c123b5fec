#pragma once

#include <gmock/gmock.h>

#include "backend/BackEndManager.h"
#include "backend/UGCManager.h"
#include "backend/loginManager.h"
#include "platform/storage/DataFolder.h"
#include "play/levelProgressManager.h"
#include "shell/UIManager.h"
#include "support/GameTest.h"

namespace pinvale::BackEnd {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

/// The game on its start screen with a new account, and a view of what the service holds.
class OnlineGame : public test::GameTest {
protected:
    using Calls = std::vector<const char*>;

    void SetUp() override { restart(); }

    static BackEndManager& backend() { return *BackEndManager::instance; }
    static void fail(const online::Error& error) { ADD_FAILURE() << error.report; }

    /// Runs until every chain of requests has ended.
    void settle() { wait(1); }

    /// Runs the game anew, past its loading sequence, with the given calls failing throughout.
    void restart(const Calls& failing = {}) {
        boot([&] {
            for (const char* call : failing) onlineService().injectFault(call, {});
        });
        wait(3);
    }

    void restartWithOnlyTheDeviceId(const Calls& failing = {}) {
        const auto account = dataFolder().account().path();
        quit();
        for (const auto& file : std::filesystem::directory_iterator(account)) {
            if (file.path().filename() != "device-id") std::filesystem::remove(file);
        }
        restart(failing);
    }

    void restartAsAnotherPlayer() {
        std::filesystem::remove(dataFolder().account().pathOf("device-id"));
        restartWithOnlyTheDeviceId();
    }

    /// Types into the open nickname panel and confirms.
    void enterName(const std::string& name) {
        tap("nicknameInput");
        pressKey(Key::SelectAll);
        type(name);
        tap("confirmNickname");
        settle();
    }

    void setName(const std::string& name) {
        loginManager::instance->confirm(name);
        settle();
    }

    /// "101" leaves the first and third built-in level solved.
    static void solveBuiltIn(std::string_view levels) {
        levelProgressManager::Instance->setTotalLevelProgressFromString(levels);
    }

    /// Gives the item id.
    std::string publish(const std::string& code) {
        return answerOf<online::Item>(
                   [&](auto keep) { UGCManager::Instance->CreateDraftItem(code, true, keep, fail, "", "", ""); })
            .id;
    }

    std::string storedData(const std::string& key) {
        return answerOf<online::DataMap>(
                   [](auto keep) { backend().GetUserData(backend().playerAccountID, keep, fail); })[key]
            .value;
    }

    /// Empty when there is no such file.
    std::string storedFile(const std::string& name) {
        return answerOf<std::string>([&](auto keep) { backend().files.LoadFile(name, keep, {}); });
    }

    int balance(const std::string& currency) {
        return answerOf<online::Inventory>([](auto keep) { onlineService().getInventory(keep, fail); }).at(currency);
    }

private:
    template <class Answer>
    Answer answerOf(const std::function<void(online::OnSuccess<Answer>)>& ask) {
        Answer answer;
        settle();
        ask([&](const Answer& given) { answer = given; });
        settle();
        return answer;
    }
};

} // namespace pinvale::BackEnd
