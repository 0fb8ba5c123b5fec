#pragma once

#include "backend/PlayerFiles.h"
#include "backend/UserBackendProfile.h"
#include "platform/Platform.h"

namespace pinvale::BackEnd {

class NicknamePanel;

/// Runs the sign-in, keeps the player's profile, and sets the display name.
class loginManager : public Manager {
public:
    static inline Ref<loginManager> instance;

    static constexpr const char* serviceOffMessage = "the server is temporary disabled";
    static constexpr const char* replacedDeviceIdMessage =
        "The key to your account on this device could not be read, so you have a new account. The old key is kept "
        "in {}";
    static constexpr const char* replacedFolderMessage =
        "{} was not a folder, so the key to your account on this device was lost and you have a new account. What "
        "stood there is kept as {}";
    static constexpr const char* dataRestoredMessage =
        "The data of your account on this device was damaged, so it has been brought back from a copy of {}. What you "
        "did after that may be missing. The damaged file is kept in {}";
    static constexpr const char* dataReplacedMessage =
        "The data of your account on this device was damaged and had no sound copy, so you have a new account. The "
        "damaged file is kept in {}";
    static constexpr const char* dataDamagedMessage =
        "The data of your account on this device has been damaged. Restart the game to bring back its latest copy";
    static constexpr const char* nameNeededMessage = "You have to enter a username for this feature";

    // Sign-in

    UserBackendProfile userProfileData;
    float totalMinutes = 0;
    int sessionNumber = 0;

    /// Signs in, reconciles the device with the service and starts loading the player's records. Either
    /// `onLoginSuccess` or `onLoginFailure` runs, the latter with an error report; when the device sign-in itself
    /// failed, `onLoginFailureBackendError` follows. Calls may overlap, and every action may be empty.
    void Login(Action onLoginSuccess, OnText onLoginFailure, online::OnError onLoginFailureBackendError = {});

    // Display name (loginManager_nickname.cpp)

    /// What a feature that cannot go on without a name wants of the nickname panel.
    struct NameRequest {
        Action onNamed;
        Action onClosed;
        bool fromLevelCreator = false; ///< Closing then ends only the editor's waiting screens.
    };

    Ref<NicknamePanel> nicknamePanel;
    Ref<Text> usernameTextHomePage;
    Ref<Control> editUsernameButton; ///< Only a press near its centre counts.

    bool displayNameAlwaysRequired = false;
    int usernameChangeLimit = 30;    ///< Days between changes of an existing name.
    int freeUsernameChangeTries = 0; ///< Later attempts of a run go through the follow-up gate.
    std::string reservedName;        ///< What players type when they take the panel for a search field.

    /// Opens the panel for a feature. The request holds for this opening only.
    void openNicknamePanel(NameRequest request);
    /// Opens the panel for a plain rename, with a warning about the waiting period the first time.
    void EditUsername();

    // The panel's two buttons.
    void confirm(const std::string& typed);
    void closeAction();

    void setNickname(const std::optional<std::string>& name);
    bool UpdateDisplayNameAllowed() const;

    void onFrame() override;

private:
    void continueSignIn(const online::SignIn& signIn, const Action& onLoginSuccess, const OnText& onLoginFailure);
    void tellOfReplacedDeviceId();
    void tellOfDataNotice();
    void adoptPlayerData();
    void countSession();
    void mergeProgress();
    Sequence LoadAllDataSequentially();
    void settleDisplayName(const Action& onLoginSuccess, const OnText& onLoginFailure);

    bool editControlPressed() const;
    void changeUsername(const std::string& name);
    void onNameChanged(const std::string& name);
    void onNameRefused(const online::Error& error);
    std::optional<TimePoint> nextNameChange() const;

    NameRequest nameRequest_;
    int usernameChangeTries_ = 0;
};

} // namespace pinvale::BackEnd
