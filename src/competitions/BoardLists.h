#pragma once

#include "platform/Platform.h"
#include "platform/services/OnlineTypes.h"

// What the screens of the competitions share.
namespace pinvale {

/// The rows of a board: the best, and those around a player who is not among them.
struct BoardLists {
    static constexpr int topCount = 10;
    static constexpr int aroundCount = 3;

    Ref<Object> topScoresContent, aroundScoresContent;
    Ref<Object> loadingAnimation;

    void clear(bool loading) const;
};

/// Spinners that take the place of their buttons' icons while the service is asked.
struct BusyLook {
    Refs<Object> icons, spinners;

    /// Also raises or drops the shared wait panel.
    void show(bool busy) const;
};

bool isOwn(const online::BoardRow& row);
bool hasOwnRow(const online::Board& board);
/// Empty for a player without one.
std::string nameOf(const online::BoardRow& row);
/// The time of a run, which is stored negated so that the fastest ranks first.
int hundredthsOf(const online::BoardRow& row);

// Of the statistic's current version.
void readTop(const std::string& statistic, int count, online::OnSuccess<online::Board> onBoard,
             online::OnError onError = {});
void readAroundPlayer(const std::string& statistic, online::OnSuccess<online::Board> onBoard,
                      online::OnError onError = {});

void logBoardError(const online::Error& error);

/// Seconds on the server's clock until a period of `hours` that began at `start` is over.
float secondsUntilEnd(TimePoint start, int hours);

} // namespace pinvale
