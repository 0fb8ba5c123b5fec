/*
 * Builds the settings dialog, with its volume sliders, soundtrack buttons and switches, and the
 * two dialogs its links lead to: streamer text and, in developer mode, the developer panel. Most
 * controls are just stored in the fields of SoundMaker, StreamersTextManager or testingManager,
 * with no listener added here. GameModeChanger must exist first, since the spider and blood wall
 * switches report to it.
 */
#include "content/kit/TopEdge.h"
#include "content/shell/ShellScreens.h"
#include "shell/ChangeSprite.h"
#include "shell/GameModeChanger.h"
#include "shell/SoundMaker.h"
#include "shell/StreamersTextManager.h"
#include "shell/testingManager.h"

namespace pinvale::content {
namespace {

constexpr int flip = -1;

Ref<Slider> addVolumeRow(const Ui& card, const char* name, const char* icon) {
    const auto row = card.row();
    row.tint(theme::dim).icon(icon);
    return row.grow().slider(name);
}

/// Returns the cross that marks the switch as off.
Ref<Object> addCrossedSwitch(const Ui& grid, const char* name, const char* label, const char* icon, Action onFlip) {
    // The cross is a separate object on top of the tile's icon, so it can be shown or hidden while
    // the icon stays. The caller has to keep the returned object for that.
    const auto button = grid.tint(theme::raised).tile(name, label, icon);
    button->onClick.add(withClick(std::move(onFlip)));
    return Ui(button->icon->object()).width(56).tint(theme::coral).icon("close", "cross")->object();
}

Ref<Object> buildSwitches(const Ui& card, SoundMaker& sounds, GameModeChanger& modes) {
    const auto grid = card.spacing(theme::smallGap).grid("switches", 3, 104);
    // Starts hidden; buildSettings stores it as SoundPanel and gives the card a link that calls
    // ActivatePanel.
    grid.root()->hide();

    const auto effects = grid.tint(theme::raised).tile("effectsSwitch", "Effects", "volume-high");
    const auto look = effects->object()->add<ChangeSprite>();
    look->image = effects->icon;
    look->OnSprite = Picture::icon("volume-high");
    look->OffSprite = Picture::icon("volume-off");
    // The picture and the sound switch use the same key, here and in the listener below. With
    // different keys the icon could show a state that the sounds are not in.
    look->ButtonName = SoundMaker::effectsOffKey;
    effects->onClick.add([look, &sounds] {
        look->ChangeButtonSkin();
        sounds.OnOffSound(SoundMaker::effectsOffKey);
    });

    // These two keep their icon and mark the off state with a cross, whereas the effects switch
    // swaps its picture. The crosses go to GameModeChanger.
    modes.spiderX =
        addCrossedSwitch(grid, "spidersSwitch", "Spiders", "bug", [&modes] { modes.DisabeleSpiders(flip); });
    modes.bloodWallX =
        addCrossedSwitch(grid, "bloodWallSwitch", "Blood wall", "water", [&modes] { modes.DisabeleBloodWall(flip); });
    return grid.root();
}

// The link that opens the panel is made on the settings card and passed in, because the manager
// needs it beside its own controls.
void buildStreamerText(Stage& stage, Ref<Button> openButton) {
    StreamersTextManager& streamer = *stage.addManager<StreamersTextManager>("StreamersTextManager");
    streamer.openButton = openButton;
    // Above every screen's top bar, the one strip that no control, title, list or level uses. It shrinks to fit there.
    constexpr Vec2 strip{theme::contentWidth, 22};
    streamer.streamerText = Ui(stage.layer(Layer::Counter))
                                .at(theme::centerX, screenSize.y - strip.y / 2 - 1)
                                .size(strip.x, strip.y)
                                .hero("", "streamerText");
    streamer.streamerText->minShrink = 0.05f; // Whatever size the player picks.

    // The panel is on the Dialog layer and the line itself on the Counter layer, so closing the
    // panel does not take the line with it.
    const auto card = Ui(stage.layer(Layer::Dialog)).dialog("streamerPanel", "Streamer text");
    streamer.streamersTextPanel = card.root();
    card.caption("A line of your own that stays on the screen");
    streamer.previewText = card.height(88).hero("", "preview");
    streamer.inputField = card.field("streamerInput", "Your text");
    const Stepper size = card.stepper("fontSize");
    streamer.fontSizeDown = size.down;
    streamer.fontSizeText = size.value;
    streamer.fontSizeUp = size.up;
    const auto buttons = card.row();
    streamer.clearButton = buttons.secondary("clearStreamerText", "Clear");
    streamer.closeButton = buttons.primary("closeStreamerText", "Done");
}

void buildDeveloperPanel(Stage& stage, Ref<Button> openButton) {
    // The manager is added along with its panel, so this function adds no testingManager when
    // developer mode is off.
    testingManager& testing = *stage.addManager<testingManager>("testingManager");
    const auto card = Ui(stage.layer(Layer::Dialog)).dialog("developerPanel", "Developer");
    // The listener keeps its own reference to the panel, as `card` is gone once this function
    // returns. This link is wired here because the manager is not given the panel.
    openButton->onClick.add(withClick([panel = card.root()] { panel->show(); }));
    card.dismissButton("closeDeveloperPanel");
    card.caption("Device number");
    const Stepper device = card.stepper("deviceID");
    testing.decrementDeviceIDButton = device.down;
    testing.deviceIDText = device.value;
    testing.incrementDeviceIDButton = device.up;
    testing.deletePreferencesButton = card.danger("deletePreferences", "Delete preferences");
}

} // namespace

void buildSettings(Stage& stage, SoundMaker& sounds) {
    const auto card = Ui(stage.layer(Layer::Dialog)).dialog("volumePanel", "Settings");
    sounds.volumePanel = card.root();
    card.content()->add<TopEdge>(); // The switches open under their link.
    sounds.musicSlider = addVolumeRow(card, "musicVolume", "music-note");
    sounds.soundsSlider = addVolumeRow(card, "effectsVolume", "volume-high");

    card.caption("Soundtrack");
    const auto tracks = card.row();
    sounds.normalSoundtrackButton = tracks.height(theme::controlHeight).secondary("normalSoundtrack", "Calm");
    sounds.halloweenSoundtrackButton = tracks.height(theme::controlHeight).secondary("halloweenSoundtrack", "Spooky");
    // Taken from the buttons just made, so these lines must follow them. The faces are what the
    // two colours below are meant for, telling the chosen soundtrack from the other.
    sounds.normalSoundtrackImage = sounds.normalSoundtrackButton->face;
    sounds.haloweenSoundtrackImage = sounds.halloweenSoundtrackButton->face;
    sounds.normalButtonColor = theme::raised;
    sounds.selectedButtonColor = theme::violet;

    const auto links = card.row();
    links.link("moreSwitches", "Switches")->onClick.add([&sounds] { sounds.ActivatePanel(); });
    buildStreamerText(stage, links.link("openStreamerText", "Streamer text"));
    // Comes after the row of links, so that the switches land beneath the link that opens them and
    // above the closing button.
    sounds.SoundPanel = buildSwitches(card, sounds, *GameModeChanger::instance);
    if (developerMode()) buildDeveloperPanel(stage, card.link("openDeveloperPanel", "Developer"));
    sounds.closeVolumePanelButton = card.primary("closeSettings", "Done");
}

} // namespace pinvale::content
