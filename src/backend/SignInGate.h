#pragma once

#include "backend/loginManager.h"

namespace pinvale::BackEnd {

/// What stands between a button and an online screen: the terms, the service switch, the sign-in and the display
/// name. A screen states only how it differs:
///
///     SignInGate{.onReady = [this] { openBoard(); }, .showBusy = [this](bool busy) { spinner->setActive(busy); }}
///         .enter();
struct SignInGate {
    /// Runs once everything is passed. The busy look and the wait panel are then the screen's to end.
    Action onReady;

    /// Called with true when the waiting begins, and with false when it ends in failure. The gate shows and hides the
    /// shared wait panel along with it; a screen without a busy look gets no wait panel.
    std::function<void(bool busy)> showBusy;

    /// The screen's own checks before the waiting begins. It shows its own message when it answers false.
    std::function<bool()> mayEnter;
    /// The same after a sign-in on demand, which may have brought new settings.
    std::function<bool()> mayEnterAfterSignIn;

    /// When set, a signed-out player is turned away with it, rather than asked for the terms and signed in.
    std::string signedOutMessage;
    /// When empty, the service switch is not looked at.
    std::string serviceOffMessage = loginManager::serviceOffMessage;
    std::string failureMessage = "can’t log in, check your internet connection";

    bool needsName = false; ///< Whatever the server settings say.
    std::string nameNeededMessage = loginManager::nameNeededMessage;

    /// For publishing: a ban is told in the service's words, and closing the nickname panel leaves the feed alone.
    bool fromLevelCreator = false;

    /// Works on copies, so the gate may be a temporary.
    void enter() const;

private:
    void passChecks() const;
    void signIn() const;
    void askForName() const;
    void setBusy(bool busy) const;
    void fail(const std::string& message) const;
};

/// The reason of a ban and the time it has left; nothing for any other error.
std::optional<std::string> banNotice(const online::Error& error, TimePoint now);

} // namespace pinvale::BackEnd
