/*
 * Wires the buttons of the shared panels to their handlers, and fills, shows and hides those
 * panels on request. onStart adds the fixed handlers, while the agree button gets its handler in
 * requireTerms, since that one carries the caller's action. The agreement itself is kept in the
 * preferences and so outlasts a run. The terms and privacy pages are tried as links first and
 * otherwise shown as text in the page panel.
 */
#include "shell/UIManager.h"

#include "platform/core/Strings.h"
#include "platform/services/OutsideServices.h"
#include "platform/services/ShippedPage.h"
#include "platform/storage/Preferences.h"
#include "shell/ObjectLists.h"
#include "shell/SoundMaker.h"

namespace pinvale {
namespace {

// Written with setFlag and read with getInt, where any value but 0 counts as agreed.
constexpr const char* termsKey = "termsAndPolicy";

} // namespace

void UIManager::onStart() {
    okButton->onClick.add([this] { closeMessage(); });
    closeMessageButton->onClick.add([this] { closeMessage(); });
    termsButton->onClick.add([this] { goToTerms(); });
    policyButton->onClick.add([this] { goToPrivacyPolicy(); });
    closeTermsAndPolicyButton->onClick.add([this] { TermsAndPolicyPopUp->hide(); });
    closePageButton->onClick.add([this] { pagePanel->hide(); });
    closeRewardButton->onClick.add([this] {
        rewardPanel->hide();
        SoundMaker::instance->playClickSound();
    });
    for (const Ref<Button>& button : existing<Button>({discordButton, discordButtonDaily, discordButtonLOTD})) {
        button->onClick.add([this] { openDiscord(); });
    }
    int stars = 0;
    // Stars are numbered by their place in starButtons, from 1, so the list must run from the
    // lowest star to the highest. Each handler captures its own number by value.
    for (const Ref<Button>& star : starButtons) star->onClick.add([this, rating = ++stars] { GiveAStar(rating); });
    submitButton->onClick.add([this] { SubmitRating(); });
    closeReviewPanelButton->onClick.add([this] { CloseReviewPanel(); });
}

void UIManager::showMessage(const std::string& message, int colorIndex, bool closeButtonActive) {
    messageText->text = message;
    // at() throws if colorIndex has no entry in messageColors, so the list must cover every
    // MessageColor.
    messageBackground->color = messageColors.at(colorIndex);
    closeMessageButton->setActive(closeButtonActive);
    messageObject->show();
}

void UIManager::closeMessage() {
    messageObject->hide();
}

void UIManager::showDeveloperMessage(const std::string& message) {
    developerMessageText->text = message;
    developerMessage->show();
}

void UIManager::closeDeveloperMessage() {
    developerMessage->hide();
}

bool UIManager::termsAgreed() {
    return prefs().getInt(termsKey) != 0;
}

void UIManager::requireTerms(Action proceed, Refusal refusal) {
    if (termsAgreed()) return callIfSet(proceed);
    closeTermsAndPolicyButton->setActive(refusal == Refusal::Allowed);
    TermsAndPolicyPopUp->show();
    // Set here rather than added as in onStart, so that an action left over from an earlier,
    // refused request does not run as well.
    agreeToTermsAndPolicyButton->onClick.set([this, proceed = std::move(proceed)] {
        // Stored before proceed runs, so a further terms check inside it already passes.
        prefs().setFlag(termsKey, true);
        TermsAndPolicyPopUp->hide();
        // Undoes the hiding done for Refusal::NotOffered.
        closeTermsAndPolicyButton->setActive(true);
        callIfSet(proceed);
    });
}

void UIManager::goToTerms() {
    if (!openLink(services().settings.termsUrl)) showShippedPage("terms.html");
}

void UIManager::goToPrivacyPolicy() {
    if (!openLink(services().settings.privacyUrl)) showShippedPage("privacy.html");
}

void UIManager::showShippedPage(std::string_view fileName) {
    const ShippedPage page = ShippedPage::read(fileName);
    pageTitle->text = page.title;
    pageText->text = join(page.paragraphs, "\n\n");
    pagePanel->show();
}

void UIManager::openRewardPanel(int crownCount) {
    rewardText->text = "You scored 1st on Yesterday's Daily Speedrun. Congratulations! This is your " +
                       GetNumberWithPrefix(crownCount) + " crown";
    rewardPanel->show();
}

std::string UIManager::GetNumberWithPrefix(int number) {
    constexpr std::array suffixes{"th", "st", "nd", "rd"};
    // A negative number gives a last digit of 0 or below, which ends in "th" like 0 and 4 to 9.
    const int last = number % 10;
    // The tens digit decides first: 112 has tens digit 1 and becomes "112th", while 22 has tens
    // digit 2 and last digit 2 and becomes "22nd".
    const bool teen = number % 100 / 10 == 1;
    return std::to_string(number) + suffixes[teen || last < 0 || last > 3 ? 0 : last];
}

void UIManager::activateDiscordButton() {
    discordButton->setActive(!discordLink.empty());
}

void UIManager::openDiscord() {
    // The link can come from a server, which must not get to open files or start programs here.
    if (discordLink.starts_with("https://") || discordLink.starts_with("http://")) openLink(discordLink);
}

bool UIManager::blockingPanelsActive() const {
    return anyActive(blockingPanels);
}

void UIManager::disableRestartPanels() {
    setAllActive(restartPanels, false);
}

} // namespace pinvale
