// clang-format off
#include "shell/UIManager.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void UIManager::showMessage(const std::string& message, int colorIndex, bool closeButtonActive) {} // PENDING
void UIManager::closeMessage() {} // PENDING
void UIManager::showDeveloperMessage(const std::string& message) {} // PENDING
void UIManager::closeDeveloperMessage() {} // PENDING
auto UIManager::termsAgreed() -> bool { return {}; } // PENDING
void UIManager::requireTerms(Action proceed, Refusal refusal) {} // PENDING
void UIManager::goToTerms() {} // PENDING
void UIManager::goToPrivacyPolicy() {} // PENDING
void UIManager::openRewardPanel(int crownCount) {} // PENDING
auto UIManager::GetNumberWithPrefix(int number) -> std::string { return {}; } // PENDING
void UIManager::activateDiscordButton() {} // PENDING
void UIManager::openDiscord() {} // PENDING
void UIManager::OpenReviewPanel() {} // PENDING
void UIManager::GiveAStar(int rating) {} // PENDING
void UIManager::SubmitRating() {} // PENDING
void UIManager::CloseReviewPanel() {} // PENDING
auto UIManager::blockingPanelsActive() const -> bool { return {}; } // PENDING
void UIManager::disableRestartPanels() {} // PENDING
void UIManager::onStart() {} // PENDING
void UIManager::onFrame() {} // PENDING
void UIManager::lightStars(int count) {} // PENDING
void UIManager::showReviewInput(bool shown) {} // PENDING
void UIManager::reportFirstRating(int rating) {} // PENDING

} // namespace pinvale
