/*
 * Lets the player choose or change the display name and keeps the waiting period between changes.
 * A typed name goes from confirm to changeUsername and on to the online service, whose answer ends
 * in onNameChanged or onNameRefused. `nameRequest_` holds the actions of the current opening, and
 * closing or success takes them out, so they run at most once. The waiting period is counted from
 * the time stamp of one player data entry, which a rename writes and a first name does not.
 */
#include "backend/BackEndManager.h"
#include "backend/NicknamePanel.h"
#include "backend/UGCManager.h"
#include "backend/loginManager.h"
#include "platform/core/Dates.h"
#include "platform/core/Strings.h"
#include "platform/services/OnlineService.h"
#include "platform/storage/Preferences.h"
#include "shell/SoundMaker.h"
#include "shell/UIManager.h"
#include "userlevels/swipePageLogic.h"

namespace pinvale::BackEnd {
namespace {

constexpr float editControlRadius = 0.15f; // World units.
constexpr const char* nameTaken = "This nickname isn't available. Enter a different one";

/// The player data whose time stamp starts the waiting period.
constexpr const char* lastNameKey = "LastDisplayName";

std::string nextChangeMessage(TimePoint next) {
    return fmt::format("The next nickname change is not allowed until {}", formatDate(next, DateForm::UsDay));
}

/// The server's word on when the name may change again.
std::optional<TimePoint> nextChangeOf(const online::Error& error) {
    // The detail is a list of texts, of which the first is read. A missing or empty list gives no
    // date, and the caller chooses the substitute.
    const auto found = error.details.find("nextChange");
    if (found == error.details.end() || found->second.empty()) return std::nullopt;
    return parseDate(found->second.front(), DateForm::IsoSeconds);
}

} // namespace

void loginManager::onFrame() {
    tellOfDataNotice();
    // Without the check for an open panel, a press on the control behind it would open it again
    // and replace the pending request.
    if (editControlPressed() && !nicknamePanel->isActive()) EditUsername();
}

// Being pressed is not enough: the pointer must also lie within the radius of the control's
// centre, both measured in world units. A press 0.1 away counts, one 0.2 away does not.
bool loginManager::editControlPressed() const {
    if (!pointer().pressed || !editUsernameButton->isPressed()) return false;
    const Vec2 control = mainCamera().screenToWorld(Vec2(editUsernameButton->object()->position()));
    return glm::distance(pointer().worldPosition(), control) < editControlRadius;
}

void loginManager::EditUsername() {
    SoundMaker::instance->playClickSound();
    // An empty request, since a plain rename has nobody waiting for its outcome.
    openNicknamePanel({});

    // The warning is shown once, and the flag in the preferences remembers that between runs.
    if (prefs().getFlag("displayNameChangeMessage")) return;
    prefs().setFlag("displayNameChangeMessage", true);
    UIManager::instance->showMessage(
        fmt::format("Be careful when choosing username, you can change it only once every {} days",
                    usernameChangeLimit),
        InfoMessage, true);
}

void loginManager::openNicknamePanel(NameRequest request) {
    // Replaces whatever request was left from an earlier opening; its actions are dropped without
    // being run.
    nameRequest_ = std::move(request);
    nicknamePanel->open();
}

void loginManager::closeAction() {
    // Taken out before anything else runs, so if `onClosed` opens the panel again, the new request
    // is not wiped by this call.
    const NameRequest request = std::exchange(nameRequest_, {});
    nicknamePanel->closeNicknamePanel();
    if (request.fromLevelCreator) {
        swipePageLogic::instance->deactivateLoadingScreensLevelCreator();
    } else {
        swipePageLogic::instance->deactivateAllLoadingScreens();
    }
    SoundMaker::instance->playClickSound();
    callIfSet(request.onClosed);
}

void loginManager::confirm(const std::string& typed) {
    // A space at either end is easily typed and never part of a name.
    const std::string name = trim(typed);
    if (name.empty()) return nicknamePanel->showTheErrorMessage("Please enter a nickname");
    // Compared after trimming and with case respected. The panel stays open and confirming stays
    // allowed, so the player can simply type another name.
    if (name == reservedName) {
        UIManager::instance->showMessage(
            "This is not a search field. \n You should write what you want your username to be", ErrorMessage, true);
        return nicknamePanel->showTheErrorMessage(nameTaken);
    }

    // Keeps a second press from sending another request while this one is pending. A refusal by
    // the service allows confirming again.
    nicknamePanel->allowConfirm(false);
    // With 0 free tries the first attempt still goes straight through, as the counter is 0 then;
    // the second finds it at 1 and takes the other route.
    if (usernameChangeTries_ <= freeUsernameChangeTries) return changeUsername(name);
    swipePageLogic::instance->adTriggeringAction([this, name] { changeUsername(name); });
}

void loginManager::changeUsername(const std::string& name) {
    // Counted before any check, so refused attempts use up the free tries as well.
    ++usernameChangeTries_;
    if (userProfileData.displayName && !UpdateDisplayNameAllowed()) {
        // The date is certain to exist here, because UpdateDisplayNameAllowed returns false only
        // when there is one.
        return nicknamePanel->showTheErrorMessage(nextChangeMessage(*nextNameChange()));
    }
    onlineService().setDisplayName(
        name, [this](const std::string& stored) { onNameChanged(stored); },
        [this](const online::Error& error) { onNameRefused(error); });
}

void loginManager::onNameChanged(const std::string& name) {
    // A first name does not start the waiting period.
    if (userProfileData.displayName) {
        // Has to be decided before setNickname below, which fills `displayName` and would make a
        // first name look like a rename.
        BackEndManager::instance->SetUserData({{lastNameKey, name}}, [this, name] {
            // Updates the local copy once the service has accepted the write, so the waiting
            // period applies without a new sign-in. The device clock supplies the time stamp. If
            // the data was never read, there is no copy to update.
            if (userProfileData.data) (*userProfileData.data)[lastNameKey] = {name, deviceClock().now()};
        });
    }
    setNickname(name);
    nicknamePanel->closeNicknamePanel();
    callIfSet(std::exchange(nameRequest_, {}).onNamed);
}

void loginManager::onNameRefused(const online::Error& error) {
    nicknamePanel->allowConfirm(true);
    switch (error.code) {
    case online::ErrorCode::NameTaken:
        nicknamePanel->showTheErrorMessage(nameTaken);
        break;
    case online::ErrorCode::LimitReached:
        // If the service sent no readable date, the message names the current day of the device
        // clock.
        nicknamePanel->showTheErrorMessage(nextChangeMessage(nextChangeOf(error).value_or(deviceClock().now())));
        break;
    case online::ErrorCode::ProfaneName:
        nicknamePanel->showTheErrorMessage("This nickname isn't appropriate. Enter a different one");
        UIManager::instance->showMessage("trying to set innapropriate nickname is going to lead to account ban",
                                         ErrorMessage, true);
        break;
    default:
        nicknamePanel->showTheErrorMessage("Something went wrong");
    }
}

void loginManager::setNickname(const std::optional<std::string>& name) {
    // Two places hold the name, and setting them together keeps them equal. An absent name stays
    // absent in both; "Username" is just what the home page shows for it.
    userProfileData.displayName = BackEndManager::instance->playerTitleDisplayName = name;
    swipePageLogic::instance->setNicknameTexts();
    usernameTextHomePage->text = name.value_or("Username");
}

// Compares with the server's time, not the device's. No recorded rename means allowed, and so does
// the exact moment the period ends.
bool loginManager::UpdateDisplayNameAllowed() const {
    const auto next = nextNameChange();
    return !next || *next <= UGCManager::Instance->backendTime;
}

std::optional<TimePoint> loginManager::nextNameChange() const {
    // An empty value covers a missing key and data that was never read, so `record` cannot be null
    // on the next line. With a limit of 30, a change on day 1 allows the next on day 31.
    if (userProfileData.value(lastNameKey).empty()) return std::nullopt;
    return addDays(userProfileData.record(lastNameKey)->lastUpdated, usernameChangeLimit);
}

} // namespace pinvale::BackEnd
