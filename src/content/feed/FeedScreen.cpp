/*
 * Builds the feed's main screen, its report and delete dialogs, and the poster with a level's QR
 * code. The builders mostly create widgets and leave handles in swipePageLogic, searchManager or
 * QRCodeGeneratorScript, which attach the behaviour; only restart, the copy notice and leaving the
 * poster are wired here. addLevelButtons is open to other screens, so it returns its buttons
 * instead of storing them in the feed.
 */
#include "content/feed/FeedContent.h"
#include "content/levels/LevelRoot.h"
#include "content/shell/ShellTemplates.h"
#include "play/Movement2.h"
#include "shell/PopUp.h"
#include "userlevels/FeedFilters.h"
#include "userlevels/QRCodeGeneratorScript.h"
#include "userlevels/searchManager.h"

namespace pinvale::content {
namespace {

// Writes into feed.filters and searchManager::instance, so both must be set before the screen is
// built. buildFeed sees to that by adding the filters and building the search first.
void addTopBar(const Ui& panel, swipePageLogic& feed) {
    feed.backButton = panel.at(theme::backPlace).iconButton("back", "arrow-left");
    searchManager::instance->openSearchButton = panel.at(120, theme::topBarY).iconButton("search", "account-search");

    const auto filter = panel.at(252, theme::topBarY).width(184).tint(theme::panel).pillButton("filter");
    Ui::inside(filter).width(24).tint(theme::sky).icon("filter-variant");
    feed.filters->filterIconText = Ui::inside(filter).grow().text("recent", "filterLabel");
    feed.filters->mainPageFilterButton = filter;

    feed.myAccountButton = panel.at(436, theme::topBarY).width(160).tint(theme::panel).pillButton("myAccount");
    Ui::inside(feed.myAccountButton).width(24).tint(theme::mint).icon("account");
    feed.nicknameText = Ui::inside(feed.myAccountButton).grow().font(theme::captionFont).text("my Account", "nickname");
    // The same object as myAccountButton under a second handle: hiding it through either one hides
    // the account button.
    feed.underCoinCounter = feed.myAccountButton->object();
}

/// Both stand below a profile's tabs, and so serve the feed and the profile alike.
void addListStates(const Ui& panel, swipePageLogic& feed) {
    // The spinner and the empty notice share this spot and both start hidden. Showing the two
    // together would make them overlap.
    const Ui place = panel.at(theme::centerX, 150);
    feed.inGameLoadingAnimation = place.spinner("listSpinner");
    feed.inGameLoadingAnimation->hide();

    const Ui empty = place.width(320).spacing(theme::smallGap).column("noLevels");
    empty.width(56).tint(theme::dim).icon("inbox");
    empty.tint(theme::dim).text("No levels here yet");
    feed.noLevelsText = empty.root();
    feed.noLevelsText->hide();
}

void buildReportPopUp(const Ui& layer, swipePageLogic& feed) {
    const auto card = layer.dialog("reportPopUp", "Report this level");
    card.emblem("flag", theme::coral);
    feed.closeReportPopupButton = card.closeButton();
    feed.reportDropdown = card.dropdown(
        "reportCategory", {"Offensive content", "Profanity", "Spam", "Poor performance", "Malware", "Other"});
    feed.reportReasonInput = card.field("reportReason", "Tell us more");
    feed.reportReasonInput->characterLimit = 200;
    feed.reportButton = card.danger("sendReport", "Report");
    // The inner assignment stores the root and hands the same object to pauseWhileShown, so the
    // handle and the pausing panel cannot differ.
    pauseWhileShown(feed, feed.reportPopUp = card.root());
}

void buildDeletePopUp(const Ui& layer, swipePageLogic& feed) {
    const auto card = layer.dialog("deletePopUp", "Delete this level?");
    card.emblem("delete", theme::coral);
    card.caption("It leaves the feeds for good");
    const Ui buttons = card.row();
    feed.closeDeletePopupButton = buttons.secondary("keepLevel", "Keep");
    feed.deleteButton = buttons.danger("confirmDelete", "Delete");
    pauseWhileShown(feed, feed.deletePopUp = card.root());
}

void addMiniature(const Ui& place, QRCodeGeneratorScript& poster) {
    // The level is laid out in its own units, so the scale sits on the parent, where the counter
    // and the slot both inherit it. At 36, something 5 units wide takes up 180 pixels.
    constexpr float pixelsPerUnit = 36;
    const Ref<Object> field = place.group("miniature").root();
    field->setLocalScale(pixelsPerUnit);
    poster.counterText = makeBounceCounter(field, "bounces");
    poster.miniature = makeLevelSlot(field, "level", ObjectUse::Miniature);
}

} // namespace

// Fills the two rails from the bottom up: railY gives 164, 236 and 308 for the indexes 0, 1 and 2.
// Only restart gets its full action here. The copy buttons merely show the notice, and the caller
// has to wire the rest through the returned handles.
LevelButtons addLevelButtons(const Ui& panel, const Stage& stage, swipePageLogic& feed) {
    LevelButtons buttons;
    buttons.lock = addLockButton(panel.at(leftRailX, railY(0)), feed);
    // Movement2 is looked up at the moment of the tap, so its instance need not exist while the
    // screen is being built.
    panel.at(leftRailX, railY(1)).iconButton("restart", "refresh")->onClick.add([] {
        Movement2::instance->tryRestart();
    });
    buttons.refresh = panel.at(leftRailX, railY(2)).iconButton("reload", "cloud-download");

    // Over the row under the field for a moment, so that the level in play stays in sight.
    const Ref<PopUp> copied =
        addToast(stage.layer(Layer::Toast), {theme::centerX, theme::bottomBarY}, "Level code copied");
    buttons.qrCode = panel.at(rightRailX, railY(0)).iconButton("qrCode", "qrcode");
    buttons.copyCode = panel.at(rightRailX, railY(1)).iconButton("copyCode", "content-copy");
    buttons.copyForEditor = panel.at(rightRailX, railY(2)).iconButton("copyForEditor", "pencil-box-outline");
    for (const Ref<Button>& copy : {buttons.copyCode, buttons.copyForEditor}) {
        // The handler holds its own copy of the handle, since the local one is gone when a tap
        // comes. Showing the notice does not depend on the copying itself, which is done by
        // handlers added elsewhere.
        copy->onClick.add([copied] { copied->show(); });
    }
    return buttons;
}

void buildFeedScreen(Stage& stage, swipePageLogic& feed) {
    const Ui hud(stage.layer(Layer::Hud));
    const Ui panel = hud.group("userLevelsPanel");
    feed.userLevelsPanel = panel.root();
    feed.userLevelsPanel->hide();
    feed.likedColor = theme::coral;
    feed.notLikedColor = theme::ink;

    addTopBar(panel, feed);
    const LevelButtons rails = addLevelButtons(panel, stage, feed);
    feed.lockButton = rails.lock;
    feed.refreshButton = rails.refresh;
    feed.qrCodeButton = rails.qrCode;
    feed.copyCodeButton = rails.copyCode;
    feed.copy1 = rails.copyForEditor;
    feed.plusButton = panel.at(488, theme::bottomBarY).tint(theme::mint).iconButton("newLevel", "plus");
    // Goes on the HUD and not into userLevelsPanel, so hiding that panel does not hide the spinner
    // or the notice, and the profile can use them too.
    addListStates(hud, feed);
}

void buildFeedDialogs(Stage& stage, swipePageLogic& feed) {
    const Ui layer(stage.layer(Layer::Dialog));
    buildReportPopUp(layer, feed);
    buildDeletePopUp(layer, feed);
}

void buildPoster(Stage& stage, swipePageLogic& feed) {
    QRCodeGeneratorScript& poster = *stage.addManager<QRCodeGeneratorScript>("QRCodeGeneratorScript");
    const auto screen = Ui(stage.layer(Layer::Dialog)).screen("poster", "Scan to play");
    pauseWhileShown(feed, poster.poster = screen.root());
    onTap(screen.back, [&poster] { poster.deactivateQRCode(); });

    const Ui& canvas = screen.canvas;
    // A second way out besides the back button: a tap on this QR icon closes the poster through
    // the same call.
    onTap(canvas.at(488, theme::topBarY).iconButton("qrCode", "qrcode"), [&poster] { poster.deactivateQRCode(); });
    // A square as wide as the content, made without a picture. Like the credits, which begin as an
    // empty text, it is filled later through the handle in poster.
    poster.qrCodeImage = canvas.at(theme::centerX, 618).image("qrCodeImage", {}, Vec2(theme::contentWidth));
    addMiniature(canvas.at(140, 186), poster);
    canvas.at(384, 214).caption("A Pinvale level by");
    poster.creditsText = canvas.at(384, 174).size(250, 44).title("", "credits");
}

} // namespace pinvale::content
