/*
 * Compares the service's leaderboard windows with a simple model that sorts all rows again after
 * each write. Both sides are turned into the same text, so a wrong position, player or value shows
 * up as a difference. One test mixes random writes with questions and then reopens the database.
 * The other starts from an older schema, whose scores have to be put in order when the database is
 * opened.
 */
#include <gtest/gtest.h>

#include <random>

#include "platform/core/Dates.h"
#include "platform/core/Paths.h"
#include "service/StartingData.h"
#include "service/rules/Accounts.h"
#include "service/rules/Statistics.h"
#include "service/store/Schema.h"
#include "support/TempFolder.h"

namespace pinvale::test {
namespace {

using namespace service;

const TimePoint now = makeDate(2026, 3, 10);

/// What a board must show: higher values first, and among equal ones the earlier write.
class ModelBoard {
public:
    explicit ModelBoard(bool keepsMaximum) : keepsMaximum_(keepsMaximum) {}

    // A board of best scores ignores a value that is not higher; the other kind ignores only an
    // equal one, so repeating a value does not cost a player the place. A changed value goes
    // behind its equals: if A and B both have 5 and A drops to 3 and returns to 5, B stands first.
    void write(const std::string& player, int value) {
        const auto own = std::ranges::find(rows_, player, &Row::player);
        if (own != rows_.end() && (keepsMaximum_ ? value <= own->value : value == own->value)) return;
        std::erase_if(rows_, [&](const Row& row) { return row.player == player; });
        rows_.push_back({player, value, ++writes_});
        // The new row was added at the end, and a stable sort keeps equal values in the order they
        // were written.
        std::ranges::stable_sort(rows_, [](const Row& a, const Row& b) { return a.value > b.value; });
    }

    /// As the service words it: "position player value", the caller last with 0 when it has no score.
    std::string around(const std::string& player, int count) const {
        const auto own = std::ranges::find(rows_, player, &Row::player);
        // A player without a score gets the position after the last row.
        const int position = static_cast<int>(own - rows_.begin());
        // The window has count / 2 rows above and (count - 1) / 2 below, so an even count leans
        // upwards. Rows cut off at the top are not made up for below: position 1 with a count of 5
        // gives rows 0 to 3.
        const int first = position - std::min(position, count / 2);
        const int end = std::min(static_cast<int>(rows_.size()), position + 1 + (count - 1) / 2);
        std::string text;
        for (int i = first; i < end; ++i) text += fmt::format("{} {} {}, ", i, rows_[i].player, rows_[i].value);
        if (own == rows_.end()) text += fmt::format("{} {} 0, ", position, player);
        return text;
    }

private:
    struct Row {
        std::string player;
        int value;
        int write;
    };
    bool keepsMaximum_;
    std::vector<Row> rows_;
    int writes_ = 0;
};

std::string textOf(const online::Board& board) {
    std::string text;
    for (const auto& row : board.rows) text += fmt::format("{} {} {}, ", row.position, row.playerId, row.value);
    return text;
}

struct BoardStandings : testing::Test {
    void reopen() {
        // The old database must be closed first. A plain assignment would open the new one while
        // the old still held the file.
        database.reset();
        database = openDatabase(folder / "db", assetPath("service"), now);
    }

    std::vector<Player> signUp(int count) {
        std::vector<Player> players;
        database->write([&](Store& store) {
            for (int i = 0; i < count; ++i) {
                Context context{store, now};
                const auto session = accounts::signIn(context, "A1B2C", fmt::format("device{}", i), true);
                // The token is turned into the Player that later contexts take as their caller.
                players.push_back(accounts::authenticate(context, session.token));
            }
        });
        return players;
    }

    std::string around(const Player& player, const char* board, int count) {
        std::string text;
        database->read([&](Store& store) {
            Context context{store, now, player};
            text = textOf(statistics::aroundCaller(context, board, count, std::nullopt));
        });
        return text;
    }

    void score(const Player& player, const char* board, int value) {
        database->write([&](Store& store) {
            Context context{store, now, player};
            statistics::update(context, board, value, std::nullopt);
        });
    }

    // Declared before the database, so the folder exists when the database is opened and is
    // removed only after it is closed.
    TempFolder folder;
    std::unique_ptr<Database> database = openDatabase(folder / "db", assetPath("service"), now);
};

/// Streaks go up and down and most of them are equal, which is the hard case for ordering by write; a board that keeps
/// each player's best is written beside it.
TEST_F(BoardStandings, AroundThePlayerMatchesAFullSortThroughWritesAndARestart) {
    const std::vector<Player> players = signUp(40);
    std::map<std::string, ModelBoard> boards{{statistics::streaks, ModelBoard(false)}, {"Highscore", ModelBoard(true)}};
    // A fixed seed, so a failure comes back at the same turn.
    std::mt19937 random(7);
    for (int turn = 0; turn < 600; ++turn) {
        auto& [name, model] = *std::next(boards.begin(), turn % 2);
        const Player& player = players[random() % 30]; // Ten never score.
        // Even turns draw from just six values, -2 to 3, which makes ties frequent; odd turns draw
        // from 0 to 999.
        const int value = turn % 2 == 0 ? static_cast<int>(random() % 6) - 2 : static_cast<int>(random() % 1000);
        score(player, name.c_str(), value);
        model.write(player.id, value);
        // Drawn from all forty players, so some questions come from those who never score. The
        // counts run from 1 to 7, both odd and even.
        const Player& asking = players[random() % players.size()];
        const int count = 1 + static_cast<int>(random() % 7);
        ASSERT_EQ(around(asking, name.c_str(), count), model.around(asking.id, count)) << name << ", turn " << turn;
    }
    // After this the answers can come only from what was stored, not from anything kept in memory.
    reopen();
    for (const auto& [name, model] : boards) {
        for (const Player& player : players) EXPECT_EQ(around(player, name.c_str(), 5), model.around(player.id, 5));
    }
}

TEST_F(BoardStandings, ScoresWrittenBeforeTheIndexStandInTheirOrder) {
    constexpr int versionWithoutStandings = 3;
    database.reset();
    {
        // The store lives in a block of its own, so it is closed before openDatabase takes over
        // the same file.
        Store store(folder / "old");
        upgradeSchema(store, versionWithoutStandings);
        for (int i = 0; i < 30; ++i) {
            store.run("INSERT INTO players (id, entity) VALUES (?, ?)",
                      {fmt::format("p{:02}", i), fmt::format("e{}", i)});
            // Gives the values 0 to 4, six players each: the first five get 0, 2, 4, 1 and 3. The
            // order of insertion is the only thing that separates equal scores.
            store.run("INSERT INTO scores VALUES ('Highscore', 1, ?, ?)", {fmt::format("p{:02}", i), i * 7 % 5});
        }
    }
    // Opening brings the schema up to date and has to place the rows that are already there.
    database = openDatabase(folder / "old", assetPath("service"), now);
    ModelBoard model(true);
    // The model gets the same scores in the same order, so its ties fall as those of the old rows
    // should.
    for (int i = 0; i < 30; ++i) model.write(fmt::format("p{:02}", i), i * 7 % 5);
    for (int i = 0; i < 30; ++i) {
        const Player player{fmt::format("p{:02}", i), fmt::format("e{}", i)};
        EXPECT_EQ(around(player, "Highscore", 5), model.around(player.id, 5));
    }
}

} // namespace
} // namespace pinvale::test
