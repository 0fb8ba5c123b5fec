/*
 * Switches the parts of a level's card: a screen clears it first, then adds what it needs, such as
 * the prize.
 */
#include "userlevels/userLevel.h"

#include "platform/core/Numbers.h"

namespace pinvale {

void userLevel::clearCard() const {
    for (const auto& button : {likeButton, userButton, deleteButton, saveButton, reportButton, moderateButton}) {
        button->setActive(false);
    }
    for (const auto& text : {prizeTitleText, levelNameText, levelCreditsText}) text->setActive(false);
    // The prize text stays active inside its hidden holder, so showPrize has only to show the
    // holder.
    for (const auto& mark : {prizeHolder(), solvedBadgeCollections, lockObject}) mark->hide();
}

void userLevel::showPrize(double prize) const {
    prizeText->text = formatShortest(prize);
    prizeHolder()->show();
}

void userLevel::setShown(bool shown) const {
    userlevel->setActive(shown);
    levelPanel->setActive(shown);
}

} // namespace pinvale
