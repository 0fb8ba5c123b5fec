/*
 * Leads the player through the checks before an online screen: terms or signed-out message,
 * service switch, the screen's own check, sign-in, then display name. Each step calls the next or
 * stops, and `onReady` runs at the end. Steps that wait for an answer carry a copy of the gate in
 * their callbacks. From the moment setBusy turns the waiting on, a refusal must also turn it off.
 */
#include "backend/SignInGate.h"

#include "backend/BackEndManager.h"
#include "platform/core/Dates.h"
#include "platform/core/Strings.h"
#include "shell/UIManager.h"
#include "userlevels/swipePageLogic.h"

namespace pinvale::BackEnd {
namespace {

void showError(const std::string& message) {
    UIManager::instance->showMessage(message, ErrorMessage, true);
}

void showBanNotice(const online::Error& error) {
    if (const auto notice = banNotice(error, deviceClock().now())) showError(*notice);
}

std::string timeLeft(std::chrono::milliseconds left) {
    using namespace std::chrono;
    // Hours and minutes are what remains after the larger unit: 1500 minutes left give 1 days, 1
    // hours, 0 minutes.
    return fmt::format("{0} days, {1} hours, {2} minutes", duration_cast<days>(left).count(),
                       duration_cast<hours>(left).count() % 24, duration_cast<minutes>(left).count() % 60);
}

} // namespace

std::optional<std::string> banNotice(const online::Error& error, TimePoint now) {
    if (error.code != online::ErrorCode::Banned || error.details.empty()) return std::nullopt;
    // Only the last entry is told. An end that is absent or cannot be parsed reads as permanent.
    const auto& [reason, ends] = *error.details.rbegin();
    const auto end = ends.empty() ? std::nullopt : parseDate(ends.front(), DateForm::IsoSeconds);
    return fmt::format("{}\n\nExpires in: {}", reason, end ? timeLeft(*end - now) : "permanent");
}

void SignInGate::enter() const {
    if (signedOutMessage.empty()) return UIManager::instance->requireTerms([gate = *this] { gate.passChecks(); });
    if (!BackEndManager::instance->logedIn) return showError(signedOutMessage);
    passChecks();
}

void SignInGate::passChecks() const {
    if (!BackEndManager::instance->serviceActive && !serviceOffMessage.empty()) return showError(serviceOffMessage);
    if (mayEnter && !mayEnter()) return;

    // Comes after the checks above, so their early returns have no busy look to undo.
    setBusy(true);
    if (!BackEndManager::instance->logedIn) return signIn();
    askForName();
}

void SignInGate::signIn() const {
    const auto OnLoginSuccess = [gate = *this] {
        // The busy look is already on here, so a refusal has to end it. No message is added, as
        // the screen shows its own.
        if (gate.mayEnterAfterSignIn && !gate.mayEnterAfterSignIn()) return gate.setBusy(false);
        gate.askForName();
    };
    const auto OnLoginFailure = [gate = *this](const std::string& resErr) {
        // Checking the connection would not help: the player must give the game the server's certificate.
        if (contains(resErr, online::untrustedServerMessage)) return gate.fail(online::untrustedServerMessage);
        gate.fail(gate.fromLevelCreator && contains(resErr, "banned") ? resErr : gate.failureMessage);
    };
    // For publishing, OnLoginFailure already shows the ban text, so no separate notice is passed.
    // Other screens get the notice with the reason and the time left.
    const online::OnError OnLoginFailureBackendError = fromLevelCreator ? online::OnError() : showBanNotice;
    loginManager::instance->Login(OnLoginSuccess, OnLoginFailure, OnLoginFailureBackendError);
}

void SignInGate::askForName() const {
    const bool required = needsName || loginManager::instance->displayNameAlwaysRequired;
    if (!required || BackEndManager::instance->playerTitleDisplayName) return callIfSet(onReady);
    loginManager::instance->openNicknamePanel(
        {onReady, [gate = *this] { gate.fail(gate.nameNeededMessage); }, fromLevelCreator});
}

void SignInGate::setBusy(bool busy) const {
    if (!showBusy) return;
    swipePageLogic::instance->waitPanel->setActive(busy);
    showBusy(busy);
}

void SignInGate::fail(const std::string& message) const {
    showError(message);
    setBusy(false);
}

} // namespace pinvale::BackEnd
