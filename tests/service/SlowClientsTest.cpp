#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <csignal>

#include "service/ServiceFixture.h"
#include "service/wire/Message.h"
#include "support/LogCapture.h"

namespace pinvale::test {
namespace {

namespace wire = service::wire;
using Clock = std::chrono::steady_clock;

/// A connection that sends what it is told, when it is told.
class RawConnection {
public:
    /// From `source`, one of the many loopback addresses, to the server's port.
    RawConnection(const std::string& source, int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
        inet_pton(AF_INET, source.c_str(), &address.sin_addr);
        if (bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) throw std::runtime_error("bind");
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        if (connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            throw std::runtime_error("connect");
        }
    }
    RawConnection(const RawConnection&) = delete;
    ~RawConnection() { close(socket_); }

    void send(std::string_view bytes) const { ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /// Reads what has arrived, without waiting; returns how many bytes that was.
    std::size_t drain() const {
        std::size_t total = 0;
        char bytes[4096];
        for (ssize_t read = 0; (read = recv(socket_, bytes, sizeof bytes, MSG_DONTWAIT)) > 0;) total += read;
        return total;
    }

    /// Whether the server hangs up within `wait`, and has not answered before.
    bool isHungUpWithin(std::chrono::milliseconds wait) const {
        pollfd watched{socket_, POLLIN, 0};
        if (poll(&watched, 1, static_cast<int>(wait.count())) != 1) return false;
        char byte = 0;
        return recv(socket_, &byte, 1, MSG_DONTWAIT) <= 0;
    }

private:
    int socket_;
};

int portOf(const std::string& url) {
    return std::stoi(url.substr(url.rfind(':') + 1));
}

std::string loopback(int number) {
    return fmt::format("127.0.0.{}", number);
}

constexpr std::string_view requestLine = "POST /api/getTime HTTP/1.1\r\n";

/// How long a health check takes, or a minute when it fails.
std::chrono::milliseconds healthCheck(const std::string& url) {
    httplib::Client client(url);
    client.set_connection_timeout(5s);
    client.set_read_timeout(5s);
    const auto start = Clock::now();
    const auto result = client.Get(wire::http::healthPath);
    if (!result || result->status != wire::http::ok) return 1min;
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

/// How soon a health check must answer while the slow connections are open. A stalled server would not answer before
/// the client's read timeout; the sanitizers' checks slow every request of a loaded machine well past the plain limit.
#ifdef __SANITIZE_ADDRESS__
constexpr auto answerWithin = 4s;
#else
constexpr auto answerWithin = 1s;
#endif

/// How long a newcomer's sign-in takes, or a minute when it fails.
std::chrono::milliseconds signIn(const std::string& url, int newcomer) {
    httplib::Client client(url);
    client.set_connection_timeout(5s);
    client.set_read_timeout(5s);
    const std::string body =
        fmt::format(R"({{"titleId":"A1B2C","deviceId":"newcomer-{}","createAccount":true}})", newcomer);
    const auto start = Clock::now();
    const auto result = client.Post(std::string(wire::http::callPath) + "signIn", body, wire::http::contentType);
    if (!result || result->status != wire::http::ok) return 1min;
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

TEST(SlowClients, ConnectionsKeptBusyOrDrippingABodyLockNobodyOut) {
    std::signal(SIGPIPE, SIG_IGN);
    constexpr int each = 128;
    // Past the deadline of a request's head, at which a server of a thread per connection cut everybody else off.
    constexpr auto lasting = 14s;
    const TempFolder folder;
    const SystemClock clock;
    const service::Server server({.database = folder / "service.db"}, clock);
    const int port = portOf(server.url());
    const std::string ping =
        fmt::format("{}Host: x\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n{{}}", requestLine);

    std::vector<std::unique_ptr<RawConnection>> pinging, dripping;
    std::vector<std::size_t> answered(each);
    for (int i = 0; i < each; ++i) {
        pinging.push_back(std::make_unique<RawConnection>(loopback(2 + i % 2), port));
        dripping.push_back(std::make_unique<RawConnection>(loopback(4 + i % 2), port));
        dripping.back()->send(
            fmt::format("{}Host: x\r\nContent-Type: application/json\r\nContent-Length: 100\r\n\r\n", requestLine));
    }
    const auto start = Clock::now();
    auto nextPing = start, nextDrip = start;
    for (int newcomer = 0; Clock::now() - start < lasting; ++newcomer) {
        if (Clock::now() >= nextPing) {
            for (int i = 0; i < each; ++i) {
                answered[i] += pinging[i]->drain();
                pinging[i]->send(ping);
            }
            nextPing += 1s;
        }
        if (Clock::now() >= nextDrip) {
            for (const auto& connection : dripping) connection->send(" ");
            nextDrip += 4s;
        }
        const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - start);
        EXPECT_LT(signIn(server.url(), newcomer), answerWithin) << "after " << elapsed.count() << " s";
        std::this_thread::sleep_for(200ms);
    }
    for (int i = 0; i < each; ++i) EXPECT_GT(answered[i], 0u) << "pinging connection " << i;
    for (const auto& connection : dripping) EXPECT_FALSE(connection->isHungUpWithin(0ms));
}

TEST(SlowClients, FiveHundredTricklingHeadsLeaveTheServerFreeToAnswer) {
    std::signal(SIGPIPE, SIG_IGN);
    constexpr int addresses = 10;
    constexpr int perAddress = 50;
    constexpr int rounds = 4;
    const TempFolder folder;
    const SystemClock clock;
    const service::Server server(
        {.database = folder / "service.db", .connections = {.headDeadline = 60s, .perAddress = perAddress}}, clock);
    const int port = portOf(server.url());

    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int i = 0; i < addresses * perAddress; ++i) {
        slow.push_back(std::make_unique<RawConnection>(loopback(2 + i % addresses), port));
        slow.back()->send(requestLine);
    }
    for (int round = 0; round < rounds; ++round) {
        for (const auto& connection : slow) connection->send(fmt::format("X-Line-{}: slow\r\n", round));
        EXPECT_LT(healthCheck(server.url()), answerWithin) << "round " << round;
        std::this_thread::sleep_for(250ms);
    }

    const RawConnection oneTooMany(loopback(2), port);
    EXPECT_TRUE(oneTooMany.isHungUpWithin(2s));
    const RawConnection fromElsewhere(loopback(2 + addresses), port);
    EXPECT_FALSE(fromElsewhere.isHungUpWithin(300ms));
}

/// New connections take the socket numbers of those that the server has just closed.
TEST(SlowClients, EveryNewConnectionIsServedWhileOthersAreClosed) {
    constexpr int kept = 50;
    constexpr auto lasting = 4s;
    const TempFolder folder;
    const SystemClock clock;
    const service::Server server({.database = folder / "service.db"}, clock);

    std::vector<std::unique_ptr<httplib::Client>> idle;
    for (int i = 0; i < kept; ++i) {
        idle.push_back(std::make_unique<httplib::Client>(server.url()));
        idle.back()->set_keep_alive(true);
        ASSERT_TRUE(idle.back()->Get(wire::http::healthPath));
    }
    int served = 0;
    for (const auto start = Clock::now(); Clock::now() - start < lasting; ++served) {
        ASSERT_LT(healthCheck(server.url()), 3s) << "after " << served;
    }
}

/// Whether a health check sent over `connection` is answered within a few seconds.
bool isAnswered(const RawConnection& connection) {
    connection.send("GET /health HTTP/1.1\r\nHost: x\r\n\r\n");
    for (const auto end = Clock::now() + 3s; Clock::now() < end; std::this_thread::sleep_for(5ms)) {
        if (connection.drain() > 0) return true;
    }
    return false;
}

/// The loops count an address's connections together: one past its share is cut off within a moment, unanswered,
/// unless a place comes free meanwhile; the address's others, and other addresses, are served as before.
TEST(SlowClients, AConnectionPastItsAddressShareIsHungUpOnUnlessAPlaceComesFree) {
    std::signal(SIGPIPE, SIG_IGN);
    const TempFolder folder;
    const SystemClock clock;
    const service::Server server({.database = folder / "service.db", .connections = {.perAddress = 2}}, clock);
    const int port = portOf(server.url());
    std::vector<std::unique_ptr<RawConnection>> held;
    for (int i = 0; i < 2; ++i) {
        held.push_back(std::make_unique<RawConnection>(loopback(7), port));
        ASSERT_TRUE(isAnswered(*held.back())) << "connection " << i << " is within the share";
    }
    for (int attempt = 0; attempt < 3; ++attempt) {
        const RawConnection extra(loopback(7), port);
        EXPECT_TRUE(extra.isHungUpWithin(2s)) << "attempt " << attempt;
    }
    EXPECT_TRUE(isAnswered(*held.front()));
    EXPECT_TRUE(isAnswered(RawConnection(loopback(8), port))) << "another address has a share of its own";

    const RawConnection waiting(loopback(7), port);
    std::this_thread::sleep_for(30ms);
    held.back().reset();
    EXPECT_TRUE(isAnswered(waiting)) << "the place given back within the wait is taken";
}

TEST(SlowClients, AConnectionIsCutOffAtItsDeadline) {
    std::signal(SIGPIPE, SIG_IGN);
    constexpr auto head = 600ms;
    constexpr auto body = 1200ms;
    const TempFolder folder;
    const SystemClock clock;
    const service::Server server(
        {.database = folder / "service.db", .connections = {.headDeadline = head, .bodyDeadline = body}}, clock);
    const int port = portOf(server.url());
    const std::string fullHead =
        fmt::format("{}Host: x\r\nContent-Type: application/json\r\nContent-Length: 100\r\n\r\n", requestLine);

    struct Case {
        const char* what;
        std::string first; ///< Sent at once; then a byte every tenth of a second.
        std::chrono::milliseconds deadline;
    };
    for (const Case& slow : {Case{"silent", "", head}, Case{"a head a line at a time", std::string(requestLine), head},
                             Case{"a body a byte at a time", fullHead, body}}) {
        SCOPED_TRACE(slow.what);
        const RawConnection connection(loopback(1), port);
        connection.send(slow.first);
        const auto start = Clock::now();
        bool hungUp = false;
        while (!hungUp && Clock::now() - start < slow.deadline + 3s) {
            hungUp = connection.isHungUpWithin(100ms);
            if (!slow.first.empty()) connection.send(slow.first.ends_with("\r\n\r\n") ? " " : "X-A: b\r\n");
        }
        EXPECT_TRUE(hungUp);
        EXPECT_GE(Clock::now() - start, slow.deadline - 100ms);
    }
    EXPECT_LT(healthCheck(server.url()), 1s);
}

/// The system's clock, but one that can be held: whoever asks it the time then waits until it is let go, as a call
/// held up by the database would. Only the workers ask it, once for each call that they take.
class HeldClock final : public pinvale::Clock {
public:
    TimePoint now() const override {
        std::unique_lock lock(mutex_);
        ++waiting_;
        changed_.notify_all();
        changed_.wait(lock, [this] { return !held_; });
        --waiting_;
        return system_.now();
    }
    std::chrono::minutes utcOffset() const override { return system_.utcOffset(); }

