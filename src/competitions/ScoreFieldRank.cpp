/*
 * Fills a scoreField row, then writes the score as coins; that text is set last so that it stands.
 */
#include "competitions/ScoreFieldRank.h"

#include "competitions/scoreField.h"
#include "economy/shop.h"

namespace pinvale {

void ScoreFieldRank::setScoreField(int position, const std::string& username, int xp, bool myScore) {
    scoreField& row = *get<scoreField>();
    row.setScoreField(position, username, xp, myScore, false, false, 0, true);
    row.scoreText->text = shop::GetCoinsText(xp);
}

} // namespace pinvale
