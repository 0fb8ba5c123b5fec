#include "content/feed/SwipeContent.h"

#include "content/levels/LevelRoot.h"
#include "content/play/RestartBar.h"
#include "content/shell/ShellTemplates.h"
#include "levelcode/levelCreator.h"
#include "play/BallLouncher.h"
#include "play/Movement2.h"
#include "shell/UIManager.h"
#include "userlevels/CuratorTools.h"
#include "userlevels/swipePageLogic.h"

namespace pinvale::content {
namespace {

constexpr float counterDepth = 5;
constexpr float ballDepth = -1;

/// A card is centred on its level, so its parts are placed from the middle of the screen.
Ui onCard(const Ui& card, float x, float y) {
    // On a screen 540 wide, x 496 on the right rail becomes 226 to the right of the card's middle.
    return card.at(Vec2(x, y) - screenSize / 2.0f);
}

void addPrize(const Ui& card, userLevel& slot) {
    const Ui holder = onCard(card, rightRailX, 790).width(80).spacing(2).column("prize");
    holder.width(40).coinIcon();
    slot.prizeText = holder.height(30).tint(theme::gold).heading("0", "prizeText");
    slot.prizeTitleText = holder.caption("prize", "prizeTitle");

    // The mark lies over the prize column, 10 higher, so the two would overlap if both were shown.
    const auto badge = onCard(card, rightRailX, 800).tint(theme::mint).image("solvedMark", Picture::disc(), Vec2(48));
    Ui(badge->object()).tint(theme::nightBottom).icon("check");
    slot.solvedBadgeCollections = badge->object();
}

void addFeedButtons(const Ui& card, userLevel& slot) {
    // The bar is divided by hand: like covers x 24 to 128, the middle buttons 140 to 376, and
    // report, at 56 wide, 388 to 444. That leaves the right end to a screen's own button, such as
    // the profile's filter at 488, which starts at 460. Widening one part means moving its
    // neighbours.
    const auto inBar = [&](float x) { return onCard(card, x, theme::bottomBarY); };

    slot.likeButton = inBar(76).size(104, theme::controlHeight).pillButton("like");
    // The heart is added by hand, so it is also recorded as the button's icon for code that goes
    // through that field.
    slot.likeButton->icon = Ui::inside(slot.likeButton).width(28).icon("heart");
    slot.likeText = Ui::inside(slot.likeButton).grow().text("0", "likes");

    // Creator, delete and save share this one place, so they would cover each other if shown
    // together.
    const Ui middle = inBar(258).size(236, theme::controlHeight);
    slot.userButton = middle.pillButton("creator");
    Ui::inside(slot.userButton).width(28).tint(theme::violet).icon("account-circle");
    slot.usernameText = Ui::inside(slot.userButton).grow().text("", "username");
    slot.deleteButton = middle.accent(theme::coral).secondary("deleteLevel", "Delete", "delete");
    slot.saveButton = middle.accent(theme::sky).secondary("saveLevel", "Save", "content-save");

    slot.reportButton = inBar(416).accent(theme::dim).iconButton("report", "flag");
    slot.moderateButton = onCard(card, rightRailX, 680).accent(theme::violet).iconButton("moderate", "gavel");
}

void addCollectionLabels(const Ui& card, userLevel& slot) {
    slot.levelNameText = onCard(card, theme::centerX, theme::topBarY + 6).size(230, 44).title("", "levelName");
    slot.levelCreditsText = onCard(card, theme::centerX, 872).size(300, 24).caption("", "levelCredits");

    const auto lock = onCard(card, theme::centerX, 480).tint(theme::raised).image("locked", Picture::disc(), Vec2(144));
    Ui(lock->object()).width(80).icon("lock");
    slot.lockObject = lock->object();
}

void buildCard(const Ui& cards, userLevel& slot) {
    const Ui card = cards.group("card");
    slot.levelPanel = card.root();
    addPrize(card, slot);
    addFeedButtons(card, slot);
    addCollectionLabels(card, slot);
    // These two come last, when the slot already holds the widgets of its card.
    slot.clearCard();
    slot.setShown(false);
}

void addStandIns(LevelSlots& slots) {
    slots.fakeNumber = makeBounceCounter(slots.swipePageObjects, "fakeNumber");
    slots.fakeNumber->object()->setZ(counterDepth);
    slots.fakeBall = slots.swipePageObjects->addChild("fakeBall", {0, 0, ballDepth});
    // ballScale serves as a radius here, so the picture is twice that in width and height.
    slots.fakeBall->add<Sprite>(Picture::art("level/resting-ball"), Vec2(2 * BallLouncher::ballScale));
}

/// Both go at the next restart, and so at every slide.
void addResultPanels(Stage& stage, Movement2& play) {
    const Ui layer(stage.layer(Layer::Screen));
    const auto [row, restart] = makeRestartBar(layer, "swipePageRestartPanel");
    row.root()->get<Element>()->size.x = screenSize.x - 2 * theme::smallGap; // It covers a card's whole bar.
    restart->onClick.add(withClick([&play] { play.disableSwipePageRestartPanel(); }));
    play.swipePageRestartPanel = row.root();

    // The tint of a pill colours its face, so the icon and the word need a dark tint of their own
    // to stand out on it.
    const Ui solved = layer.at(theme::centerX, 700).tint(theme::mint).pill("levelSolvedPanel");
    solved.tint(theme::nightBottom).icon("check");
    solved.tint(theme::nightBottom).heading("Solved");
    play.solvedBadge = solved.root();
    play.solvedBadge->hide();

    // The list gets copies of the references, so both panels must have been assigned by now.
    auto& hiddenByRestart = UIManager::instance->restartPanels;
    hiddenByRestart.insert(hiddenByRestart.end(), {play.swipePageRestartPanel, play.solvedBadge});
}

} // namespace

void buildLevelSlots(Stage& stage) {
    LevelSlots& slots = *stage.addManager<LevelSlots>("LevelSlots");
    slots.swipePageObjects = stage.gameMode()->addChild("swipePageObjects");
    slots.userLevelsHolder = slots.swipePageObjects->addChild("userLevelsHolder");
    addStandIns(slots);

    const Ui panel = Ui(stage.layer(Layer::Hud)).group("contentPanel");
    const Ui cards = panel.group("swipePage");
    slots.contentPanel = panel.root();
    slots.swipePage = cards.root();
    // The level goes under the holder in the game mode while its card goes on the HUD, so only the
    // slot links the two, and moving one does not move the other.
    for (const auto& slot : levelCreator::instance->userLevels) {
        slot->userlevel->setParent(slots.userLevelsHolder);
        buildCard(cards, *slot);
    }
    slots.setOpen(false);
}

// Gives the slots the real launcher and counter, the counterparts of what addStandIns made. It
// must follow buildLevelSlots, which creates the LevelSlots used here.
void wireLevelSlots(Stage& stage) {
    Movement2& play = *Movement2::instance;
    LevelSlots::instance->ballLouncher = play.BallLouncher;
    LevelSlots::instance->number = play.counterText->object();
    addResultPanels(stage, play);
}

void equipSwipePage(SwipePage& page) {
    // This replaces the whole list of blockers, whereas the panels below are appended to what the
    // page already has.
    page.swipeBlockers = {"rotatableReal"};
    page.lockColor = theme::dim;
    page.lockActiveColor = theme::sky;
    page.manualLockActiveColor = theme::gold;

    const CuratorTools& curator = *CuratorTools::instance;
    // The references are copied now, so the curator's panels must be built before. They go into
    // the page's list alone, not into UIManager's blockingPanels as with pauseWhileShown.
    page.pausingPanels.insert(page.pausingPanels.end(), {curator.toolsMenu, curator.addToCollectionPanel,
                                                         curator.addPrizePanel, curator.createCollectionPanel});
}

Ref<Button> addLockButton(const Ui& place, SwipePage& page) {
    const auto button = place.accent(theme::dim).iconButton("lock", "lock");
    // The icon joins a list, so a page can have more than one lock button. The accent above
    // matches the lockColor that equipSwipePage sets.
    page.lockIcons.push_back(button->icon);
    return button;
}

// Each call appends without looking for duplicates, so one call per page and panel is enough. The
// panel must exist already: assigning the caller's field later does not change the copies in the
// lists.
void pauseWhileShown(SwipePage& page, Ref<Object> panel) {
    page.pausingPanels.push_back(panel);
    UIManager::instance->blockingPanels.push_back(panel);
}

} // namespace pinvale::content
