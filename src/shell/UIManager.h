#pragma once

#include "platform/Platform.h"

namespace pinvale {

class Button;
class InputField;
class StartPanel;

/// The positions in UIManager::messageColors.
enum MessageColor { InfoMessage = 0, ErrorMessage = 1, SuccessMessage = 2 };

/// The panels that the whole game shares.
class UIManager : public Manager {
public:
    static inline Ref<UIManager> instance;

    Ref<StartPanel> startPanel;

    // Message box

    Ref<Object> messageObject;
    Ref<Text> messageText;
    Ref<Sprite> messageBackground;
    std::vector<Color> messageColors;
    Ref<Button> okButton;
    Ref<Button> closeMessageButton;
    Ref<Object> developerMessage;
    Ref<Text> developerMessageText;

    /// Replaces the message on show, if any. `colorIndex` is a MessageColor.
    void showMessage(const std::string& message, int colorIndex, bool closeButtonActive);
    void closeMessage();
    void showDeveloperMessage(const std::string& message);
    void closeDeveloperMessage();

    // Terms

    Ref<Object> TermsAndPolicyPopUp;
    Ref<Button> termsButton;
    Ref<Button> policyButton;
    Ref<Button> closeTermsAndPolicyButton;
    Ref<Button> agreeToTermsAndPolicyButton;

    enum class Refusal { Allowed, NotOffered };

    static bool termsAgreed();
    /// The terms gate: runs `proceed` at once if the terms are agreed, else when the player agrees to them.
    void requireTerms(Action proceed, Refusal refusal = Refusal::Allowed);
    /// In the browser, or else inside the game.
    void goToTerms();
    void goToPrivacyPolicy();

    // A shipped page, shown inside the game where no browser opens it.

    Ref<Object> pagePanel;
    Ref<Text> pageTitle;
    Ref<Text> pageText;
    Ref<Button> closePageButton;

    void showShippedPage(std::string_view fileName);

    // Crown

    Ref<Object> rewardPanel;
    Ref<Text> rewardText;
    Ref<Button> closeRewardButton;

    void openRewardPanel(int crownCount);
    /// "1st", "2nd", "11th".
    static std::string GetNumberWithPrefix(int number);

    // Community. The buttons lie on the screens of other areas, which set them.

    std::string discordLink; ///< Empty for none.
    Ref<Button> discordButton;
    Ref<Button> discordButtonDaily;
    Ref<Button> discordButtonLOTD;

    void activateDiscordButton();
    void openDiscord();

    // Rating prompt

    Ref<Object> reviewPanel;
    Refs<Button> starButtons;
    Refs<Sprite> starImages;
    Ref<Object> reviewOnlyStarsObject;
    Ref<Object> reviewInputSection;
    Ref<InputField> reviewInput;
    Ref<Button> submitButton;
    Ref<Button> closeReviewPanelButton;
    int starRating = 0;          ///< The stars given, 1 to 5.
    float reviewPanelTimer = 0;  ///< Seconds until a five-star prompt closes; no star counts meanwhile.
    bool ratingSelected = false; ///< A star was given in this run.

    // Minutes, from the server settings. Only kept: the prompt follows GameSettings::reviewTime.
    float reviewTime = 0;
    float reviewTimer = 0;

    /// Opens once on a device, and only after GameSettings::reviewTime minutes of play.
    void OpenReviewPanel();
    void GiveAStar(int rating);
    void SubmitRating();
    void CloseReviewPanel();

    // Input gates. Each area adds its own panels.

    Refs<Object> blockingPanels; ///< While one is shown, the launcher takes no presses.
    Refs<Object> restartPanels;  ///< Hidden at every restart of a level.

    bool blockingPanelsActive() const;
    void disableRestartPanels();

    void onStart() override;
    void onFrame() override;

private:
    void lightStars(int count);
    void showReviewInput(bool shown);
    void reportFirstRating(int rating);
};

} // namespace pinvale
