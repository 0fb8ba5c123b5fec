/*
 * Builds the run board, the crown and classic boards and the level credits, and stores their parts
 * in leaderboardsManager, which gets row factories rather than finished rows. The three boards
 * share addLists: top rows, rows around the player, a spinner and a note for an empty board. The
 * run board is also the panel that ends a daily speedrun, so dailySpeedrunManager and Movement2
 * hold it too. The buttons that open the boards are set while wiring, as they sit on screens of
 * other areas.
 */
#include "competitions/ScoreFieldRank.h"
#include "competitions/dailySpeedrunManager.h"
#include "competitions/leaderboardsManager.h"
#include "content/boards/BoardsContent.h"
#include "content/boards/ScoreRow.h"
#include "content/play/PlayContent.h"
#include "content/shell/ShellTemplates.h"
#include "content/shell/StartScreen.h"
#include "economy/CurrencyManager.h"
#include "play/Movement2.h"
#include "shell/UIManager.h"

namespace pinvale::content {
namespace {

// Extends the finished score row with ScoreFieldRank and a star, so a change to makeScoreRow
// reaches the rank rows too.
Ref<Object> makeRankRow() {
    const Ref<Object> row = makeScoreRow();
    row->add<ScoreFieldRank>();
    Ui(row).width(24).tint(theme::gold).icon("star");
    return row;
}

Ref<Object> makeCreditLine() {
    const Ui row = Ui().height(theme::minTarget).listRow("credit");
    row.grow().text("");
    return row.root();
}

/// Shows a text while a board that has loaded has no rows, not even the player's own.
class EmptyBoardNote : public Component {
public:
    BoardLists lists;
    Ref<Text> note;

