/*
 * Fills one row of a board and formats its time or score. Both texts are set each time and one is
 * shown, so a row can be filled again for another kind of board.
 */
#include "competitions/scoreField.h"

#include "economy/shop.h"

namespace pinvale {

void scoreField::setScoreField(int rank, const std::string& username, int score, bool myScore, bool timeFormat,
                               bool milliseconds, int prize, bool classic) {
    constexpr int topTen = 10;
    rankText->text = std::to_string(rank);
    usernameText->text = username.empty() ? "no username" : username;
    timeText->text = !milliseconds         ? returnTimeText(score)
                     : score > longestTime ? "not solved"
                                           : returnTimeTextMiliseconds(score);
    scoreText->text = std::to_string(score);

    timeText->setActive(timeFormat);
    scoreText->setActive(!timeFormat);
    crownImage->setActive(!timeFormat && !classic);
    // The player's own colour takes precedence over the top ten colour.
    backImage->color = myScore ? myColor : rank <= topTen ? topTenColor : normalColor;
    prizeText->text = shop::GetCoinsText(prize);
    prizeText->object()->parent()->setActive(prize > 0);
}

void scoreField::setStillPlaying(int rank, const std::string& username) {
    setScoreField(rank, username, 0, false, true, true, 0, false);
    timeText->text = "still playing";
    // setScoreField has coloured the first ten ranks, which a member without a result should not
    // get.
    backImage->color = normalColor;
}

std::string scoreField::returnTimeText(int seconds) {
    return fmt::format("{:02}h{:02}m{:02}s", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

std::string scoreField::returnTimeTextMiliseconds(int hundredths) {
    constexpr int minute = 6000;
    // From 366,000 hundredths on, the text switches to hours, here "01h01m00s". Below that, 8345
    // splits into 1 minute, 23 seconds and 45 hundredths.
    if (hundredths >= 61 * minute) return returnTimeText(hundredths / 100);
    return fmt::format("{:02}m{:02}s{:02}ms", hundredths / minute, hundredths % minute / 100, hundredths % 100);
}

} // namespace pinvale
