/*
 * Weighs a level against its limits and posts it, showing the progress on the publish button.
 * publishLevel starts a chain in which each step runs from the success of the one before: the
 * sign-in gate, the local limits, the daily limit, the search for the same code, the post itself.
 * Refusals after the gate go through failPublishing. publishButtonIndex keeps the pressed button
 * through the whole chain, so that late replies mark the right one. The callbacks capture this, so
 * the creator has to outlive the requests. The weight warning also works apart from publishing,
 * while the level is edited.
 */
#include "levelcode/levelCreator.h"

#include "backend/BackEndManager.h"
#include "backend/SignInGate.h"
#include "backend/SolvedLevelsManager.h"
#include "backend/UGCManager.h"
#include "editor/CreativeLevelUIObject.h"
#include "editor/placableObject.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/storage/Preferences.h"
#include "play/levelProgressManager.h"
#include "shell/Countdown.h"
#include "shell/UIManager.h"
#include "userlevels/swipePageLogic.h"

namespace pinvale {
namespace {

using BackEnd::BackEndManager;
using BackEnd::UGCManager;

// Written by agreeWithMessage and read by publishLevel; under another key, players who have agreed
// would be asked again.
constexpr const char* agreedKey = "agreePublishing";
constexpr const char* unexpectedError = "An unexpected error occurred";
constexpr const char* tooManyElements = "Too many elements, unable to post level";

/// Tells the player when it falls short.
bool hasRequiredProgress() {
    const int required = BackEndManager::instance->requiredProgress;
    // Levels from both sources count together, and reaching the number exactly is enough.
    const int solved = BackEnd::SolvedLevelsManager::instance->GetLevelsSolvedCount() +
                       levelProgressManager::Instance->getTotalLevelProgress();
    if (solved >= required) return true;
    UIManager::instance->showMessage(
        fmt::format("You need to solve at least {} classic levels to be able to publish your levels", required),
        ErrorMessage, true);
    return false;
}

/// Only when the limit or the moderation time is news to the player.
void announceSuccess() {
    const int limit = UGCManager::Instance->DailyPostLimit;
    const int minutes = UGCManager::Instance->ModerationTime;
    // Silence here still leaves a sign of success, since OnItemPostSuccess sets the button to
    // Posted either way.
    if (prefs().getInt("levelsLimit") == limit && prefs().getInt("moderationTime") == minutes) return;
    prefs().setInt("levelsLimit", limit);
    prefs().setInt("moderationTime", minutes);

    // With a limit of 5 and no moderation time this reads "Level successfully published. You can
    // post up to 5 levels each day".
    std::string message = "Level successfully published";
    if (minutes != 0) message += fmt::format(", it's under review and it's gonna be available in {} minutes", minutes);
    if (limit > 0) message += fmt::format(". You can post up to {} levels each day", limit);
    UIManager::instance->showMessage(message, SuccessMessage, true);
}

/// Stands in on the player's profile until searches find the real item.
std::shared_ptr<BackEnd::UGCLevel> localRecordOf(const std::string& code) {
    const BackEndManager& account = *BackEndManager::instance;
    const auto level = std::make_shared<BackEnd::UGCLevel>();
    level->itemID = "fakeID";
    level->code = code;
    level->creatorID = account.playerAccountID;
    level->displayProperty.creatorAccountID = account.playerAccountID;
    level->displayProperty.creatorDisplayName = account.playerTitleDisplayName.value_or("");
    // Taken from the device's clock, so it may differ from the date the service gives the real
    // item.
    level->creationDate = deviceClock().now();
    return level;
}

} // namespace

void levelCreator::explainWeight() {
    constexpr int plainNote = 0;
    std::string text = "Weight adds up how hard each object works the phone in play.";
    if (obstaclesLimit > 0) text += fmt::format(" A level of up to {} can be published.", obstaclesLimit);
    UIManager::instance->showMessage(text, plainNote, true);
}

// Band 0 is no concern, 1 is close to the limit, 2 is over it. With a limit of 200, a rating of
// 180 gives 0, 181 and 200 give 1, and 201 gives 2. A limit of zero or less means that there is
// none.
int levelCreator::weightBand() const {
    constexpr float nearLimit = 0.9f;
    if (obstaclesLimit <= 0) return 0;
    const float ratio = performanceRating / static_cast<float>(obstaclesLimit);
    return ratio > 1 ? 2 : ratio > nearLimit ? 1 : 0;
}

// Only a rise above the band last shown makes a warning due: going from 1 to 2 warns again, while
// dropping to 0 and returning to 1 does not, because nothing here lowers weightBandShown_. The
// warning itself waits for showDueWeightWarning.
void levelCreator::warnOfWeightOnCrossing() {
    refreshPerformanceRating();
    if (weightBand() <= weightBandShown_) return;
    weightBandShown_ = weightBand();
    weightWarningDue_ = true;
}

void levelCreator::showDueWeightWarning() {
    constexpr float restBeforeWarning = 0.8f;
    // A held pointer keeps the count at zero, so the popup does not break into a drag.
    pointer().held ? void(pointerRestedFor_ = 0) : countUp(pointerRestedFor_);
    if (!weightWarningDue_ || pointerRestedFor_ < restBeforeWarning) return;
    // Cleared before the band is checked, so a warning that no longer applies is dropped and does
    // not wait for a later rise.
    weightWarningDue_ = false;
    // Deleting may have brought the level back under the mark in the meantime.
    if (creator && weightBand() > 0) ShowPerformanceWarning();
}

// Returns whether publishing may go on. Band 1 shows the popup and still returns true; only band 2
// stops publishLevel.
bool levelCreator::ShowPerformanceWarning() {
    refreshPerformanceRating();
    const int band = weightBand();
    if (band == 0) return true;
    // Counts as shown from here on, so warnOfWeightOnCrossing does not repeat the same band.
    weightBandShown_ = band;

    // A band above 0 implies a limit above 0, so there is a divisor.
    const float ratio = performanceRating / static_cast<float>(obstaclesLimit);
    const bool withinBudget = band == 1;
    performanceWarningText1->setActive(withinBudget);
    performanceWarningText2->setActive(!withinBudget);
    // The bar stops at full while the number runs on: 250 against a limit of 200 fills the bar and
    // gives 125 percent.
    performanceSlider->fillAmount = std::min(ratio, 1.0f);
    performanceSliderText->text = formatFixed(ratio * 100, 1);
    performancePopUp->show();
    return withinBudget;
}

void levelCreator::publishLevel(int buttonIndex) {
    constexpr int errorColor = 1;
    // Play shows the field at its zoom and cannot pan: one that reaches under the bars cannot be played.
    if (zoomIndex > largestZoomIndex) {
        return UIManager::instance->showMessage("This level is too large to play. Make it smaller first.", errorColor,
                                                true);
    }
    if (!ShowPerformanceWarning()) return;
    // A negative index keeps the button of the earlier attempt, which is how agreeWithMessage
    // resumes it.
    if (buttonIndex >= 0) publishButtonIndex = buttonIndex;

    // Progress comes first, so a player short of it is not asked to agree. Without the agreement
    // this opens the message and ends the attempt; agreeWithMessage then starts a new one.
    const auto mayPublish = [this] {
        if (!hasRequiredProgress()) return false;
        publishMessageObject->setActive(!prefs().getFlag(agreedKey));
        return prefs().getFlag(agreedKey);
    };
    // The gate only tells busy from not busy, and the end of a wait is shown as Failed, not as
    // Idle.
    const auto showBusy = [this](bool busy) {
        showPublishState(publishButtonIndex, busy ? PublishState::Waiting : PublishState::Failed);
    };
    BackEnd::SignInGate{.onReady = [this] { CheckCreateUGCAllowed(); },
                        .showBusy = showBusy,
                        .mayEnter = mayPublish,
                        .mayEnterAfterSignIn = hasRequiredProgress,
                        .failureMessage = "unable to post level, can’t log in, check your internet connection",
                        .needsName = true,
                        .nameNeededMessage = "You have to enter a username in order to publish a level",
                        .fromLevelCreator = true}
        .enter();
}

void levelCreator::agreeWithMessage() {
    // Has to be stored before publishLevel runs again, or mayPublish would open the message once
    // more.
    prefs().setFlag(agreedKey, true);
    publishMessageObject->hide();
    publishLevel(-1);
}

void levelCreator::CheckCreateUGCAllowed() {
    // Inactive placables stay in the list, so only active ones are counted.
    const auto objectCount = std::ranges::count_if(placables, [](const auto& one) { return one->isActive(); });
    // Counted in characters, which can be fewer than the bytes of the string.
    const int length = characterCount(currentUIObjectCreative->codeText);
    if (!PostingAllowed) return failPublishing("Posting a level is temporary dissabled");
    // Length and object limits apply only when above zero. The object limit is the same number
    // that weightBand compares the rating with, so a level has to fit it both by weight and by
    // count.
    if (LevelLenghtLimit > 0 && length > LevelLenghtLimit) return failPublishing(tooManyElements);
    if (obstaclesLimit > 0 && objectCount > obstaclesLimit) return failPublishing(tooManyElements);
    if (objectCount == 0) return failPublishing("Your level is too simple, add some obstacles to make it fun");

    // The time itself is not used here; its arrival lets the chain go on, and an error ends it.
    UGCManager::Instance->getBackendTime([this](TimePoint) { checkDailyLimit(); },
                                         [this](const online::Error&) { failPublishing(unexpectedError); });
}

void levelCreator::checkDailyLimit() {
    const auto onNotAllowed = [this](const std::string& reason) {
        // The reason "error" means that the check itself failed; every other reason is shown as
        // the daily limit being reached.
        if (reason == "error") return failPublishing(unexpectedError);
        failPublishing(
            fmt::format("you reached your daily limit of {0} levels, but you can post {0} new levels Tomorrow",
                        UGCManager::Instance->DailyPostLimit));
    };
    UGCManager::Instance->CreateUGCAllowed([this] { checkIfCodeExists(); }, onNotAllowed);
}

// An empty page is what allows posting. A failed search ends the attempt too, since it cannot rule
// out a duplicate.
void levelCreator::checkIfCodeExists() {
    const auto onLevelWithSameCodeFound = [this](const online::SearchPage& found) {
        if (found.items.empty()) return postLevel();
        failPublishing("the exect same level is already published, please post different level");
    };
    const auto onLevelWithSameCodeError = [this](const online::Error&) { failPublishing("Something went wrong"); };
    UGCManager::Instance->SearchUGCItemByCode(currentUIObjectCreative->codeText, onLevelWithSameCodeFound,
                                              onLevelWithSameCodeError);
}

void levelCreator::postLevel() {
    const auto OnItemPostFailure = [this](const online::Error& error) {
        // The service keeps the editor's limits too, for a game whose settings are older than its own.
        if (error.code == online::ErrorCode::LimitReached) return failPublishing(error.message);
        failPublishing("unable to post level, check your internet connection");
    };
    UGCManager::Instance->CreateDraftItem(
        currentUIObjectCreative->codeText, true, [this](const online::Item&) { OnItemPostSuccess(); },
        OnItemPostFailure, "", getLevelObjectsText(), hintCode);
}

// Lists the names of the most frequent objects, at most ObjectsInDP of them, each followed by a
// space. Children named a, b, b, c with a limit of 2 give "b a ". Each child of obstacleHolder has
// to carry a placableObject, as it is used unchecked.
std::string levelCreator::getLevelObjectsText() const {
    struct Appearances {
        std::string name;
        int count = 0;
    };
    std::vector<Appearances> objectAppearances;
    for (const Ref<Object>& child : obstacleHolder->children()) {
        const std::string& name = child->get<placableObject>()->objectName;
        if (name.empty()) continue;
        const auto found = std::ranges::find(objectAppearances, name, &Appearances::name);
        // A new name enters with a count of 0, so the one increment serves new and known names
        // alike.
        ++(found == objectAppearances.end() ? objectAppearances.emplace_back(Appearances{name}) : *found).count;
    }
    // Stable, so names with equal counts stay in order of first appearance.
    std::ranges::stable_sort(objectAppearances, std::greater(), &Appearances::count);

    std::string text;
    for (int i = 0; i < ObjectsInDP && i < std::ssize(objectAppearances); ++i) text += objectAppearances[i].name + " ";
    return text;
}

void levelCreator::OnItemPostSuccess() {
    announceSuccess();
    showPublishState(publishButtonIndex, PublishState::Posted);
    // Set before writeAndSave, so that the save already sees the level as published.
    currentUIObjectCreative->published = true;
    writeAndSave(true);

    swipePageLogic& feed = *swipePageLogic::instance;
    feed.notePublished(localRecordOf(code));
    feed.goToMyAccountFromPost();
}

void levelCreator::failPublishing(const std::string& message) {
    UIManager::instance->showMessage(message, ErrorMessage, true);
    swipePageLogic::instance->waitPanel->hide();
    showPublishState(publishButtonIndex, PublishState::Failed);
}

void levelCreator::showPublishState(int buttonIndex, PublishState state) {
    // Indexed by the value of PublishState, so the order of the captions has to follow the order
    // of the enum.
    constexpr std::array captions{"Publish level", "Wait...", "Posted", "Failed"};
    const PublishButtonLook& look = publishButtonLooks.at(buttonIndex);
    look.postIcon->setActive(state == PublishState::Idle);
    look.loadingAnimation->setActive(state == PublishState::Waiting);
    look.postSuccessIcon->setActive(state == PublishState::Posted);
    look.postFailedIcon->setActive(state == PublishState::Failed);
    look.postText->text = captions.at(static_cast<std::size_t>(state));
}

// Covers each button, as any of them may still show the outcome of an earlier attempt.
void levelCreator::resetPublishButtons() {
    for (int i = 0; i < std::ssize(publishButtonLooks); ++i) showPublishState(i, PublishState::Idle);
}

void levelCreator::activatePublishButton2() {
    publishButton2->setActive(currentUIObjectCreative->solved && !currentUIObjectCreative->published);
}

} // namespace pinvale
