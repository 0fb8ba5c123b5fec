/*
 * Builds the account page on the HUD layer: a header with throne, figures and follow button, three
 * tabs, a set of level buttons and a back button. The widgets are stored in the feed and in a
 * ProfileHeader component, and start with placeholder texts. `feed.filters` must be set
 * beforehand, since the filter label is stored there. The tab handlers keep a reference to the
 * feed, so it has to outlive the buttons.
 */
#include "backend/loginManager.h"
#include "content/feed/FeedContent.h"
#include "content/shell/ShellTemplates.h"
#include "economy/CurrencyManager.h"
#include "economy/shop.h"
#include "economy/skin.h"
#include "userlevels/FeedFilters.h"
#include "userlevels/ProfileHeader.h"

// The header and the tabs are placed from the middle of the screen that they scroll with.
namespace pinvale::content {
namespace {

constexpr float throneBallRadius = 38;
constexpr float tabsY = -220;
constexpr Vec2 tabSize{96, theme::minTarget};

// The fixed width lets three figures stand side by side: 3 times 153 plus two gaps of 16 is 491,
// just within theme::contentWidth. The returned text is the number, which starts at 0; the label
// under it stays as given.
Ref<Text> addFigure(const Ui& row, const std::string& name, const std::string& label, Ui::Icon icon, Color color) {
    const Ui card = row.width(153).spacing(2).card(name);
    const Ui figure = card.spacing(6).row();
    figure.width(26).tint(color).icon(icon);
    const auto value = figure.heading("0", "value");
    card.height(22).caption(label);
    return value;
}

/// Copies, so that the start screen keeps the player's own throne and ball.
void dressThrone(Ref<Object> seat, int rank, const std::string& skinID) {
    const CurrencyManager& wallet = *CurrencyManager::Instance;
    const skin& ball = *shop::Instance->GetSkin(skinID);
    // Clears what an earlier call left, so that a change of rank or skin does not pile up thrones
    // and balls.
    seat->destroyChildren();
    // `rank` picks from `thrones` here and from `throneLayers` below, so both need an entry for
    // it.
    wallet.thrones.at(rank)->clone(seat)->show();
    ball.mainScreenBall->clone(seat)->show();
    // Both flags of the skin are negative and so are inverted: disableFace hides the face, and
    // notSitting hides the throne's extra layer.
    shop::Instance->face->clone(seat)->setActive(!ball.disableFace);
    wallet.throneLayers.at(rank)->clone(seat)->setActive(!ball.notSitting);
}

void addDetails(const Ui& header, ProfileHeader& profile) {
    const Ui details = header.group("details");
    profile.details = details.root();

    const Ui verification = details.at(0, 26).spacing(theme::smallGap).row("verification");
    profile.accountVerificationBadge = verification.width(24).icon("verified", "badge");
    profile.accountVerificationText = verification.font(theme::captionFont).text("");

    const Ui figures = details.at(0, -48).row("figures");
    profile.crownText = addFigure(figures, "crowns", "crowns", "crown", theme::gold);
    profile.starsText = addFigure(figures, "xp", "XP", "star", theme::sky);
    profile.creatorPointsText = addFigure(figures, "creatorPoints", "creator points", "pencil", theme::violet);

    profile.crownObject = addCrown(details.root(), {164, 190}, 56);
    profile.bigCrownObject = addCrown(details.root(), {176, 190}, 88);

    const Ref<Object> seat = details.at(0, 236).group("throne").root();
    // A length of 1 in the clones becomes 38 here. The scale sits on the seat, so it outlasts the
    // children that dressThrone replaces.
    seat->setLocalScale(throneBallRadius);
    // The seat is captured by value, because the local variable is gone by the time this is
    // called.
    profile.showThrone = [seat](int rank, const std::string& skinID) { dressThrone(seat, rank, skinID); };
}

void addHeader(const Ui& panel, swipePageLogic& feed) {
    const Ui header = panel.group("accountHeader");
    // The component sits on the header's own object, and it has to be added first, because the
    // lines below and addDetails fill its fields.
    ProfileHeader& profile = *(feed.accountHeader = header.root()->add<ProfileHeader>());
    addDetails(header, profile);
    profile.accountPageNicknameText = header.at(0, 66).size(theme::contentWidth, 50).hero("", "profileName");

    const Ui action = header.at(0, -144).size(240, theme::controlHeight);
    // The follow button and the nickname button take the same place, so they would overlap if both
    // were shown.
    profile.followButton = action.primary("follow", "+follow");
    profile.followText = profile.followButton->label;
    profile.followWaiting = Ui::inside(profile.followButton).tint(theme::nightBottom).spinner();
    profile.followWaiting->hide();
    profile.nicknameEditButton = action.secondary("editNickname", "Change name", "pencil");
    // The login manager is looked up at the click, so it need not exist while the screen is built.
    profile.nicknameEditButton->onClick.add([] { BackEnd::loginManager::instance->EditUsername(); });

    const Ui hint = header.at(0, -340).spacing(0).column("swipeHint");
    hint.tint(theme::dim).width(48).icon("chevron-double-up");
    hint.width(300).caption("Swipe up to play");
    feed.swipeText = hint.root();
}

void addTabs(const Ui& panel, swipePageLogic& feed) {
    const Ui menu = panel.group("tabs");
    feed.levelsTypeMenuTransform = menu.root();
    feed.ceiling = theme::topBarY;
    // Counting 96 for a tab and 104 from one to the next, the outer tabs end at 152 from the
    // middle. The plate is 324 wide and ends at 162, which leaves 10 on either side.
    menu.at(0, tabsY).plate("plate", {3 * tabSize.x + 36, theme::controlHeight});

    const auto addTab = [&](int column, const std::string& name, const std::string& label, SearchTypes kind) {
        const Ui place = menu.at(static_cast<float>(column) * (tabSize.x + 8), tabsY);
        const auto tab = place.font(theme::captionFont).tint(theme::ink).link(name, label);
        // `kind` is copied because the parameter ends with this call; the feed is held by
        // reference.
        tab->onClick.add([&feed, kind] { feed.selectTab(kind); });
        return tab;
    };
    feed.lastPlayedButton = addTab(-1, "lastPlayedTab", "last played", SearchTypes::LastPlayed);
    feed.createdLevelsButton = addTab(0, "createdTab", "created", SearchTypes::ByCreator);
    feed.likedLevelsButton = addTab(1, "likedTab", "liked", SearchTypes::Liked);
    // Starts under the middle tab. Its centre is 19 below that of the tabs and it is 4 high, so it
    // ends 21 below, inside the plate, which reaches down 28.
    feed.selectionLine = menu.at(0, tabsY - 19).tint(theme::mint).plate("selectionLine", {56, 4})->object();
}

void addStickyButtons(const Ui& panel, const Stage& stage, swipePageLogic& feed) {
    const Ui buttons = panel.group("levelButtons");
    feed.accountLevelButtons = buttons.root();
    const LevelButtons rails = addLevelButtons(buttons, stage, feed);
    feed.accountLockButton = rails.lock;
    feed.accountRefreshButton = rails.refresh;
    feed.qrCodeButton2 = rails.qrCode;
    feed.copy2 = rails.copyForEditor;
    onTap(rails.copyCode, [&feed] { feed.copyCurrentCode(); }); // The feed's is the one it wires.

    feed.accountFilterButton =
        buttons.at(488, theme::bottomBarY).accent(theme::sky).iconButton("filter", "filter-variant");
    // The label is a child of the button, so it is placed from the button's middle and moves with
    // it: 44 up is 16 above the top edge of a button 56 high.
    feed.filters->filterIconTextAccount =
        Ui(feed.accountFilterButton->object()).at(0, 44).caption("recent", "filterLabel");
}

} // namespace

void buildProfileScreen(Stage& stage, swipePageLogic& feed) {
    const Ui panel = Ui(stage.layer(Layer::Hud)).group("accountPanel");
    feed.accountPanel = panel.root();
    // The page starts closed, and the parts added below are hidden along with the panel that holds
    // them.
    feed.accountPanel->hide();

    addHeader(panel, feed);
    addTabs(panel, feed);
    addStickyButtons(panel, stage, feed);
    feed.accountBackButton = panel.at(theme::backPlace).iconButton("back", "arrow-left");
}

} // namespace pinvale::content
