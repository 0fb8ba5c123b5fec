/*
 * Times the service from the inside out: calls handed straight to a Service, the feed over
 * loopback HTTP beside a bare select of the same rows, and 64 clients at once beside a bare
 * server. filledWith builds one filled database per size, which the call and feed benchmarks share
 * across runs. Search, Board and BoardAround go through repeatAs, which times only the handling
 * and returns the last answer for them to check. Set-up comes before the timing loops, and a wrong
 * answer or a failed request marks the run as an error.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <httplib.h>

#include "BareServer.h"
#include "platform/core/Dates.h"
#include "platform/core/Log.h"
#include "service/Server.h"
#include "service/Service.h"
#include "service/StartingData.h"
#include "service/rules/Accounts.h"
#include "service/rules/Items.h"
#include "service/rules/Statistics.h"
#include "service/wire/Calls.h"
#include "support/TempFolder.h"

namespace pinvale::service {
namespace {

const ManualClock benchClock(makeDate(2026, 3, 10));
constexpr int levelsPerCreator = 50;
constexpr int pageLength = 20;

// Pads the number with x on the right to 200 characters: 7 gives a 7 and 199 x's. The first x ends
// the digits, so no two levels share a code.
std::string codeOf(int level) {
    return fmt::format("{:x<200}", level);
}

/// A service with `size` levels, spread over a year, and as many players on one board, each with a value of their
/// own. A copy of its database is left for a server to serve.
struct Filled {
    // The database handle is a temporary that goes when the write ends; only then is the file
    // copied, and only after that does the service open it, so the service and the servers work on
    // files of their own. The size must be at least levelsPerCreator, or addLevel would divide by
    // zero.
    explicit Filled(int size) {
        const TimePoint now = benchClock.now();
        openDatabase(folder / "db", assetPath("service"), now)->write([&](Store& store) {
            for (int i = 0; i < size; ++i) {
                Context context{store, now};
                const Session session = accounts::signIn(context, "00000", std::to_string(i), true);
                token = session.token;
                // The update below is given no player, so the context must carry the caller by
                // then.
                context.caller = accounts::authenticate(context, token);
                // 7919 is prime and shares no factor with the sizes in use, so each value from 0
                // to size - 1 comes up once: for 1000 players 0, 919, 838 and so on. The product
                // fits an int: 99,999 * 7919 is about 792 million.
                const int value = i * 7919 % size;
                statistics::update(context, "Highscore", value, {});
                // Just one player has this value: 500 out of 0 to 999 for a size of 1000.
                if (value == size / 2) middleToken = token;
                addLevel(store, i, size);
            }
            // Spreads the ratings over 0 to 24 with many ties: serial 7 gives 217 % 97 = 23, and
            // 23 / 4 = 5 in whole numbers.
            store.run("UPDATE items SET ratings = serial * 31 % 97 / 4");
        });
        std::filesystem::copy_file(folder / "db", folder / "served");
        service.emplace(folder / "db", assetPath("service"), now);
    }

    // Deals the levels out in turn to size / 50 creators, 20 of them for 1000 levels, so each gets
    // 50. Level 0 is dated 365 days before the clock and the last one 365 / size days before it,
    // so higher numbers are newer and none reaches the clock's own time.
    static void addLevel(Store& store, int number, int size) {
        const online::NewItem level{
            .contentType = items::playerLevel,
            .title = {{online::neutralLanguage, items::playerLevelTitle}},
            .description = {{online::neutralLanguage, codeOf(number)}},
            .displayProperties = {.levelCode = codeOf(number),
                                  .creatorAccountID = std::to_string(number % (size / levelsPerCreator))},
        };
        items::insert(store, newId(), level, "maker", addDays(benchClock.now(), -365.0 * (size - number) / size));
    }

    test::TempFolder folder;
    std::optional<Service> service;
    std::string token;
    std::string middleToken; ///< Of the player halfway down the board.
};

// The benchmark library may call a function several times to settle its iteration count, and the
// map keeps the fill from being repeated. try_emplace builds a Filled in place and only for a new
// size, and map nodes do not move, so the reference stays good.
Filled& filledWith(int size) {
    static std::map<int, Filled> services;
    return services.try_emplace(size, size).first->second;
}

// The token argument picks which player of Filled makes the call. std::type_identity_t keeps the
// arguments out of deduction: Answer and Args come from the call alone, so a caller may pass {} or
// a string literal.
template <class Answer, class... Args>
Answer repeatAs(benchmark::State& state, std::string Filled::*token, const wire::Call<Answer(Args...)>& call,
                const std::type_identity_t<Args>&... args) {
    Filled& filled = filledWith(static_cast<int>(state.range()));
    // Encoded once, outside the loop, so that the client's share of the work is not timed.
    const wire::Request request{std::string(call.name), filled.*token, call.encodeArguments(args...), benchClock.now()};
    wire::Reply reply;
    for (auto _ : state) reply = filled.service->handle(request);
    return wire::decode<Answer>(reply.answer);
}

// Calls as the player who signed in last during the fill, since that is the token left in
// Filled::token.
template <class Answer, class... Args>
Answer repeat(benchmark::State& state, const wire::Call<Answer(Args...)>& call,
              const std::type_identity_t<Args>&... args) {
    return repeatAs(state, &Filled::token, call, args...);
}

// The date bound is the day of benchClock, and the levels are dated before it. Search appends its
// condition directly, so a condition that is not empty must begin with " and ".
const std::string feedFilter =
    "(ContentType eq 'PlayerGeneratedLevel' or ContentType eq 'PlayerGeneratedLevel2' and "
    "DisplayProperties/version le 3) and CreationDate lt 2026-03-10T00:00:00Z";
constexpr const char* byDate = "lastModifiedDate desc";

// The length check catches a filter that matches too little, which could otherwise pass for a fast
// search.
void Search(benchmark::State& state, const std::string& condition, const char* order, int expected) {
    const auto page =
        repeat(state, calls::searchItems, {items::playerLevelTitle, feedFilter + condition, order, pageLength});
    if (std::ssize(page.items) != expected) state.SkipWithError("wrong page length");
}

void Board(benchmark::State& state) {
    if (repeat(state, calls::getLeaderboard, "Highscore", 0, 10, {}).rows.size() != 10)
        state.SkipWithError("short board");
}

void BoardAround(benchmark::State& state) {
    constexpr int rows = 10;
    const auto board = repeatAs(state, &Filled::middleToken, calls::getLeaderboardAroundPlayer, "Highscore", rows, {});
    const int size = static_cast<int>(state.range());
    // The values are 0 to size - 1, so for a size of 1000 there are 999 - 500 = 499 players above
    // the middle one. Positions count from 0, so 499 is also that player's position, expected at
    // index 5 of the 10 rows.
    const int higherValues = size - 1 - size / 2;
    if (board.rows.size() != rows || board.rows[rows / 2].position != higherValues) state.SkipWithError("wrong board");
}

/// The newest page of the feed through the real server, and the same rows through a bare handler that does one
/// indexed select and sends the columns as they are.
class FeedServers {
public:
    explicit FeedServers(Filled& filled) : server_({filled.folder / "served"}, benchClock), token_(filled.token) {
        // The pattern takes a POST to any path, so both clients can send the very same request;
        // the handler ignores what is in it.
        bare_.Post(".*", [file = filled.folder / "served"](const httplib::Request&, httplib::Response& response) {
            // Opened on a worker thread's first request and kept for later ones. Each httplib
            // server has worker threads of its own, so a thread meets only one file here.
            thread_local Store store(file);
            std::string body;
            // INDEXED BY makes SQLite refuse the query if it cannot use that index, so a full scan
            // cannot slip into the measurement.
            auto row = store.query(fmt::format("SELECT {} FROM items INDEXED BY items_by_date WHERE title = ?"
                                               " AND created < ? ORDER BY created DESC LIMIT ?",
                                               items::columns),
                                   {items::playerLevelTitle, benchClock.now(), pageLength});
            for (; row; row.next()) {
                for (int column = 0; column < items::columnCount; ++column) body += row.text(column);
            }
            response.set_content(body, wire::http::contentType);
        });
        bare_.set_tcp_nodelay(true);
        // The port is known once bound, before the thread listens. The wait below keeps clients,
        // and stop in the destructor, from coming before the server runs. The thread holds this,
        // so the object must stay where it was built, as it does in the map in ServeFeed.
        barePort_ = bare_.bind_to_any_port("127.0.0.1");
        bareThread_ = std::thread([this] { bare_.listen_after_bind(); });
        while (!bare_.is_running()) std::this_thread::yield();
    }
    ~FeedServers() {
        // Makes listen_after_bind return. Without it join would wait on, and destroying a thread
        // that was not joined ends the process.
        bare_.stop();
        bareThread_.join();
    }

    httplib::Client feedClient() const { return client(server_.url()); }
    httplib::Client bareClient() const { return client(fmt::format("http://127.0.0.1:{}", barePort_)); }

private:
    // Builds both clients alike, with the token even for the bare handler, which does not read it,
    // so that their requests weigh the same.
    httplib::Client client(const std::string& url) const {
        httplib::Client client(url);
        client.set_keep_alive(true);
        client.set_tcp_nodelay(true);
        client.set_bearer_token_auth(token_);
        return client;
    }

    Server server_;
    std::string token_;
    httplib::Server bare_;
    int barePort_ = 0;
    std::thread bareThread_;
};

void ServeFeed(benchmark::State& state, bool bare) {
    logging::setThreshold(logging::Level::Warning);
    static std::map<int, FeedServers> running;
    const int size = static_cast<int>(state.range());
    const FeedServers& servers = running.try_emplace(size, filledWith(size)).first->second;
    // One connection serves the whole loop, so connecting again is not part of each request's
    // time.
    httplib::Client client = bare ? servers.bareClient() : servers.feedClient();
    const std::string path = fmt::format("{}{}", wire::http::callPath, calls::searchItems.name);
    const std::string search =
        calls::searchItems.encodeArguments({items::playerLevelTitle, feedFilter, byDate, pageLength});
    for (auto _ : state) {
        const auto result = client.Post(path, search, wire::http::contentType);
        if (result && result->status == wire::http::ok) continue;
        // The library asks for an explicit break out of a range-for loop after SkipWithError.
        state.SkipWithError("a request failed");
        break;
    }
}

/// One player's connection to a server on loopback.
class Visitor {
public:
    // Signs in first and sets the token, because the post of the statistic goes out through the
    // same client and needs it. The value gives the board rows to return.
    explicit Visitor(int number) : client_(url()) {
        client_.set_keep_alive(true);
        client_.set_tcp_nodelay(true);
        const auto answer = post(calls::signIn, "00000", std::to_string(number), true);
        const auto session = wire::decode<Session>(answer ? answer->body : "");
        client_.set_bearer_token_auth(session.token);
        playerId_ = session.signIn.playerId;
        post(calls::updateStatistic, "Highscore", number, {});
    }

    // The unused turn gives it the signature of nineReadsToOneWrite, so that Serve can take either
    // one as a member pointer.
    httplib::Result empty(int) { return client_.Get(wire::http::healthPath); }

    // Of ten turns, 0 writes, 1 to 3 read the inventory, 4 to 6 the account and 7 to 9 the board.
    httplib::Result nineReadsToOneWrite(int turn) {
        if (turn % 10 == 0) return post(calls::addCurrency, {"CN", 1});
        if (turn % 10 <= 3) return post(calls::getInventory);
        if (turn % 10 <= 6) return post(calls::getAccountById, playerId_);
        return post(calls::getLeaderboard, "Highscore", 0, 10, {});
    }

private:
    // The first Visitor starts the server that they share. Function statics are initialised by one
    // thread while the others wait. The folder is declared first, so it outlives the server whose
    // database it holds.
    static const std::string& url() {
        static const test::TempFolder folder;
        static const Server server({folder / "db"}, benchClock);
        return server.url();
    }

    template <class Answer, class... Args>
    httplib::Result post(const wire::Call<Answer(Args...)>& call, const std::type_identity_t<Args>&... args) {
        return client_.Post(fmt::format("{}{}", wire::http::callPath, call.name), call.encodeArguments(args...),
                            wire::http::contentType);
    }

    httplib::Client client_;
    std::string playerId_;
};

void Serve(benchmark::State& state, httplib::Result (Visitor::*request)(int)) {
    logging::setThreshold(logging::Level::Warning);
    Visitor visitor(state.thread_index());
    // Starting at the thread's index staggers the clients: in Mixed, thread 0 begins with a write
    // and thread 1 with a read, so the writes do not all fall together.
    int turn = state.thread_index();
    for (auto _ : state) {
        const auto result = (visitor.*request)(turn++);
        if (result && result->status == wire::http::ok) continue;
        state.SkipWithError("a request failed");
        break;
    }
    state.SetItemsProcessed(state.iterations());
}

/// The same as `Serve/Empty`, against the bare server.
void ServeBare(benchmark::State& state) {
    static const bench::BareServer bare;
    httplib::Client client(fmt::format("http://127.0.0.1:{}", bare.port()));
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    for (auto _ : state) {
        const auto result = client.Get(wire::http::healthPath);
        if (result && result->status == wire::http::ok) continue;
        state.SkipWithError("a request failed");
        break;
    }
    state.SetItemsProcessed(state.iterations());
}

// Another size would have to be at least 400, so that creator 7 exists, and no multiple of 7919,
// so that the players' values stay distinct.
void smallAndLarge(benchmark::internal::Benchmark* run) {
    run->Arg(1000)->Arg(100'000)->Unit(benchmark::kMicrosecond);
}

// Each thread runs 2000 iterations, 128,000 requests in all. The rate is taken from wall-clock
// time, because a client spends part of its time waiting.
void sixtyFourClients(benchmark::internal::Benchmark* run) {
    run->Threads(64)->Iterations(2000)->UseRealTime();
}

constexpr const char* byLikes = "rating/totalCount desc,lastModifiedDate desc";

BENCHMARK_CAPTURE(Search, Newest, "", byDate, pageLength)->Apply(smallAndLarge);
// The last 28 of the 365 days pass: about 76 of 1000 levels, enough for a page of 20. Equal
// ratings are ordered by date.
BENCHMARK_CAPTURE(Search, MostLiked, " and CreationDate gt 2026-02-10T00:00:00Z", byLikes, pageLength)
    ->Apply(smallAndLarge);
BENCHMARK_CAPTURE(Search, ByCreator, " and DisplayProperties/creatorAccountID eq '7'", byDate, pageLength)
    ->Apply(smallAndLarge);
BENCHMARK_CAPTURE(Search, ByCode, " and DisplayProperties/levelCode eq '" + codeOf(7) + "'", byDate, 1)
    ->Apply(smallAndLarge);
BENCHMARK(Board)->Apply(smallAndLarge);
BENCHMARK(BoardAround)->Name("Board/Around")->Apply(smallAndLarge);
// The processor time of the whole process, the servers' threads included.
BENCHMARK_CAPTURE(ServeFeed, Feed, false)
    ->Name("Serve/Feed")
    ->Apply(smallAndLarge)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK_CAPTURE(ServeFeed, BareSelect, true)
    ->Name("Serve/BareSelect")
    ->Apply(smallAndLarge)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK_CAPTURE(Serve, Empty, &Visitor::empty)->Apply(sixtyFourClients);
BENCHMARK(ServeBare)->Name("Serve/Bare")->Apply(sixtyFourClients);
BENCHMARK_CAPTURE(Serve, Mixed, &Visitor::nineReadsToOneWrite)->Apply(sixtyFourClients);

} // namespace
} // namespace pinvale::service
