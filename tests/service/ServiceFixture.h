#pragma once

#include <gmock/gmock.h>

#include "platform/core/Dates.h"
#include "service/Admin.h"
#include "service/Connect.h"
#include "service/Server.h"
#include "support/TempFolder.h"

namespace pinvale::test {

using namespace online;
using namespace std::chrono_literals;
using Api = OnlineService;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

inline constexpr const char* titleId = "A1B2C";
inline constexpr std::nullopt_t current = std::nullopt;

/// What a call's success callback is given; a call that gives nothing answers `true`.
template <class Callback>
struct AnswerOf {
    using Type = bool;
    static Type from() { return true; }
};
template <class T>
struct AnswerOf<std::function<void(const T&)>> {
    using Type = T;
    static Type from(const T& answer) { return answer; }
};

/// A client whose calls wait for their outcome.
struct Device {
    std::unique_ptr<Api> api;
    std::string id;
    EntityKey entity;

    template <class... Parameters, class... Args>
    auto attempt(void (Api::*method)(Parameters...), const Args&... args) const {
        using Answer = AnswerOf<std::tuple_element_t<sizeof...(Args), std::tuple<Parameters...>>>;
        std::pair<std::optional<typename Answer::Type>, std::optional<Error>> outcome;
        (*api.*method)(
            args..., [&](const auto&... answer) { outcome.first = Answer::from(answer...); },
            [&](const Error& error) { outcome.second = error; });
        settle();
        return outcome;
    }

    /// The answer; an error throws.
    auto call(auto method, const auto&... args) const {
        auto [answer, error] = attempt(method, args...);
        if (error) throw std::runtime_error(error->report);
        return std::move(answer.value());
    }

    /// The error's code; nothing when the call succeeds.
    std::optional<ErrorCode> refusal(auto method, const auto&... args) const {
        const auto error = attempt(method, args...).second;
        return error ? std::optional(error->code) : std::nullopt;
    }

    void settle() const;
    void signIn(const std::string& deviceId);
    int coins() const;
    NewItem level(const std::string& code) const;
    Item publish(const NewItem& item) const;
    void storeFile(const std::string& name, const std::string& content) const;
};

Device signedIn(std::unique_ptr<Api> api, const std::string& deviceId);
CurrencyChange coins(int amount, const std::string& requestId = "");
NewItem itemOfKind(const std::string& contentType, const std::string& code);

enum class Transport { Embedded, Http };

/// A fresh service with the shipped settings and a tiny catalog. Each test runs over both transports.
class ServiceFixture : public testing::TestWithParam<Transport> {
protected:
    ServiceFixture();

    std::unique_ptr<Api> connect();
    /// Signs in the device of this name, and takes the name for the player.
    Device player(const std::string& name);
    Device curator();

    TempFolder folder;
    std::filesystem::path database = folder / "service.db";
    ManualClock clock{makeDate(2026, 3, 10) + 12h};
    std::unique_ptr<service::Server> server;
    std::optional<service::Admin> admin;
};

#define PINVALE_CONTRACT_SUITE(Suite)                                                               \
    using Suite = ServiceFixture;                                                                   \
    INSTANTIATE_TEST_SUITE_P(Service, Suite, testing::Values(Transport::Embedded, Transport::Http), \
                             [](const auto& run) { return run.param == Transport::Http ? "Http" : "Embedded"; })

} // namespace pinvale::test
