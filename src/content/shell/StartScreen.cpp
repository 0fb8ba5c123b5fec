/*
 * Builds the start screen and the trophy view, and finds their parts again by name for the code
 * that fills them. buildStartScreen must come first: it stores the panel that startButton and
 * startSlot search, and buildTrophyView already binds a button on it. An entry's name in the
 * tables below thus doubles as the key of its button, while its label is free to change.
 */
#include "content/shell/StartScreen.h"

#include "content/shell/Logo.h"
#include "content/shell/ShellScreens.h"
#include "shell/GameModeChanger.h"
#include "shell/GameSettings.h"
#include "shell/GameStarter.h"
#include "shell/NotificationsManager.h"
#include "shell/SoundMaker.h"
#include "shell/StartPanel.h"
#include "shell/UIManager.h"

namespace pinvale::content {
namespace {

using theme::centerX;

struct Entry {
    const char* name;
    const char* label;
    const char* icon;
    Color accent = theme::ink;
};

constexpr Entry modeEntries[] = {
    {"levels", "Levels", "apps", theme::mint},
    {"classic", "Classic", "repeat", theme::sky},
    {"userLevels", "User levels", "earth", theme::violet},
    {"editor", "Editor", "pencil", theme::gold},
    {"collections", "Collections", "folder-multiple", theme::gold},
    {"dailyLevel", "Daily level", "calendar-today", theme::coral},
    {"speedrun", "Speedrun", "timer", theme::mint},
    {"versus", "Versus", "sword", theme::sky},
};

constexpr Entry footerEntries[] = {
    {"shop", "Shop", "cart"},        {"trophies", "Trophies", "trophy"}, {"specials", "Specials", "gift"},
    {"codes", "Codes", "code-tags"}, {"tutorial", "Tutorial", "help"},
};

void addLogo(Ref<Object> screen) {
    const auto logo = screen->addChild("logo", {centerX, 784, 0});
    logo->setLocalScale(0.85f);
    addLogoFlight(logo, Vec2(0));
    addWordmark(logo, Vec2(0));
}

void addModeTiles(const Ui& screen) {
    const auto tiles = screen.at(centerX, 300).width(theme::contentWidth).spacing(12).grid("modes", 4, 116);
    for (const Entry& entry : modeEntries) tiles.accent(entry.accent).tile(entry.name, entry.label, entry.icon);
}

void addFooter(const Ui& screen) {
    constexpr float pitch = 92;
    // Centres the row: five entries 92 apart span 368 pixels, so the first stands 184 left of the
    // centre.
    float x = centerX - pitch * (std::ssize(footerEntries) - 1) / 2;
    for (const Entry& entry : footerEntries) {
        screen.at(x, 112).iconButton(entry.name, entry.icon);
        screen.at(x, 60).caption(entry.label);
        x += pitch;
    }
}

} // namespace

void buildStartScreen(const Ui& ui, UIManager& shell) {
    const auto screen = ui.group("StartPanel");
    screen.root()->hide();
    // Set before the startButton calls below, as those search the panel held by GameStarter.
    GameStarter::instance->StartPanel = GameModeChanger::instance->StartPanel = screen.root();

    screen.backdrop();
    SoundMaker::instance->openVolumePanelButton = screen.at(theme::backPlace).iconButton("settings", "settings");
    addLogo(screen.root());
    screen.at(centerX, 704).box("nameSlot", {300, 48});
    // A group of its own lets buildRanks take both slots as one object, by way of rankObject, and
    // raise it above the buttons.
    const auto rank = screen.group("rank");
    rank.at(centerX, 654).box("rankSlot", {300, 32});
    rank.at(66, 686).box("throneSlot", {104, 104});
    screen.at(centerX, 570).size(theme::contentWidth, 88).font(theme::heroFont).primary("play", "Play", "play");
    screen.at(centerX, 476).box("collectionSlot", {theme::contentWidth, 72});
    addModeTiles(screen);
    addFooter(screen);

    shell.startPanel = screen.root()->add<StartPanel>();
    shell.startPanel->rankObject = rank.root();

    GameSettings& settings = *GameSettings::Instance;
    settings.playButton = startButton("play");
    settings.oldButton = startButton("levels");
    settings.collectionsButton = startButton("collections");

    NotificationsManager& reminders = *NotificationsManager::Instance;
    // The same button that GameSettings holds as oldButton.
    reminders.levelsButton = startButton("levels");
    reminders.classicButton = startButton("classic");
    reminders.userLevelsButton = startButton("userLevels");
}

void buildTrophyView(const Ui& ui, GameModeChanger& modes) {
    const auto screen = ui.screen("trophyView", "Trophies");
    modes.TrophyPanel = screen.root();
    // The listeners keep a reference to `modes`, which must outlive the screen.
    screen.back->onClick.add(withClick([&modes] { modes.goBackToStart(); }));
    startButton("trophies")->onClick.add(withClick([&modes] { modes.goToTrophyView(); }));

    screen.space(theme::gap);
    screen.width(144).tint(theme::gold).icon("trophy");
    screen.caption("See how you stand, or take a harder test");
    screen.space(theme::gap);
    screen.column("boards");
    screen.primary("challenges", "Challenges", "flag-checkered")->onClick.add(withClick([&modes] {
        modes.openTrophyPanel();
    }));
}

// Gives null if no button bears the name. buildTrophyView adds a listener to the result at once,
// so renaming an entry means renaming it there too.
Ref<Button> startButton(std::string_view name) {
    const auto buttons = GameStarter::instance->StartPanel->allBelow<Button>();
    const auto found = std::ranges::find(buttons, name, [](const Ref<Button>& button) { return button->objectName(); });
    return found == buttons.end() ? nullptr : *found;
}

// Two of the slots lie a level deeper, in the rank group, and are found from the same panel.
Ui startSlot(std::string_view name) {
    return Ui(GameStarter::instance->StartPanel->find(name));
}

// Reads the panel from the shared GameModeChanger, so buildTrophyView must have run on that same
// object.
Ui trophyBoards() {
    return Ui(GameModeChanger::instance->TrophyPanel->find("boards"));
}

} // namespace pinvale::content