    void hold(bool held) {
        const std::lock_guard lock(mutex_);
        held_ = held;
        changed_.notify_all();
    }

    /// Whether `count` callers are waiting within `wait`.
    bool waitFor(int count, std::chrono::milliseconds wait) const {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, wait, [&] { return waiting_ >= count; });
    }

private:
    SystemClock system_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    mutable int waiting_ = 0;
    bool held_ = false;
};

std::string call(const std::string& name, const std::string& token, const std::string& body) {
    return fmt::format("POST {}{} HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer {}\r\nContent-Length: {}\r\n\r\n{}",
                       wire::http::callPath, name, token, body.size(), body);
}

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t found = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
    return found;
}

/// Past its deadline a connection is hung up on, whether or not a worker has its call. One that a worker had taken is
/// applied and logged as any other; one still waiting for a worker is dropped and logged as such, and never applied.
TEST(SlowClients, ACallPastItsDeadlineIsAppliedOnlyIfAWorkerHadTakenIt) {
    std::signal(SIGPIPE, SIG_IGN);
    constexpr auto deadline = 500ms;
    constexpr int mostWorkers = 64;
    const LogCapture log;
    const TempFolder folder;
    HeldClock clock;
    const service::Server server({.database = folder / "service.db", .connections = {.bodyDeadline = deadline}}, clock);
    // Lets every worker go before the server waits for them, whatever fails.
    const std::unique_ptr<HeldClock, void (*)(HeldClock*)> letGo(&clock, [](HeldClock* held) { held->hold(false); });
    const int port = portOf(server.url());

    httplib::Client client(server.url());
    const auto signedIn =
        client.Post(std::string(wire::http::callPath) + "signIn",
                    R"({"titleId":"A1B2C","deviceId":"phone","createAccount":true})", wire::http::contentType);
    ASSERT_TRUE(signedIn && signedIn->status == wire::http::ok);
    const std::string tokenField = R"("token":")";
    const auto tokenAt = signedIn->body.find(tokenField) + tokenField.size();
    const std::string token = signedIn->body.substr(tokenAt, signedIn->body.find('"', tokenAt) - tokenAt);
    const auto coins = [&] {
        const auto inventory = client.Post(std::string(wire::http::callPath) + "getInventory",
                                           {{"Authorization", "Bearer " + token}}, "{}", wire::http::contentType);
        return inventory && inventory->status == wire::http::ok ? inventory->body : "no answer";
    };
    ASSERT_EQ(coins(), R"({"CN":0,"CR":0,"SF":0,"SS":0,"XP":0})");

