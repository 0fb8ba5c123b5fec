/*
 * Checks the client's side of a call, from callbacks and injected faults to requests that outlive
 * their client, and then the embedded service on its own database file. A request and its callback
 * are separate steps: the answer is waited for first, and the callback runs in a later delivery.
 * The embedded tests open their databases themselves, because they need to control or read the
 * file behind the service.
 */
#include <fstream>

#include "platform/storage/Files.h"
#include "service/Service.h"
#include "service/ServiceFixture.h"
#include "service/wire/Records.h"

namespace pinvale::test {
using enum ErrorCode;

PINVALE_CONTRACT_SUITE(Client);

TEST_P(Client, CallbacksRunOnlyInALaterDelivery) {
    const Device ann = player("Ann");
    std::string events;
    // The throwing callback goes first to show that its exception reaches the handler given to
    // deliverAnswers and does not stop the callbacks queued behind it.
    ann.api->getTime([](TimePoint) { throw std::runtime_error("oops"); }, {});
    ann.api->getTime(
        [&](TimePoint) {
            events += " outer";
            ann.api->getTime([&](TimePoint) { events += " inner"; }, {});
            // The inner answer has arrived once this returns, but its callback must still wait for
            // the next delivery, so a delivery does not grow while it runs.
            ann.api->waitUntilIdle();
        },
        {});
    ann.api->waitUntilIdle();
    EXPECT_EQ(events, "");
    ann.api->deliverAnswers([&](std::string_view, const std::exception& failure) { events += failure.what(); });
    EXPECT_EQ(events, "oops outer");
    ann.api->deliverAnswers();
    EXPECT_EQ(events, "oops outer inner");
}

TEST_P(Client, RequestsOutliveTheirCallbacksAndTheClient) {
    Device ann = player("Ann");
    // Dropping the callback does not take back the request: this coin counts, and so do the five
    // below whose client is destroyed at once, which makes 6.
    ann.api->addCurrency(coins(1), [](int) { ADD_FAILURE(); }, {});
    ann.api->dropPendingCallbacks();
    ann.settle();
    for (int i = 0; i < 5; ++i) ann.api->addCurrency(coins(1), {}, {});
    ann.api.reset();
    EXPECT_EQ(player("Ann").coins(), 6);
}

TEST_P(Client, FaultsStrikeTheChosenCalls) {
    const Device ann = player("Ann");
    EXPECT_THROW(ann.api->injectFault("typo", {}), std::invalid_argument);
    ann.api->injectFault("addCurrency", {Fault::Kind::Fail, 1, LimitReached});
    EXPECT_EQ(ann.refusal(&Api::addCurrency, coins(5)), LimitReached);
    // The fault was set for one call, so this one succeeds. The balance of 1 shows that the failed
    // call booked none of its 5 coins, although callCount includes it.
    EXPECT_EQ(ann.call(&Api::addCurrency, coins(1)), 1);
    EXPECT_EQ(ann.api->callCount("addCurrency"), 2);

    ann.api->injectFault("getTime", {.kind = Fault::Kind::Delay, .frames = 2});
    bool answered = false;
    ann.api->getTime([&](TimePoint) { answered = true; }, {});
    for (const bool expected : {false, false, true}) {
        ann.settle();
        EXPECT_EQ(answered, expected);
    }

    const auto failures = [&] {
        // Clearing first starts the sequence anew, so the same arguments must give the same
        // pattern of failures.
        ann.api->clearFaults();
        ann.api->failShare(0.5, 7);
        std::string pattern;
        for (int i = 0; i < 40; ++i) pattern += ann.refusal(&Api::getTime) ? 'x' : '.';
        return pattern;
    };
    const std::string pattern = failures();
    EXPECT_NEAR(std::ranges::count(pattern, 'x'), 20, 10);
    EXPECT_EQ(failures(), pattern);
}

struct Embedded : testing::Test {
    TempFolder folder;
    ManualClock clock{makeDate(2026, 3, 10)};
};

TEST_F(Embedded, AnswersDependOnlyOnTheCallsAndTheirTimes) {
    // Apart from the ids, which are random so that nobody can guess one.
    const auto withoutIds = [](Item item) {
        item.id = item.creatorEntityId = item.displayProperties.creatorAccountID = "";
        return service::wire::encode(item);
    };
    const auto run = [&](const char* name) {
        ManualClock ownClock(clock.now());
        const Device ann = signedIn(service::connectEmbedded(folder / name, ownClock), name);
        std::string answer;
        ann.api->createItem(ann.level("a"), [&](const Item& item) { answer = withoutIds(item); }, {});
        // The clock moves after the request is sent but before its answer is collected, by 97
        // seconds for "a" and 98 for "b". Equal answers therefore mean that the time of the call
        // counts, not the time of handling.
        ownClock.advance(name[0] * 1s);
        ann.settle();
        return answer;
    };
    EXPECT_THAT(run("a"), testing::AllOf(HasSubstr("creationDate"), run("b")));
}

TEST_F(Embedded, ADamagedDatabaseIsSetAside) {
    const std::string rubbish(5000, 'x');
    // The temporary stream closes at the end of this statement, so the bytes are on file before
    // the service opens it.
    std::ofstream(folder / "db") << rubbish;
    EXPECT_EQ(signedIn(service::connectEmbedded(folder / "db", clock), "phone").coins(), 0);
    EXPECT_EQ(*readFile(folder / "db.damaged"), rubbish);
}

TEST_F(Embedded, MalformedRequestsAreRefusedAndSecretsAreNotStored) {
    const std::string deviceId = "a-very-secret-device";
    std::string token;
    {
        service::Service service(folder / "db", assetPath("service"), clock.now());
        const auto send = [&](const char* call, const std::string& json) {
            return service.handle({call, token, json, clock.now()});
        };
        const auto reply = send("signIn", R"({"titleId":"ABCDE","createAccount":true,"deviceId":")" + deviceId + "\"}");
        token = service::wire::decode<service::Session>(reply.answer).token;

        // The large amounts would look valid after a careless conversion: 4294967301 is 2^32 + 5
        // and would shrink to 5 in 32 bits, and 18446744073709551615 would turn into -1. The
        // balance of 0 afterwards shows that nothing was booked.
        const std::string malformed[] = {
            "",
            "{",
            "[]",
            "{}",
            std::string(100'000, '[') + std::string(100'000, ']'),
            R"({"change":{"currency":"CN","amount":"5"}})",
            R"({"change":{"currency":"CN","amount":1.5}})",
            R"({"change":{"currency":"CN","amount":4294967301}})",
            R"({"change":{"currency":"CN","amount":18446744073709551615}})",
        };
        for (const std::string& json : malformed) {
            EXPECT_EQ(send("addCurrency", json).error.value().code, Invalid) << json.substr(0, 80);
        }
        EXPECT_THAT(send("getInventory", "{}").answer, HasSubstr(R"("CN":0)"));
    }
    const std::string stored = *readFile(folder / "db");
    // Finding a known word first proves that the file holds readable text, without which the two
    // searches below would prove little.
    EXPECT_NE(stored.find("serviceActive"), std::string::npos);
    EXPECT_EQ(stored.find(deviceId), std::string::npos);
    EXPECT_EQ(stored.find(token), std::string::npos);
}

} // namespace pinvale::test
