/*
 * Assembles the leaderboards, streaks and picked levels, and connects the daily speedrun card to
 * their managers. It also holds the helpers of the area: a screen that blocks the launcher, a
 * spinner that stands in for an icon, and a grid tap that ignores scrolling. A manager is created
 * before its panels, since the panels store their parts in it while they are built.
 */
#include "competitions/LeaderboardManager.h"
#include "competitions/PickedLevels.h"
#include "competitions/dailySpeedrunManager.h"
#include "competitions/leaderboardsManager.h"
#include "competitions/levelOfTheDayManager.h"
#include "competitions/speedrunManager.h"
#include "content/Areas.h"
#include "content/boards/BoardsContent.h"
#include "content/classic/ClassicContent.h"
#include "content/play/PlayContent.h"
#include "content/shell/ShellTemplates.h"
#include "content/shell/StartScreen.h"
#include "shell/UIManager.h"
#include "userlevels/CuratorTools.h"
#include "userlevels/GridTile.h"
#include "userlevels/speedrunViewCreator.h"

namespace pinvale::content {
namespace {

void wireDailyCard() {
    dailySpeedrunManager& daily = *dailySpeedrunManager::instance;
    leaderboardsManager& boards = *leaderboardsManager::instance;
    const GridTile& card = *speedrunViewCreator::instance->dailyCard;
    const Ref<Object> grid = speedrunViewCreator::instance->swipeTransform;

    daily.startDailySpeedrunButton = withSpinner(card.playButton, daily.startButtonBusy);
    // The daily button among the trophies adds to the same dailyButtonsBusy, so the two show their
    // spinners together.
    boards.displayLeaderboardButton = withSpinner(grid->find("dailyBoard")->get<Button>(), boards.dailyButtonsBusy);

    const Ui details(grid->find("dailyDetails"));
    details.caption("Time left");
    boards.endsInTimeText2 = details.tint(theme::gold).heading("", "timeLeft");
    const auto picks = details.height(theme::minTarget).font(theme::bodyFont).secondary("picks", "Picked levels");
    PickedLevels::instance->openPickedLevelsPanelBtn = picks;
    // Starts hidden, and goes to CuratorTools as one of its controls.
    picks->setActive(false);
    CuratorTools::instance->controls.push_back(picks->object());
}

} // namespace

Screen addBoardScreen(const Ui& layer, const std::string& name, const std::string& title) {
    const Screen screen = layer.spacing(12).screen(name, title);
    UIManager::instance->blockingPanels.push_back(screen.root());
    return screen;
}

Ref<Button> withSpinner(Ref<Button> button, BusyLook& look) {
    const Ref<Object> icon = button->icon->object();
    // Goes under the icon's parent, as wide as the icon, and then takes its index, so swapping the
    // two doesn't shift the rest of the button.
    const Ref<Object> spinner = Ui(icon->parent()).width(button->icon->size.x).spinner();
    spinner->setSiblingIndex(icon->siblingIndex());
    spinner->hide();
    // Appended, not assigned, as one look can serve several buttons.
    look.icons.push_back(icon);
    look.spinners.push_back(spinner);
    return button;
}

Ref<Button> onGridTap(Ref<Button> button, Action action) {
    speedrunViewCreator::addGridTap(*button, std::move(action));
    return button;
}

void buildBoards(Stage& stage) {
    LeaderboardManager& records = *stage.addManager<LeaderboardManager>("LeaderboardManager");
    records.recordBar = addRecordBar(trophyBoards());

    // Must precede buildLeaderboards, which stores the run board's panel and button through
    // dailySpeedrunManager::instance.
    stage.addManager<dailySpeedrunManager>("dailySpeedrunManager");
    stage.addManager<speedrunManager>("speedrunManager");
    buildLeaderboards(stage);
    buildStreaks(stage);
    buildPicks(stage);
}

void wireBoards(Stage& stage) {
    wireLeaderboards(stage);
    wireStreaks();
    wireDailyCard();
}

} // namespace pinvale::content
