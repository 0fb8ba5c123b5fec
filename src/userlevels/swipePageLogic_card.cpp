/*
 * Fills a level's card, answers its buttons and settles a solve. The predicates at the top decide
 * from the item id, creator and prize what a card offers, and the methods build on them. A solve
 * is stored first, then paid if a prize is due, and after that the swipe transition starts. A
 * prize counts as paid once a solved record exists for the item, so payPrize has to add that
 * record along with the coins.
 */
#include "userlevels/swipePageLogic.h"

#include "backend/BackEndManager.h"
#include "backend/SolvedLevelsManager.h"
#include "economy/CurrencyManager.h"
#include "levelcode/levelCreator.h"
#include "platform/core/Dates.h"
#include "platform/core/Numbers.h"
#include "play/Movement2.h"
#include "shell/AnalyticsEventManager.h"
#include "shell/ClickBinding.h"
#include "userlevels/CuratorTools.h"

namespace pinvale {

using BackEnd::SolvedLevelsManager;
using BackEnd::UGCLevel;

namespace {

bool holds(const std::vector<std::string>& list, const std::string& text) {
    return std::ranges::find(list, text) != list.end();
}

/// Whether its item id is its own, so that records can be kept under it.
bool isListed(const UGCLevel& level) {
    return !level.itemID.empty() && level.itemID != swipePageLogic::unlistedItemID;
}

bool isOwn(const UGCLevel& level) {
    const std::string& creator = level.displayProperty.creatorAccountID;
    // An empty creator is ruled out first, since it would equal a playerAccountID that is empty as
    // well.
    return !creator.empty() && creator == BackEnd::BackEndManager::instance->playerAccountID;
}

bool isSolved(const UGCLevel& level) {
    const SolvedLevelsManager& records = *SolvedLevelsManager::instance;
    return isListed(level) &&
           (holds(records.solvedLevelsTemporary, level.itemID) || holds(records.solvedLevels, level.itemID));
}

bool isPaid(const UGCLevel& level) {
    return SolvedLevelsManager::instance->GetSFD(level.itemID) != nullptr;
}

bool hasUnpaidPrize(const UGCLevel& level) {
    // Unlisted levels share one item id, so a payment recorded under it would count for the next
    // such level too.
    return isListed(level) && level.displayProperty.prize > 0 && !isPaid(level);
}

} // namespace

void swipePageLogic::bindCard(userLevel& slot) {
    // The handlers hold the slot and read its level when pressed, so one binding serves whichever
    // level the slot is filled with. The slot must outlive them.
    slot.likeButton->onClick.set([this, &slot] {
        if (!isListed(*slot.level) || isOwn(*slot.level)) return;
        // Takes the level itself, so the action does not depend on what the slot holds when it
        // runs.
        const Action likeIt = [this, level = slot.level] { like(level); };
        if (likeAttempts < freeLikesPerSessionLimit) return likeIt();
        adTriggeringAction(likeIt);
    });
    bindClick(*slot.userButton, [this, &slot] {
        const std::string creator = slot.level->displayProperty.creatorAccountID;
        if (!creator.empty() && !inSwipeCourutine) setAccountPageUserByID(creator);
    });
    bindClick(*slot.reportButton, [this, &slot] { openReportPopUp(*slot.level); });
    bindClick(*slot.moderateButton, [&slot] { CuratorTools::instance->openModerationPopUp(slot.level->itemID); });
    bindClick(*slot.saveButton, [&slot] {
        levelCreator::instance->saveCode(slot.level->code);
        slot.saveButton->setActive(false);
    });
    bindClick(*slot.deleteButton, [this, &slot] {
        deletingLevel = slot.level;
        deletePopUp->show();
    });
}

void swipePageLogic::setLevelUI(Level level, userLevel& slot) {
    slot.clearCard();
    slot.usernameText->text = level->displayProperty.creatorDisplayName;
    showLikes(*level, slot);
    showLevelButtons(*level, slot);

    // An unpaid prize takes the badge's place, even on a level already solved. Once it is paid,
    // the payment record alone is enough for the badge.
    if (hasUnpaidPrize(*level)) return slot.showPrize(level->displayProperty.prize);
    slot.solvedBadgeCollections->setActive(isSolved(*level) || (level->displayProperty.prize > 0 && isPaid(*level)));
}

void swipePageLogic::showLikes(const UGCLevel& level, const userLevel& slot) const {
    slot.likeButton->interactable = !likesUnderWay_.contains(level.itemID);
    slot.likeButton->icon->color = level.isLiked ? likedColor : notLikedColor;
    // The fetched count does not include a like sent since: 12 then reads as 13.
    slot.likeText->text = std::to_string(level.likeCount + (level.likedSinceFetched ? 1 : 0));
}

void swipePageLogic::showLevelButtons(const UGCLevel& level, const userLevel& slot) const {
    const bool published = !level.itemID.empty();
    const bool foreign = published && !isOwn(level);
    const SearchTypes kind = currentSearchType();

    slot.likeButton->setActive(published);
    // On a creator tab the profile on screen is already the creator's, so the button would lead
    // back to it.
    slot.userButton->setActive(foreign && !isCreatorTab(kind));
    slot.reportButton->setActive(foreign);
    slot.deleteButton->setActive(isOwn(level));
    slot.saveButton->setActive(!published && !holds(levelCreator::instance->levelCodes, level.code));
    slot.moderateButton->setActive(isListed(level) && CuratorTools::isCurator());

    // On a profile the report button moves into whichever place that tab leaves free.
    Object& report = *slot.reportButton->object();
    report.setLocalPosition(isCreatorTab(kind) ? slot.userButton->object()->localPosition() : reportButtonNormalPos);
    if (isProfileTab(kind) && !isCreatorTab(kind)) {
        // Changes just the x. The y comes from the local position set above, so this has to follow
        // it.
        report.setPosition(Vec2(accountFilterButton->object()->position().x, report.position().y));
    }
}

void swipePageLogic::OnLevelSolved() {
    releaseAutomaticLock();

    const Level level = currentLevel();
    // The check keeps a replayed level from entering the list twice. The solve is saved before the
    // prize is paid, so payPrizeIfDue can still pay it when the level next comes into view.
    if (isListed(*level) && !isSolved(*level)) {
        SolvedLevelsManager::instance->solvedLevelsTemporary.push_back(level->itemID);
        SolvedLevelsManager::instance->SaveSolvedLevelsListTemporary();
    }
    if (hasUnpaidPrize(*level)) {
        // Has to come before the log entry, which reads the sfd that this creates.
        payPrize();
        AnalyticsEventManager::Instance->LogLevelSolved(level->itemID, "userLevels", level->sfd->collected);
    } else if (level->displayProperty.prize <= 0) {
        // Without a prize, the card must be set anew for the solved badge to appear.
        refreshCard(LevelSlots::Current);
    }
    startSwipeTransition();
}

void swipePageLogic::payPrizeIfDue() {
    if (hasUnpaidPrize(*currentLevel()) && isSolved(*currentLevel())) payPrize();
}

void swipePageLogic::payPrize() {
    UGCLevel& level = *currentLevel();
    const int coins = truncateToInt(level.displayProperty.prize);
    CurrencyManager& wallet = *CurrencyManager::Instance;

    // Brings back the counter that DisableCoin hid when the page opened, before the claim starts
    // its collection animation.
    EnableCoin();
    wallet.ClaimPrize(coins, LevelSlots::at(LevelSlots::Current).prizeHolder(), /*collectionAnim=*/true,
                      /*bonusPrize=*/false, /*startMenu=*/false, wallet.GetXPFromPrize(coins), level.itemID);

    level.sfd = std::make_shared<BackEnd::SolvedFileData>(BackEnd::SolvedFileData{
        .solvedDate = formatDate(deviceClock().now(), DateForm::UsDayAndTime),
        .itemID = level.itemID,
        .collected = coins,
    });
    SolvedLevelsManager::instance->AddSolvedData(level.sfd);
}

void swipePageLogic::EnableCoin() {
    Movement2::instance->coinTransform->show();
    underCoinCounter->hide();
}

void swipePageLogic::DisableCoin() {
    Movement2::instance->coinTransform->hide();
    underCoinCounter->show();
}

} // namespace pinvale
