/*
 * Runs the rating prompt from opening to closing. A low or middle rating opens the text section,
 * which SubmitRating sends to the back end together with starRating; a higher one asks for the
 * store's review and lets onFrame hide the panel shortly after. The first rating of a run also
 * goes to analytics.
 */
#include "shell/UIManager.h"

#include "backend/BackEndManager.h"
#include "platform/storage/Preferences.h"
#include "shell/AnalyticsEventManager.h"
#include "shell/Countdown.h"
#include "shell/GameSettings.h"
#include "shell/SoundMaker.h"
#include "shell/gameTimeCounter.h"
#include "shell/reviewsManager.h"

namespace pinvale {
namespace {

// The highest rating that still asks for text: 3 opens the input, 4 goes to the store.
constexpr int midRating = 3;
constexpr float closingSeconds = 0.5f;
constexpr Color unlitStar{0, 0, 0, 1};

} // namespace

void UIManager::OpenReviewPanel() {
    const float reviewTime = GameSettings::Instance->reviewTime;
    // A negative reviewTime turns the prompt off.
    if (reviewTime < 0 || prefs().getInt("reviewPrompt") > 0) return;
    if (gameTimeCounter::instance->GetTotalMinutes() < reviewTime) return;
    // Stored on opening, so a prompt closed without a rating does not come back either.
    prefs().setFlag("reviewPrompt", true);
    reviewPanel->show();
    lightStars(0);
    showReviewInput(false);
}

void UIManager::GiveAStar(int rating) {
    if (reviewPanelTimer > 0) return;
    starRating = rating;
    lightStars(rating);
    showReviewInput(rating <= midRating);
    if (rating > midRating) {
        reviewsManager::Instance->RequestReview();
        reviewPanelTimer = closingSeconds;
    }
    // exchange returns the old value, so changing 2 stars to 5 reports only the 2.
    if (!std::exchange(ratingSelected, true)) reportFirstRating(rating);
}

void UIManager::onFrame() {
    if (countDown(reviewPanelTimer)) reviewPanel->hide();
}

void UIManager::SubmitRating() {
    CloseReviewPanel();
    BackEnd::BackEndManager::instance->ReviewGame(starRating, reviewInput->text(), {}, {});
}

void UIManager::CloseReviewPanel() {
    SoundMaker::instance->playClickSound();
    reviewPanel->hide();
}

void UIManager::lightStars(int count) {
    // With a count of 3, the tests see 3, 2, 1, 0 and so on, which lights the first three images.
    for (const Ref<Sprite>& star : starImages) star->color = count-- > 0 ? untinted : unlitStar;
}

void UIManager::showReviewInput(bool shown) {
    reviewInputSection->setActive(shown);
    reviewOnlyStarsObject->setActive(!shown);
}

void UIManager::reportFirstRating(int rating) {
    AnalyticsEventManager& analytics = *AnalyticsEventManager::Instance;
    if (rating > midRating) {
        analytics.LogHighRating(rating);
    } else if (rating == midRating) {
        analytics.LogMidRating(rating);
    } else {
        analytics.LogLowRating(rating);
    }
}

} // namespace pinvale
