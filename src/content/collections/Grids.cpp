/*
 * Builds three scrolling grids in the world, for collections, levels and speedruns, and the
 * factories for their tiles. A tile combines a miniature level, measured in world units, with two
 * canvases measured in pixels: a card behind it and marks in front. A grid likewise has a part in
 * the world, which holds the tiles, and a fixed panel on the screen with its bar and buttons. The
 * managers get the factories and make tiles as they need them.
 */
#include "content/collections/CollectionsContent.h"
#include "content/kit/Ui.h"
#include "content/levels/LevelRoot.h"
#include "content/play/PlayContent.h"
#include "userlevels/GridTile.h"
#include "userlevels/UserLevelScript.h"
#include "userlevels/UserLevelScript2.h"
#include "userlevels/levelViewCreator.h"
#include "userlevels/levelViewCreator2.h"
#include "userlevels/speedrunViewCreator.h"

namespace pinvale::content {
namespace {

// The camera's default size is half the visible height, so twice that spread over the screen's
// height gives the world length of one pixel.
constexpr float unitsPerPixel = 2 * Camera::defaultSize / screenSize.y;

// A grid covers whatever else is in the world. The others are relative to it, and leave room for a level's own depths.
constexpr float gridDepth = -20;
constexpr float cardDepth = -1;
constexpr float miniatureDepth = -3;
constexpr float markDepth = -20;

constexpr float miniatureScale = 0.3f;

// Of a tile, in pixels from its place in the grid
constexpr Vec2 cardSize{228, 350};
// With a height of 350 the card reaches from -205 to 145. The button at -170 is thus centred 35
// above the lower edge, and the inner width of 204 leaves 12 on either side.
constexpr float cardY = -30;
constexpr float innerWidth = 204;
constexpr float buttonY = -170;
// Of a titled tile, whose lines stand under the miniature
constexpr float titledMiniatureY = 28;
constexpr float titleY = -98;
constexpr float subtitleY = -127;

/// A canvas in the world on which widgets have their usual sizes.
Ui addWorldCanvas(Ref<Object> parent, std::string name, float depth) {
    const auto canvas = parent->addChild(std::move(name), {0, 0, depth});
    // Scales the whole canvas, so its children are placed in pixels although their parent lives in
    // world units.
    canvas->setLocalScale(Vec2(unitsPerPixel));
    canvas->add<Canvas>(Canvas::Space::World);
    return Ui(canvas);
}

// Tiles

/// A tile in the making: its card lies under the miniature, and its marks over it.
template <class Caption>
struct Tile {
    // Must stay the first member. The defaults below run in order of declaration and use it, so a
    // tile is created by giving its root alone.
    Ref<Object> root;
    Ref<Caption> caption = root->add<Caption>();
    Ui card = addWorldCanvas(root, "card", cardDepth);
    Ui marks = addWorldCanvas(root, "marks", markDepth);
    Vec2 middle{0}; ///< Of the miniature.

    /// A press on the miniature is one on the play button.
    void addMiniature(Vec2 position, float scale) {
        // Marks are placed relative to this point, so addMiniature has to run before addMark or
        // addCheckmark. Otherwise they would be measured from the tile's origin.
        middle = position;
        // The root is in world units, so the pixel position is converted here. The canvases below
        // take the same position unconverted.
        caption->miniature = root->addChild("miniature", Vec3(position * unitsPerPixel, miniatureDepth));
        caption->miniature->setLocalScale(scale);
        caption->userLevel = makeLevelSlot(caption->miniature, "level", ObjectUse::Miniature);
        caption->bounceText = card.at(position).font(64).tint(theme::raised).text("", "bounces");
        // The pressed area follows the miniature's scale: at 0.3 it is 192 by 219 pixels. The
        // handler copies the reference to the caption because the tile is a temporary, and reads
        // playButton at the press because the factories assign it later.
        card.at(position).hotspot("picture", Vec2(640, 730) * scale)->onClick.add([caption = caption] {
            caption->playButton->onClick.emit();
        });

        const Ui badge = marks.at(position).tint(theme::coral).pill("updateBadge");
        badge.tint(theme::nightBottom).text("Update game");
        caption->updateObject = badge.root();
        caption->updateObject->hide();
        caption->normalColor = theme::raised;
        caption->activeColor = theme::mint;
        caption->lockedColor = theme::muted;
    }

