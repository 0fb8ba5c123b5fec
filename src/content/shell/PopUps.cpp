/*
 * Builds the challenge list and the pop-ups it leads to, along with the cards for an unlocked
 * speedrun and for room codes. The builders leave panels and texts in GameModeChanger's fields,
 * and their buttons call back into it or into Movement2. Start buttons go through startingRun,
 * which prepares the built-in levels before the chosen mode begins. wirePopUps reads fields that
 * the builders fill, so it has to run after them.
 */
#include "content/shell/ShellScreens.h"
#include "play/Mode2LevelMenager.h"
#include "play/Movement2.h"
#include "shell/AdMenager.h"
#include "shell/GameModeChanger.h"

namespace pinvale::content {
namespace {

// Has to agree with the labels below: three ranges of a hundred levels.
constexpr int builtInLevelCount = 300;
constexpr const char* rangeLabels[] = {"1 - 100", "101 - 200", "201 - 300"};

/// A card that GameModeChanger scales in over a dimmed screen.
Dialog addScalingCard(const Ui& ui, const char* name, const char* title, Ref<Object>& panel, Ref<Object>& scaled,
                      Action close) {
    const auto screen = ui.group(name);
    // `panel` is the whole group with its dimming, `scaled` just the card, so the card can grow
    // while the scrim keeps its size.
    panel = screen.root();
    panel->hide();
    screen.scrim();

    const auto card = screen.width(theme::contentWidth).popUp("card", title);
    scaled = card.root();
    // The card itself stays shown, so `panel` alone decides whether it can be seen. At scale 0 it
    // is still invisible when `panel` appears, until it is scaled up.
    scaled->setLocalScale(0.0f);
    scaled->show();
    // Closing goes through the caller's action rather than hiding the panel here, which leaves
    // GameModeChanger in charge of how the card goes away.
    card.closeButton("closePopUp")->onClick.add(withClick(std::move(close)));
    return card;
}

/// Three ranges, each a button with its dot ("rangeDot0" and so on) or else a lock.
void addRanges(const Ui& page, Refs<Object>& covers, Refs<Object>& markers, void (Movement2::*select)(int)) {
    // One button and one locked row are made per pass, and one entry is added to both lists, so an
    // entry's place matches its range number as long as the lists start out empty.
    for (int range = 0; range < std::ssize(rangeLabels); ++range) {
        const std::string label = fmt::format("Levels {}", rangeLabels[range]);
        const auto open = page.tint(theme::raised).rowButton(fmt::format("range{}", range));
        Ui::inside(open).grow().heading(label);
        Ui::inside(open).image(fmt::format("rangeDot{}", range), Picture::disc(), Vec2(24));
        // Passes the range's number, not a level: "Levels 101 - 200" passes 1. Movement2::instance
        // is looked up at the press, so it need not exist while the card is built.
        open->onClick.add(withClick([select, range] { (*Movement2::instance.*select)(range); }));
        // The entry is the whole button, with the dot as a part inside it, so hiding the entry
        // hides the label too.
        markers.push_back(open->object());

        // The locked row has the same label but no listener, so pressing it selects nothing.
        const auto locked = page.tint(theme::muted).listRow("lockedRange");
        locked.grow().tint(theme::dim).heading(label);
        locked.tint(theme::dim).icon("lock");
        covers.push_back(locked.root());
    }
}

/// A listener that leaves the menus for a run over the built-in levels.
Action startingRun(Action start) {
    // The instances are looked up when the button is pressed, not when the listener is made.
    // `start` is moved into the listener because it is needed long after this function has
    // returned.
    return [start = std::move(start)] {
        GameModeChanger& modes = *GameModeChanger::instance;
        if (modes.TrophyPanel->isActive()) modes.goBackToStart();
        // The level count and the game mode are set before `start` runs, which comes last so that
        // the run begins with the game panel already showing.
        Mode2LevelMenager::instance->setLevelsNormal(builtInLevelCount);
        modes.ChangeGameMode(GameModeChanger::levelMode);
        Movement2::instance->disableLevelCreator();
        modes.StartPanel->hide();
        Movement2::instance->GamePanel->show();
        start();
    };
}

void addTicketOffer(const Ui& page) {
    // Read while building, so AdMenager has to be added to the stage before the pop-ups are built.
    AdMenager& ads = *AdMenager::instance;
    const auto tickets = page.column("tickets");
    ads.ticketObjects.push_back(tickets.root());
    tickets.counter("ticketCounter", "ticket");
    ads.ticketText = tickets.caption("");
    // The counterpart of the ticket column. The two are kept in separate lists so that one can be
    // shown in place of the other.
    ads.noTicketObjects.push_back(page.caption("Play as often as you like")->object());
}

// One card holds three columns: locked, unlocked and the choice of range. All three are stored so
// that GameModeChanger can switch between them without opening another card.
void buildSpeedrunPopUp(const Ui& ui, GameModeChanger& modes) {
    const auto card = addScalingCard(ui, "speedrunPopUp", "Speedrun", modes.SpeedGoBackPanel, modes.SpeedGoBackPopUp,
                                     [&modes] { modes.closeSpeedGoBackPopUp(); });
    card.emblem("timer");

    const auto locked = card.column("locked");
    modes.speedrunLockedPanel = locked.root();
    locked.text("Solve the first 100 levels to race through them against the clock");
    modes.levelCountText = locked.tint(theme::gold).title("");
    modes.highscoreText = locked.caption("");

    const auto unlocked = card.column("unlocked");
    modes.speedrunUnlockedPanel = unlocked.root();
    unlocked.text("A hundred levels in a row, against the clock and without hints");
    addTicketOffer(unlocked);
    unlocked.primary("chooseSpeedrunRange", "Choose levels")->onClick.add(withClick([&modes] {
        modes.openRangeSelection();
    }));

    const auto ranges = card.column("ranges");
    modes.speedrunRangePanel = ranges.root();
    addRanges(ranges, modes.blockers, modes.rangeDots, &Movement2::setSpeedrunMode);
    ranges.primary("startSpeedrun", "Start", "play")->onClick.add(startingRun([] {
        // Passes true where a range has been offered for choice; the card for the newly unlocked
        // speedrun has no ranges and passes false.
        Movement2::instance->startSpeedrun(true);
    }));
}

void buildAttemptPopUp(const Ui& ui, GameModeChanger& modes) {
    const auto card = addScalingCard(ui, "attemptPopUp", "Fail count", modes.attemptPanel, modes.attemptPopup,
                                     [&modes] { modes.closeAttemptPopUp(); });
    card.emblem("target", theme::gold);

    const auto intro = card.column("intro");
    modes.failCountStartPanel = intro.root();
    intro.text("Solve a hundred levels with as few fails as you can");
    intro.primary("chooseAttemptRange", "Choose levels")->onClick.add(withClick([&modes] {
        modes.openRangeSelectionFailCount();
    }));

    const auto ranges = card.column("ranges");
    modes.FailCountRangePanel = ranges.root();
    // Uses its own pair of lists and its own setter, so a range picked here is kept apart from the
    // speedrun's.
    addRanges(ranges, modes.failCountBlockers, modes.failCountRangeDots, &Movement2::setFailCountMode);
    ranges.primary("startAttempt", "Start", "play")->onClick.add(startingRun([] {
        Movement2::instance->startAttemptMode();
    }));
}

void buildNoFailPopUp(const Ui& ui, GameModeChanger& modes) {
    const auto card = addScalingCard(ui, "noFailPopUp", "No fail", modes.NoFailPanel, modes.NoFailPopup,
                                     [&modes] { modes.closeNoFailPopUp(); });
    card.emblem("heart", theme::coral);
    card.text("Start at level 1. The first fail ends the run: how far can you get?");
    card.primary("startNoFail", "Start", "play")->onClick.add(startingRun([] {
        Movement2::instance->startNoFailMode();
    }));
}

void buildSpeedrunUnlockedPopUp(const Ui& ui, GameModeChanger& modes) {
    const auto card = addScalingCard(ui, "speedrunYayPopUp", "Speedrun unlocked!", modes.speedrunYayPanel,
                                     modes.speedrunYayPopup, [&modes] { modes.closeSpeedrunYayPopUp(); });
    card.emblem("lock-open");
    card.text("You have solved the first 100 levels. Now race through them!");
    card.primary("startFirstSpeedrun", "Start", "play")->onClick.add(startingRun([] {
        Movement2::instance->startSpeedrun(false);
    }));
}

void buildCodePopUp(const Ui& ui, GameModeChanger& modes) {
    const auto card = addScalingCard(ui, "roomCodePopUp", "Room code", modes.codePanel, modes.codePopUp,
                                     [&modes] { modes.closeCodePopUp(); });
    card.emblem("key", theme::sky);
    card.caption("Play a classic room that a friend has sent you");
    modes.codeInput = card.field("roomCode", "Code");
    card.primary("playRoomCode", "Play", "play");
}

void buildChallengeList(const Ui& ui, GameModeChanger& modes) {
    const auto card = ui.dialog("challengeList", "Challenges");
    // TrophyPanel_ is this list. TrophyPanel, without the underscore, is a different field, and
    // that is the one startingRun checks.
    modes.TrophyPanel_ = card.root();
    card.emblem("flag-checkered", theme::gold);
    card.closeButton("closeChallenges")->onClick.add(withClick([&modes] { modes.closeTrophyPanel(); }));
    // A pop-up takes the list's place, which would show round its edges.
    const auto opening = [&modes](void (GameModeChanger::*open)()) {
        // `open` is copied because the listener outlives the call that made it, while `modes`
        // stays a reference and so must outlive the buttons.
        return [&modes, open] {
            modes.closeTrophyPanel();
            (modes.*open)();
        };
    };
    card.secondary("rangeSpeedrun", "Speedrun", "timer")->onClick.add(opening(&GameModeChanger::openSpeedGoBackPopUp));
    card.secondary("attemptMode", "Fail count", "target")->onClick.add(opening(&GameModeChanger::openAttemptPopUp));
    card.secondary("noFailMode", "No fail", "heart")->onClick.add(opening(&GameModeChanger::openNoFailPopUp));
}

} // namespace

void buildPopUps(const Ui& ui, GameModeChanger& modes) {
    buildChallengeList(ui, modes);
    buildSpeedrunPopUp(ui, modes);
    buildAttemptPopUp(ui, modes);
    buildNoFailPopUp(ui, modes);
    buildSpeedrunUnlockedPopUp(ui, modes);
    buildCodePopUp(ui, modes);
}

void wirePopUps(GameModeChanger& modes) {
    // The counter is looked up below the unlocked column, which buildSpeedrunPopUp stores and
    // addTicketOffer fills.
    Movement2::instance->tokemNumberText = modes.speedrunUnlockedPanel->find("ticketCounter")->getBelow<Text>();
    // Copies the fields as they are now and adds them to whatever the list already holds. A panel
    // built after this call would not be in it.
    modes.panels.insert(modes.panels.end(),
                        {modes.StartPanel, modes.TrophyPanel, modes.SpeedGoBackPanel, modes.attemptPanel,
                         modes.NoFailPanel, modes.speedrunYayPanel, modes.codePanel});
}

} // namespace pinvale::content