    void onRealFrame() override {
        // Looks at the state afresh on each call, so code that loads or clears rows need not
        // report it. With the spinner hidden, no top rows and one row around the player, the last
        // test fails and the note stays hidden; with both lists empty it shows.
        note->setActive(!lists.loadingAnimation->isActive() && lists.topScoresContent->childCount() == 0 &&
                        lists.aroundScoresContent->childCount() == 0);
    }
};

BoardLists addLists(const Screen& screen, const Ui& list) {
    const Ui rows = list.spacing(theme::smallGap);
    BoardLists lists{.topScoresContent = rows.column("topScores").root()};
    list.space(2);
    lists.aroundScoresContent = rows.column("aroundScores").root();

    // Placed on the canvas, not in the list, so the spinner and the note stay in the middle of the
    // screen while the rows scroll.
    const Ui middle = screen.canvas.at(screenSize / 2.0f);
    lists.loadingAnimation = middle.width(64).spinner();
    EmptyBoardNote& empty = *screen.root()->add<EmptyBoardNote>();
    // A copy of the references, so both lists and the spinner must be set by now.
    empty.lists = lists;
    empty.note = middle.caption("Nobody is on this board yet", "empty");
    return lists;
}

void addRunResult(const Ui& screen, leaderboardsManager& boards) {
    const Ui result = screen.row("runResult");
    boards.runResult = result.root();
    result.caption("Your time");
    // Movement2 holds the time text, while leaderboardsManager holds the row around it, so hiding
    // the row hides the time too.
    Movement2::instance->dailySpeedrunCompletedTimer = result.tint(theme::mint).title("", "runTime");
}

void addRunHeader(const Ui& screen, leaderboardsManager& boards) {
    const Ui header = screen.height(44).spacing(12).row("header");
    const Ui crown = header.box("littleCrown", {44, 40});
    addCrown(crown.content(), Vec2(0), 40);
    boards.littleCrown = crown.root();
    boards.leaderboardTop10Text = header.heading("Top 10", "top10")->object();
    boards.endsInTimeText = header.caption("", "endsIn");
    boards.rankingArrowImg = header.width(28).icon("arrow-right-bold", "rankingArrow");
    boards.rankingChangeText = header.text("", "rankingChange");

    const Ui rankTitle = header.box("rankTitle", {theme::contentWidth, 44});
    boards.leaderboardRankTitle = rankTitle.root();
    // The box is 44 high and so ends 22 from its middle. A frame 4 high, centred 26 from the
    // middle, begins at 24 and leaves a gap of 2.
    const auto frame = rankTitle.at(0, -26).tint(untinted).plate("frame", {theme::contentWidth, 4});
    CurrencyManager& wallet = *CurrencyManager::Instance;
    wallet.leaderboardFrames.push_back(frame);
    // The titles already exist under the wallet's object. As they keep their local pose, they take
    // their place from the new parent instead of staying where they were on the screen.
    wallet.object()->find("rankTitles")->setParent(rankTitle.content(), Keep::LocalPose);
}

void buildRunBoard(const Ui& layer, leaderboardsManager& boards) {
    const Screen screen = addBoardScreen(layer, "leaderboard", "Leaderboard");
    dailySpeedrunManager& daily = *dailySpeedrunManager::instance;
    // Three holders share this one panel, so hiding it through one hides it for the others.
    boards.dailyLeaderboardPanel = daily.speedrunCompletedPanel = Movement2::instance->dailySpeedrunCompletedPanel =
        screen.root();
    // Goes through Movement2, which holds the panel as the end of a run. The other two boards hand
    // their back buttons to leaderboardsManager instead.
    onTap(screen.back, [] { Movement2::instance->closeSpeedrunCompletedPanel(); });

    addRunResult(screen, boards);
    addRunHeader(screen, boards);
    const Ui list = screen.scrollList("rows");
    boards.runLists = addLists(screen, list);
    const Ui winner = screen.spacing(4).column("yesterday");
    boards.yesterdaysWinnerText = winner.caption("Yesterday's winner")->object();
    boards.prevWinnerContent = winner.height(theme::controlHeight).column("previousWinner").root();

    const Ui buttons = screen.spacing(12).row("buttons");
    const Ui small = buttons.size(theme::buttonHeight, theme::buttonHeight);
    boards.creditsButton = buttons.secondary("credits", "Credits", "information-outline");
    boards.crownLeaderboardButton1 = buttons.accent(theme::gold).secondary("crowns", "Crowns", "crown");
    daily.againButton = buttons.primary("runAgain", "Again", "refresh");
    // One button with two holders: dailySpeedrunManager keeps the button, and leaderboardsManager
    // its object.
    boards.againButton = daily.againButton->object();
    UIManager::instance->discordButtonDaily = small.iconButton("community", "account-multiple");
    boards.discordObject = UIManager::instance->discordButtonDaily->object();
}

/// Its back button closes it.
Screen buildScoreBoard(const Ui& layer, const std::string& name, const std::string& title, const std::string& caption,
                       BoardLists& lists) {
    const Screen screen = addBoardScreen(layer, name, title);
    screen.caption(caption);
    // Fills the caller's lists in place, so each board keeps lists of its own in the manager.
    lists = addLists(screen, screen.scrollList("rows"));
    return screen;
}

void buildCredits(const Ui& layer, leaderboardsManager& boards) {
    const Dialog card = layer.dialog("creditsPanel", "Level credits");
    boards.creditsPanel = card.root();
    boards.closeCreditsButton = card.closeButton("closeCredits");
    boards.creditsParentTransform = card.height(392).scrollList("creators", "No credits").content();
    boards.creditsTextPrefab = makeCreditLine;
}

void addNameCrowns(leaderboardsManager& boards) {
    const Ref<Object> slot = startSlot("nameSlot").content();
    boards.crownObject = addCrown(slot, {-122, 32}, 32);
    boards.bigCrownObject = addCrown(slot, {-122, 38}, 52);
    // Called last, once both crown objects are stored.
    boards.SetCrowns("");
}

} // namespace

void buildLeaderboards(Stage& stage) {
    leaderboardsManager& boards = *stage.addManager<leaderboardsManager>("leaderboardsManager");
    boards.scoreFieldPrefab = makeScoreRow;
    boards.scoreRankFieldPrefab = makeRankRow;
    boards.positiveRankingColor = theme::mint;
    boards.negativeRankingColor = theme::coral;
    boards.SetPrizes({.firstPlace = 1000, .secondPlace = 500, .thirdPlace = 250, .top10 = 100});

    const Ui screens(stage.layer(Layer::Screen));
    const Ui dialogs(stage.layer(Layer::Dialog));
    // Reaches dailySpeedrunManager, Movement2 and CurrencyManager through their instances, so
    // those must exist by now.
    buildRunBoard(screens, boards);
    const Screen crowns =
        buildScoreBoard(screens, "crownBoard", "Crowns", "One for each daily speedrun won", boards.crownLists);
    boards.crownLeaderboardPanel = crowns.root();
    boards.closeCrownLeaderboardBtn = crowns.back;
    // Among the dialogs, as it opens over the classic menu.
    const Screen classic =
        buildScoreBoard(dialogs, "classicBoard", "Classic", "The longest runs of all time", boards.classicLists);
    boards.classicLeaderboardPanel = classic.root();
    boards.closeClassicLeaderboardBtn = classic.back;
    buildCredits(dialogs, boards);
    addNameCrowns(boards);
}

void wireLeaderboards(Stage& stage) {
    leaderboardsManager& boards = *leaderboardsManager::instance;
    // Looked up by name, so a rename where the button is built must be repeated here.
    boards.classicLeaderboardButton = stage.layer(Layer::Dialog)->find("classicLeaderboard")->get<Button>();
    boards.displayRanksLeaderboardButton = withSpinner(CurrencyManager::Instance->ranksButton, boards.rankButtonBusy);

    const Ui trophies = trophyBoards();
    const auto daily = trophies.accent(theme::mint).secondary("dailySpeedrunBoard", "Daily speedrun", "timer");
    boards.displayLeaderboardButtonStart = withSpinner(daily, boards.dailyButtonsBusy);
    boards.crownLeaderboardButton2 = trophies.accent(theme::gold).secondary("crownsBoard", "Crowns", "crown");
    // The captured name is itself a reference, so the handler holds on to the manager and not to a
    // local that ends with this function.
    onTap(trophies.accent(theme::sky).secondary("classicScores", "Classic", "repeat"),
          [&boards] { boards.openClassicLeaderboardPanel(); }); // The classic menu's is the one it wires.
}

} // namespace pinvale::content
