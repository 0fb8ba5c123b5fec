/*
 * Carries out what the player does with a level: like, report, delete, record as last played, copy
 * and share. Likes, reports and deletions finish in callbacks, so the level they concern is held
 * apart from the card, which may show another by then. Reports and deletions block input with the
 * wait panel until an answer hides it. A deleted level is then taken out of the kept lists,
 * whether on screen or not.
 */
#include "userlevels/swipePageLogic.h"

#include "backend/BackEndManager.h"
#include "backend/LikesManager.h"
#include "backend/loginManager.h"
#include "competitions/dailySpeedrunManager.h"
#include "levelcode/levelCreator.h"
#include "levelformat/LevelCode.h"
#include "platform/core/Dates.h"
#include "platform/core/Numbers.h"
#include "shell/Messages.h"
#include "userlevels/QRCodeGeneratorScript.h"

namespace pinvale {

using BackEnd::BackEndManager;
using BackEnd::ConcernCategory;
using BackEnd::LikesManager;

namespace {

/// In the order of the report pop-up's entries.
constexpr std::array reportReasons{
    ConcernCategory::OffensiveContent, ConcernCategory::Profanity,      ConcernCategory::SpamAdvertising,
    ConcernCategory::PoorPerformance,  ConcernCategory::MalwareOrVirus, ConcernCategory::None,
};

/// Puts the next record of the same level out of reach.
constexpr float timerAfterRecording = -10000;

void askToTryAgain(const online::Error&) {
    messages::error("Something went wrong, please try again");
}

} // namespace

// By value, so that the level outlives a refill of the slot it came from.
void swipePageLogic::like(Level level) { // NOLINT(performance-unnecessary-value-param)
    // The insert comes last, so an id is entered only when a request follows. It fails for an id
    // already there, which stops a second like before the first is answered.
    if (likeBlocked || level->isLiked || !likesUnderWay_.insert(level->itemID).second) return;
    ++likeAttempts;

    const BackEnd::LikesFileData record{.likeDate = formatDate(deviceClock().now(), DateForm::Dotted),
                                        .itemID = level->itemID,
                                        .itemCreatorName = level->displayProperty.creatorDisplayName};
    LikesManager::instance->LikeItem(
        record,
        [this, level](const BackEnd::LikesFileData& sent) {
            // likeCount stays as fetched; showLikes adds this like through likedSinceFetched. A
            // failure removes just the id, so the button can be pressed again.
            likesUnderWay_.erase(level->itemID);
            level->isLiked = level->likedSinceFetched = true;
            LikesManager::instance->AddLikeData(sent);
        },
        [this, level](const std::string&) { likesUnderWay_.erase(level->itemID); });
}

// Reporting

void swipePageLogic::openReportPopUp(const BackEnd::UGCLevel& level) {
    reportingItemID = level.itemID;
    reportDropdown->setValue(0);
    reportReasonInput->setText("");
    reportPopUp->show();
}

void swipePageLogic::reportItem() {
    ++reportAttempts;
    waitPanel->show();
    const auto onReportItem = [this](bool replacedEarlier) {
        waitPanel->hide();
        reportPopUp->hide();
        messages::success(replacedEarlier ? "You already reported this level. Your report is updated."
                                          : "Successfully reported. Thank you!");
    };
    // The entry chosen in the pop-up is the index into reportReasons, 0 to 5, and `at` throws
    // beyond that. On failure the pop-up stays open with the player's text.
    BackEndManager::instance->ReportItem(reportingItemID, reportReasonInput->text(),
                                         reportReasons.at(reportDropdown->value()), onReportItem,
                                         [this](const online::Error& error) { stopWaitingAfter(error); });
}

void swipePageLogic::stopWaitingAfter(const online::Error& error) {
    waitPanel->hide();
    askToTryAgain(error);
}

// Deleting

void swipePageLogic::deleteLevel() {
    const auto refuse = [this] {
        waitPanel->hide();
        messages::error("You can't delete this level Today because it's featured in daily speedrun");
    };
    // Copies the pointer, so that the callbacks hold on to this level whatever deletingLevel names
    // by then.
    const auto remove = [this, deletedLevel = deletingLevel] {
        BackEndManager::instance->DeleteItem(
            deletedLevel->itemID,
            [this, deletedLevel] {
                waitPanel->hide();
                onLevelDeleted(deletedLevel);
            },
            [this](const online::Error& error) { stopWaitingAfter(error); });
    };
    waitPanel->show();
    dailySpeedrunManager::instance->levelInSpeedrun(deletingLevel->itemID, refuse, remove);
}

void swipePageLogic::onLevelDeleted(const Level& level) {
    for (const List* kept : allLists()) {
        if (!*kept) continue;
        FeedList* feed = kept->get();
        const auto entry = std::ranges::find(feed->codes, level->itemID, &BackEnd::UGCLevel::itemID);
        if (entry == feed->codes.end()) continue;
        // Removing a level before the current one moves the current one down: at currentCode 3,
        // deleting entry 1 gives 2. Deleting entry 3 itself keeps 3, where the following level now
        // stands.
        if (entry - feed->codes.begin() < feed->currentCode) --feed->currentCode;
        feed->codes.erase(entry);
        // Keeps the index at 1 or more: with currentCode 3 and size() 3 it becomes 2, and with
        // size() 1 the floor of 1 wins over 0.
        feed->currentCode = std::max(1, std::min(feed->currentCode, feed->size() - 1));
    }
    deletePopUp->hide();
    messages::success("You deleted your level");

    if (!onSwipePage || !firstLevelLoaded) return;
    positionSwipeContent();
    if (list->hasLevels()) return;
    // The list counts as not yet displayed again, so a level that still arrives goes through
    // displayList, which hides the text.
    firstLevelLoaded = false;
    onNoLevels();
}

// The last level played

void swipePageLogic::saveCurrentCode() {
    const Level level = currentLevel();
    recordLastPlayed(level->code, level->itemID == unlistedItemID ? "" : level->itemID);
}

void swipePageLogic::saveCurrentCodeLevelCreator() {
    const std::string allowed = BackEnd::loginManager::instance->userProfileData.value("LastPlayedCodeAllowed");
    if (parseInt(allowed).value_or(0) != 0) recordLastPlayed(levelCreator::instance->code, "");
}

void swipePageLogic::recordLastPlayed(const std::string& code, const std::string& itemID) {
    if (code == placeholderLevelCode() || levelCreator::instance->isCodeNewVersion(code)) return;

    // A press on another code just restarts the timer. With the default of 5 seconds, a further
    // press on the same code after 3 does nothing and one after 6 records it. The timer then
    // stands at -10000, so that code is not sent again for about 10005 seconds unless another is
    // pressed in between.
    if (code != myLastPlayedCode) {
        myLastPlayedCode = code;
        currentCodeTimer = 0;
    } else if (currentCodeTimer > currentCodeTimeCriteria) {
        BackEndManager::instance->SetUserLastLevelPlayed({.levelID = itemID, .code = code});
        currentCodeTimer = timerAfterRecording;
    }
}

// Sharing

void swipePageLogic::copyCurrentCode() const {
    setClipboardText(currentLevel()->code);
}

void swipePageLogic::CopyLevel() const {
    setClipboardText(levelcode::editForm(currentLevel()->code));
}

void swipePageLogic::showQRCode() const {
    if (!isPlaceholder(*currentLevel())) QRCodeGeneratorScript::instance->showQRCode(*currentLevel());
}

} // namespace pinvale