    clock.hold(true);
    const RawConnection taken(loopback(1), port);
    taken.send(call("addCurrency", token, R"({"change":{"currency":"CN","amount":1}})"));
    ASSERT_TRUE(clock.waitFor(1, 5s));
    // Every other worker is kept busy, so the next call waits past its deadline.
    std::vector<std::unique_ptr<RawConnection>> busy;
    for (int i = 0; i < mostWorkers; ++i) {
        busy.push_back(std::make_unique<RawConnection>(loopback(2 + i % 2), port));
        busy.back()->send(call("getTime", token, "{}"));
    }
    clock.waitFor(mostWorkers, 1s); // Or as many as there are.
    const RawConnection waiting(loopback(1), port);
    waiting.send(call("addCurrency", token, R"({"change":{"currency":"CN","amount":10}})"));
    EXPECT_LT(healthCheck(server.url()), answerWithin) << "the event loop waits for no worker";
    EXPECT_TRUE(waiting.isHungUpWithin(deadline + 2s));
    EXPECT_TRUE(taken.isHungUpWithin(2s));

    clock.hold(false);
    for (const auto start = Clock::now(); Clock::now() - start < 5s && count(log.text(), "addCurrency") < 2;) {
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_EQ(coins(), R"({"CN":1,"CR":0,"SF":0,"SS":0,"XP":0})");
    EXPECT_EQ(count(log.text(), "127.0.0.1 addCurrency 200"), 1u) << log.text();
    EXPECT_EQ(count(log.text(), "127.0.0.1 addCurrency 503"), 1u) << log.text();
}

} // namespace
} // namespace pinvale::test