    // Places a 44 pixel disc with a 26 pixel icon at an offset from the miniature's middle. For a
    // collection tile, (0, 28) plus (82, 76) gives (82, 104).
    Ref<Object> addMark(Ui::Name name, Ui::Icon icon, Color face, Color ink, Vec2 offset) const {
        const auto disc = marks.at(middle + offset).tint(face).image(name, Picture::disc(), Vec2(44));
        Ui(disc->object()).width(26).tint(ink).icon(icon);
        return disc->object();
    }
    Ref<Object> addCheckmark(Vec2 offset) const {
        return addMark("checkmark", "check", theme::mint, theme::nightBottom, offset);
    }
};

// Lays the plate first, so that the texts added to the same canvas later are drawn over it. The
// tile has no parent yet; the grid that asked for it has to place it.
template <class Caption>
Tile<Caption> makeTile(std::string name, float miniatureY, float scale) {
    Tile<Caption> tile{Object::create(std::move(name))};
    tile.card.at(0, cardY).plate("plate", cardSize);
    tile.addMiniature({0, miniatureY}, scale);
    return tile;
}

/// For a tile with two lines of text under its miniature.
template <class Caption>
Tile<Caption> makeTitledTile(std::string name) {
    return makeTile<Caption>(std::move(name), titledMiniatureY, miniatureScale);
}

Ref<Text> addTileTitle(const Ui& card) {
    return card.at(0, titleY).size(innerWidth, 28).text("", "name");
}

Ref<Object> makeCollectionTile() {
    const auto tile = makeTitledTile<collectionUIPart>("collectionTile");
    collectionUIPart& caption = *tile.caption;
    caption.collectionNameText = addTileTitle(tile.card);
    caption.progressFill = tile.card.at(-30, subtitleY).width(140).progressBar("progress");
    // progressBar returns the fill, whose parent is the track behind it. The track gets a colour
    // of its own here to suit the card.
    caption.progressFill->object()->parent()->get<Image>()->color = theme::well;
    caption.progressText = tile.card.at(74, subtitleY).size(56, 22).caption("", "progressText");
    caption.playButton = tile.card.at(0, buttonY).size(innerWidth, theme::controlHeight).secondary("open", "-", "play");
    // The button's own label doubles as the text for the levels, so the dash is merely what shows
    // until it is written.
    caption.levelsText = caption.playButton->label;

    const auto script = tile.root->add<UserLevelScript>();
    script->collectionUIPart = tile.caption;
    script->checkmarkObject = tile.addCheckmark({82, 76});
    return tile.root;
}

// The level's name goes on the play button, so no lines of text are needed under the miniature,
// and it can sit at 8 instead of 28.
Ref<Object> makeLevelTile() {
    constexpr Vec2 corner{84, 104};
    const auto tile = makeTile<levelUIPart>("levelTile", 8, miniatureScale);
    levelUIPart& caption = *tile.caption;
    caption.playButton = tile.card.at(0, buttonY).size(innerWidth, theme::controlHeight).secondary("open", "-");
    caption.levelNameText = caption.playButton->label;

    const auto script = tile.root->add<UserLevelScript2>();
    script->levelUIPart = tile.caption;
    // The three marks share one corner at (84, 112), the miniature's middle at 8 plus 104. Two
    // shown at once would cover each other, so a level's states need to be shown as exclusive.
    script->checkmarkObject = tile.addCheckmark(corner);
    script->skipObject = tile.addMark("skipped", "skip-next", theme::sky, theme::nightBottom, corner);
    script->lockObject = tile.addMark("locked", "lock", theme::raised, theme::ink, corner);
    return tile.root;
}

Ref<Object> makeSpeedrunTile() {
    const auto tile = makeTitledTile<SpeedrunUIPart>("speedrunTile");
    SpeedrunUIPart& caption = *tile.caption;
    caption.speedrunNameText = addTileTitle(tile.card);
    caption.levelsText = tile.card.at(0, subtitleY).caption("", "levelCount");
    // At -34 with a width of 136 the button covers -102 to 34: it starts at the left end of the
    // inner width and leaves the rest to the scores button.
    caption.playButton = tile.card.at(-34, buttonY).size(136, theme::controlHeight).iconButton("playSpeedrun", "play");
    caption.playIcon = caption.playButton->icon->object();
    // The spinner lies in the same button as the icon and starts hidden. Both are stored, so that
    // they can be exchanged while the speedrun loads.
    caption.loadingAnimation = Ui::inside(caption.playButton).width(theme::iconSize).spinner();
    caption.loadingAnimation->hide();
    caption.scoresButton = tile.card.at(74, buttonY).accent(theme::gold).iconButton("scores", "trophy");
    return tile.root;
}

/// The boards fill "dailyDetails" and bind both buttons.
Ref<GridTile> addDailyCard(Ref<Object> holder) {
    constexpr float textX = 90;
    constexpr float textWidth = 252;
    // Unlike the other tiles, this one is created under its holder at once and is made a single
    // time. It uses GridTile itself as its caption, and its 136 pixels of height above the origin
    // are converted to world units.
    Tile<GridTile> tile{holder->addChild("dailyCard", {0, 136 * unitsPerPixel, 0})};
    tile.card.at(0, 0).plate("plate", {473, 408});
    tile.addMiniature({-136, 0}, 0.42f);

    tile.card.at(textX, 150).width(48).tint(theme::gold).icon("crown");
    tile.card.at(textX, 100).size(textWidth, 40).title("Daily Speedrun");
    tile.card.at(textX, 0).width(textWidth).spacing(theme::smallGap).column("dailyDetails");
    tile.caption->playButton =
        tile.card.at(textX - 34, -144).size(184, theme::controlHeight).primary("playDaily", "Play", "play");
    tile.card.at(textX + 98, -144).accent(theme::gold).iconButton("dailyBoard", "trophy");
    return tile.caption;
}

// Screens

struct GridScreen {
    Ui panel;
    Ref<Button> back;
    Ref<Text> title;
};

/// The tiles scroll away under a bar of `barHeight`.
GridScreen buildGrid(Stage& stage, MiniatureGrid& grid, Ui::Name name, Ui::Words title, float barHeight) {
    // The background and the panel further down are separate trees, one in the world and one on
    // the screen layer. Both start hidden, and the grid has to show and hide them together.
    grid.background = stage.world()->addChild(name, {0, 0, gridDepth});
    grid.background->hide();
    const Ui night = addWorldCanvas(grid.background, "night", 0);
    // Screen coordinates count from the lower left corner, while the background's origin is the
    // middle of the view. The shift by half a screen lines up the two, so the backdrop covers the
    // view exactly.
    night.root()->setLocalPosition(-screenSize / 2.0f * unitsPerPixel);
    night.backdrop();
    // The tiles get a parent beside the backdrop, not above it, so scrolling moves them while the
    // night stays still.
    grid.swipeTransform = grid.background->addChild("tiles");

    const Ui panel = Ui(stage.layer(Layer::Screen)).group(name + "Panel");
    grid.panel = panel.root();
    grid.panel->hide();
    const auto bar = panel.at(theme::centerX, screenSize.y - barHeight / 2)
                         .tint(theme::nightTop)
                         .plate("bar", {screenSize.x, barHeight});
    bar->cornerRadius = 0;
    // Tiles pass under the bar, so it has to take the presses that land on it. Without this, a tap
    // there could open a tile the player cannot see.
    bar->blocksPointer = true;
    grid.loadingAnimation = panel.at(theme::centerX, 300).spinner();
    // The back button and the title are created after the bar so that they are drawn over it.
    return {panel, panel.at(theme::backPlace).iconButton("back", "arrow-left"),
            panel.at(theme::centerX, theme::topBarY).size(theme::titleWidth, theme::minTarget).title(title)};
}

// Adds the progress row to a plain grid, on a bar 148 high to make room for it. The speedrun grid
// uses buildGrid directly, so its progress fields are not set here.
GridScreen buildProgressGrid(Stage& stage, MiniatureGrid& grid, Ui::Name name, Ui::Words title) {
    GridScreen screen = buildGrid(stage, grid, name, title, 148);
    const Ui progress = screen.panel.at(theme::centerX, 842).width(473).row("progress");
    grid.progressObject = progress.root();
    grid.progressFill = progress.grow().progressBar("progressBar");
    grid.progressText = progress.text("", "progressText");
    return screen;
}

} // namespace

void buildGrids(Stage& stage) {
    levelViewCreator& collections = *stage.addManager<levelViewCreator>("levelViewCreator");
    collections.userLevelPrefab = makeCollectionTile;
    collections.backToHomeButton = buildProgressGrid(stage, collections, "collectionGrid", "Collections").back;

    levelViewCreator2& levels = *stage.addManager<levelViewCreator2>("levelViewCreator2");
    // The title is empty because it depends on the collection that is opened; the manager keeps
    // the text to fill it in.
    const GridScreen levelScreen = buildProgressGrid(stage, levels, "levelGrid", "");
    levels.userLevelPrefab = makeLevelTile;
    levels.titleText = levelScreen.title;
    levels.backToSelectButton = levelScreen.back;

    speedrunViewCreator& speedruns = *stage.addManager<speedrunViewCreator>("speedrunViewCreator");
    speedruns.backToHomeButton = buildGrid(stage, speedruns, "speedrunGrid", "Speedruns", 104).back;
    speedruns.userLevelPrefab = makeSpeedrunTile;
    // The card hangs on swipeTransform, which buildGrid creates, so it can only be added after
    // that call. Being among the tiles, it scrolls with them.
    speedruns.dailyCard = addDailyCard(speedruns.swipeTransform);
    speedruns.rowPitch = 0.75f;
    speedruns.endMargin = 0;
    speedruns.centarPos = {0, -4.5f};
}

} // namespace pinvale::content
