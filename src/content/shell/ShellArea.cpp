/*
 * Sets up the shell in two stages. buildShell adds the managers, links them to one another and
 * then builds the screens, whose builders fill the managers' fields. wireShell connects the shell
 * to the play and economy areas, so it must run once those have set their instances and the start
 * screen has its buttons.
 */
#include "content/Areas.h"
#include "content/kit/Theme.h"
#include "content/shell/ShellScreens.h"
#include "content/shell/StartScreen.h"
#include "economy/SpinningWheel.h"
#include "platform/services/OutsideServices.h"
#include "play/Mode2LevelMenager.h"
#include "play/Movement2.h"
#include "play/MovementScript.h"
#include "shell/AdMenager.h"
#include "shell/AnalyticsEventManager.h"
#include "shell/AndroidNotifications.h"
#include "shell/AttributionAdRevenueHandler.h"
#include "shell/AttributionEventManager.h"
#include "shell/DarkMode.h"
#include "shell/GameDesignManager.h"
#include "shell/GameModeChanger.h"
#include "shell/GameSettings.h"
#include "shell/GameStarter.h"
#include "shell/GameStateManager.h"
#include "shell/NotificationsManager.h"
#include "shell/SoundMaker.h"
#include "shell/StartPanel.h"
#include "shell/UIManager.h"
#include "shell/analyticsAdsManager.h"
#include "shell/gameTimeCounter.h"
#include "shell/remoteConfigManager.h"
#include "shell/reviewsManager.h"

namespace pinvale::content {
namespace {

void addServiceManagers(Stage& stage) {
    // Added first because both analytics managers below are given a reference to it.
    const auto remoteConfig = stage.addManager<remoteConfigManager>("remoteConfigManager");
    stage.addManager<AnalyticsEventManager>("AnalyticsEventManager")->analyticsManager = remoteConfig;
    stage.addManager<analyticsAdsManager>("analyticsAdsManager")->analyticsManager = remoteConfig;
    stage.addManager<AttributionEventManager>("AttributionEventManager");
    stage.addManager<AttributionAdRevenueHandler>("AttributionAdRevenueHandler");
    stage.addManager<AdMenager>("AdMenager");
    stage.addManager<reviewsManager>("reviewsManager");

    // Has to exist before NotificationsManager, which is handed the reference two lines down.
    const auto notifications = stage.addManager<AndroidNotifications>("AndroidNotifications");
    notifications->notificationColor = theme::sky;
    stage.addManager<NotificationsManager>("NotificationsManager")->AndroidNotifications = notifications;
}

void addThemeManagers(Stage& stage) {
    const auto palette = stage.addManager<DarkMode>("DarkMode");
    palette->MaterialColor1 = theme::dim;
    palette->MaterialColor2 = theme::ink;
    stage.addManager<GameDesignManager>("GameDesignManager");
}

Ref<Object> addHidden(Ref<Object> parent, std::string name) {
    const auto object = parent->addChild(std::move(name));
    object->hide();
    return object;
}

} // namespace

void buildShell(Stage& stage) {
    // All managers are added before any screen is built. Some builders are not passed the manager
    // they need but read its static instance: buildPopUps reads AdMenager's and buildSettings
    // GameModeChanger's.
    const auto sounds = stage.addManager<SoundMaker>("SoundMaker");
    const auto shell = stage.addManager<UIManager>("UIManager");
    const auto modes = stage.addManager<GameModeChanger>("GameModeChanger");
    const auto starter = stage.addManager<GameStarter>("GameStarter");
    stage.addManager<GameSettings>("GameSettings");
    stage.addManager<GameStateManager>("GameStateManager");
    stage.addManager<gameTimeCounter>("gameTimeCounter");
    addServiceManagers(stage);
    addThemeManagers(stage);

    shell->discordLink = services().settings.communityUrl;
    starter->soundMaker = sounds;
    starter->gameModeChanger = modes;
    starter->GameMode = stage.gameMode();
    // Starts as a hidden, empty object in the world, held by GameStarter.
    starter->backendStarter = addHidden(stage.world(), "backendStarter");

    modes->christmasObjects.push_back(addSnowfall(stage.world()));

    buildSoundSources(*sounds);
    // Needs `starter` to be in place, as it reads loadingTime to set the length of the logo
    // flights.
    buildLoadingScreen(stage, *starter);

    buildStartScreen(Ui(stage.layer(Layer::Screen)), *shell);
    buildTrophyView(Ui(stage.layer(Layer::Screen)), *modes);
    // The pop-ups and the settings share the Dialog layer, above which the shared panels have the
    // Message layer to themselves here.
    buildPopUps(Ui(stage.layer(Layer::Dialog)), *modes);
    buildSettings(stage, *sounds);
    buildSharedPanels(stage, *shell);
    buildAdPanel(stage);
}

// Needs no stage, as it works through static instances.
void wireShell(Stage&) {
    // This line and the next three copy an instance once. If one were still null here, the field
    // would stay null even after the instance was set.
    GameStarter::instance->spinningWheel = SpinningWheel::Instance;
    AdMenager::instance->MovScript1 = MovementScript::instance;
    AdMenager::instance->MovScript2 = Movement2::instance;
    AdMenager::instance->levelMenagerScript = Mode2LevelMenager::instance;

    // Here the instance is looked up at the press instead.
    startButton("levels")->onClick.add(withClick([] { GameSettings::Instance->playBuiltInLevels(); }));
    startButton("classic")->onClick.add([] { GameStateManager::Instance->OnClassicPlay(); });
    // Left until now because it writes to Movement2's instance and collects panels from the start
    // screen and the trophy view as well as the pop-ups.
    wirePopUps(*GameModeChanger::instance);
}

} // namespace pinvale::content
