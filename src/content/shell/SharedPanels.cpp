/*
 * Builds the panels that any area may need on top: crown, rating, makers' message, terms, the page
 * reader and the message box. The builders put texts, buttons and roots into UIManager's fields,
 * mostly without listeners. buildSharedPanels runs them all on the Message layer and then
 * registers their roots as blocking panels.
 */
#include "content/shell/ShellScreens.h"
#include "shell/UIManager.h"

namespace pinvale::content {
namespace {

void buildTermsPopUp(const Ui& ui, UIManager& shell) {
    const auto card = ui.dialog("terms", "Before you play");
    shell.TermsAndPolicyPopUp = card.root();
    card.emblem("file-document", theme::sky);
    card.caption("Please read these two short pages");
    // The two links and the agree and close buttons are stored without a listener; what they do is
    // up to UIManager.
    shell.termsButton = card.link("readTerms", "Terms of use");
    shell.policyButton = card.link("readPolicy", "Privacy policy");
    shell.agreeToTermsAndPolicyButton = card.primary("agree", "I agree");
    shell.closeTermsAndPolicyButton = card.closeButton("closeTerms");
}

/// Over the terms, whose links open it.
void buildPageScreen(const Ui& ui, UIManager& shell) {
    // Title and text start empty, so one screen can serve both the terms and the policy.
    const Screen screen = ui.screen("shippedPage", "", "close");
    shell.pagePanel = screen.root();
    shell.pageTitle = screen.titleText;
    shell.closePageButton = screen.back;
    // Replaces the name the screen gave its back button, so that this one can be told apart by
    // name.
    shell.closePageButton->object()->name = "closePage";
    const ScrollList page = screen.grow().scrollList("pageText");
    shell.pageText = page.text("");
    // A long text has to break into lines, and it reads better from a common left edge than
    // centred.
    shell.pageText->wrap = true;
    shell.pageText->align = Align::Start;
    // Hidden by hand, since it is a full screen and would otherwise cover the game from the start.
    shell.pagePanel->hide();
}

void buildMessageBox(const Ui& ui, UIManager& shell) {
    const auto card = ui.dialog("messageBox", "");
    shell.messageObject = card.root();
    shell.messageBackground = card.emblem("message-text");
    // Sky is at index 0, coral at 1 and mint at 2. Keep this order, as code that picks a colour by
    // index depends on it.
    shell.messageColors = {theme::sky, theme::coral, theme::mint};
    shell.messageText = card.heading("", "message");
    shell.okButton = card.primary("ok", "OK");
    shell.closeMessageButton = card.closeButton("closeMessage");
}

void buildDeveloperMessage(const Ui& ui, UIManager& shell) {
    const auto card = ui.dialog("developerMessage", "From the makers");
    shell.developerMessage = card.root();
    card.emblem("bullhorn", theme::violet);
    shell.developerMessageText = card.text("");
    card.primary("closeDeveloperMessage", "OK")->onClick.add(withClick([&shell] { shell.closeDeveloperMessage(); }));
}

void buildCrownPanel(const Ui& ui, UIManager& shell) {
    const auto card = ui.dialog("crownPanel", "A new crown");
    shell.rewardPanel = card.root();
    // The box reserves 160 by 140 in the card's column, and the crown is placed at the middle of
    // it.
    addCrown(card.box("crownSlot", {160, 140}).content(), Vec2(0), 140);
    shell.rewardText = card.text("");
    shell.closeRewardButton = card.primary("closeCrown", "Thanks!");
}

void buildRatingPrompt(const Ui& ui, UIManager& shell) {
    constexpr Vec2 starSize{60, 60};
    const auto card = ui.dialog("ratingPrompt", "Enjoying Pinvale?");
    shell.reviewPanel = card.root();
    card.emblem("heart", theme::coral);
    shell.closeReviewPanelButton = card.closeButton("closeRating");

    const auto stars = card.spacing(theme::smallGap).row("stars");
    // Ratings count from 1 but the lists from 0: "star3" is at index 2. Image and button are added
    // in the same pass, so an index means the same star in both lists.
    for (int rating = 1; rating <= 5; ++rating) {
        const auto place = stars.box("starSlot", starSize);
        shell.starImages.push_back(place.image("starImage", Picture::art("shell/star"), starSize));
        // The picture takes no presses itself; this hotspot of the same size lies over it.
        shell.starButtons.push_back(place.hotspot(fmt::format("star{}", rating), starSize));
    }

    // The hint and the feedback column are stored separately, so that the card can ask for stars
    // first and for words afterwards.
    shell.reviewOnlyStarsObject = card.caption("Tap a star to rate the game")->object();
    const auto feedback = card.column("feedback");
    shell.reviewInputSection = feedback.root();
    feedback.caption("What should we do better?");
    shell.reviewInput = feedback.field("reviewInput", "Your thoughts");
    shell.submitButton = feedback.primary("submitRating", "Submit");
}

} // namespace

void buildSharedPanels(Stage& stage, UIManager& shell) {
    // The message layer keeps these over the dialogs of every other area.
    const Ui ui(stage.layer(Layer::Message));
    buildCrownPanel(ui, shell);
    buildRatingPrompt(ui, shell);
    buildDeveloperMessage(ui, shell);
    buildTermsPopUp(ui, shell);
    // Follows the terms, so that the page opened from them lies above them.
    buildPageScreen(ui, shell);
    buildMessageBox(ui, shell);
    // Runs after the builders because it copies the fields they fill; any earlier, the list would
    // receive empty references. The entries are added to those already there.
    shell.blockingPanels.insert(shell.blockingPanels.end(),
                                {shell.rewardPanel, shell.reviewPanel, shell.developerMessage,
                                 shell.TermsAndPolicyPopUp, shell.pagePanel, shell.messageObject});
}

} // namespace pinvale::content
