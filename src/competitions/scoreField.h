#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// One row of a board of times or scores.
class scoreField : public Component {
public:
    /// A time in hundredths above this stands for a level that was not solved.
    static constexpr int longestTime = 10'000'000;

    Ref<Text> rankText, usernameText, timeText, scoreText;
    Ref<Text> prizeText; ///< Its parent is shown and hidden with it.
    Ref<Image> backImage, crownImage;
    Color normalColor, topTenColor, myColor;

    /// With `milliseconds`, a time is in hundredths. A classic score has no crown.
    void setScoreField(int rank, const std::string& username, int score, bool myScore, bool timeFormat,
                       bool milliseconds, int prize, bool classic);
    /// For a member of a room who has no result yet.
    void setStillPlaying(int rank, const std::string& username);

    /// "01h02m05s".
    static std::string returnTimeText(int seconds);
    /// "01m23s45ms", whose last field is hundredths; from 61 minutes on, as returnTimeText.
    static std::string returnTimeTextMiliseconds(int hundredths);
};

} // namespace pinvale
