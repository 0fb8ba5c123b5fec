/*
 * Makes the row that the boards, the rank rows and the streak rows start from. Its texts begin
 * empty, and scoreField holds the parts, so a row can be filled without looking them up by name.
 */
#include "content/boards/ScoreRow.h"

#include "competitions/scoreField.h"
#include "content/kit/Ui.h"

namespace pinvale::content {

Ref<Object> makeScoreRow() {
    const auto row = Ui().height(theme::controlHeight).spacing(12).listRow("scoreRow");
    scoreField& field = *row.root()->add<scoreField>();
    field.backImage = row.root()->get<Image>();
    field.normalColor = theme::muted;
    field.topTenColor = theme::panel;
    field.myColor = blend(theme::raised, theme::violet, 0.35f);

    field.rankText = row.size(36, 28).tint(theme::dim).text("", "rank");
    field.usernameText = row.grow().text("", "name");
    field.prizeText = row.font(theme::captionFont).coins("prize").text;
    field.timeText = row.text("", "time");
    // makeStreakRow turns this image into a flame, so the streak rows need it too.
    field.crownImage = row.image("crown", Picture::art("shell/crown"), {30, 24});
    field.scoreText = row.text("", "score");
    return row.root();
}

} // namespace pinvale::content
