/*
 * Builds the shop screen: four tabs, a page with a scrolling grid for each, two explanation cards
 * and the tile templates that fill the grids. addPage makes the pages empty; the shop receives
 * their content objects and the templates, and each call of a template makes a new tile. makeTile
 * creates the parts that the tiles share, and makeBallTile and makeBackgroundTile then adjust the
 * picture and add a corner button. Effects use the ball layout with a component type of their own.
 */
#include "content/cosmetics/Cosmetics.h"
#include "content/kit/Ui.h"
#include "content/shell/ShellTemplates.h"
#include "economy/shopUIElement.h"

namespace pinvale::content {
namespace {

constexpr int columns = 3;
constexpr float tileSpacing = 12;
// Three columns have two gaps between them, so 24 is taken off the content width before it is
// divided by three.
constexpr float tileWidth = (theme::contentWidth - (columns - 1) * tileSpacing) / columns;
// Leaves the small gap and 2 more on either side of the tile.
constexpr float innerWidth = tileWidth - 2 * theme::smallGap - 4;
constexpr float ballTileHeight = 216;
constexpr float backgroundTileHeight = 320;

/// The parts that every tile has, with `height` to place them by. The picture goes above them.
template <class Tile>
Ref<Tile> makeTile(float height) {
    const Ui ui = Ui().box("tile", {tileWidth, height});
    const auto tile = ui.root()->add<Tile>();
    // Places are measured from the tile's centre. With a height of 216 the bottom is -108, which
    // puts the name at -24 and the button at -70; with 320 they land at -76 and -122.
    const float bottom = -height / 2;
    ui.plate("plate", {tileWidth, height});

    // The picture has no size yet: makeBallTile moves it into place, and makeBackgroundTile
    // replaces it.
    tile->skinImage = ui.at(0, 0).image("picture", Picture(), Vec2(0));
    tile->nameText = ui.at(0, bottom + 84).size(innerWidth, 26).text("", "name");

    const auto button = ui.at(0, bottom + 38).size(innerWidth, 52).font(theme::bodyFont).secondary("select", "Select");
    tile->selectSkinButton = button;
    tile->selectSkinText = button->label;
    // The price sits inside the same button as the label. Each has its own handle, so one can give
    // way to the other.
    const Counter price = Ui::inside(button).font(theme::bodyFont).coins("price");
    tile->coinGameobject = price.root;
    tile->coinsText = price.text;

    // This box has the very place and size of the select button, so the two would cover each other
    // if both were shown.
    const Ui progress = ui.at(0, bottom + 38).box("progress", {innerWidth, 52});
    tile->progress = progress.root();
    tile->achievementSkinText = progress.at(0, 13).size(innerWidth, 24).caption("", "goal");
    tile->slider = progress.at(0, -14).width(innerWidth).tint(theme::gold).progressBar("bar");
    // The slider sits on the bar's moving part; its parent is the track behind it, which needs its
    // own colour.
    const Ref<Object> track = tile->slider->object()->parent();
    track->get<Image>()->color = theme::well;

    // 22 in from the left and top edges, the mirror image of the place that addCornerButton uses
    // on the right.
    const Vec2 corner(22 - tileWidth / 2, height / 2 - 22);
    tile->halloweenTag = ui.at(corner).image("halloweenTag", Picture::art("shell/pumpkin"), Vec2(28))->object();
    return tile;
}

/// An icon in the tile's top right corner, with a target of full size.
Ref<Button> addCornerButton(Ref<Object> tile, float height, const char* name, const char* icon, Color color) {
    // The icon and its target share a centre 22 from both edges, so a target wider than 44 reaches
    // past the tile.
    const Ui corner = Ui(tile).at(tileWidth / 2 - 22, height / 2 - 22);
    corner.width(24).tint(color).icon(icon, std::string(name) + "Icon");
    return corner.hotspot(name, Vec2(theme::minTarget));
}

template <class Tile>
Ref<Object> makeBallTile() {
    const auto tile = makeTile<Tile>(ballTileHeight);
    // The tile's top edge is at 108 and the name's upper edge at -11, so 44 sets the picture about
    // midway between them.
    tile->skinImage->object()->setLocalPosition(Vec2(0, 44));
    tile->infoButton = addCornerButton(tile->object(), ballTileHeight, "info", "information-outline", theme::dim);
    return tile->object();
}

Ref<Object> makeBackgroundTile() {
    constexpr Vec2 pictureSize{115, 204};
    const auto tile = makeTile<ShopUIBgElement>(backgroundTileHeight);
    const Ui ui(tile->object());
    // The new picture takes over the skinImage field at once, since nothing may go on using the
    // destroyed one. It is added after the shared parts, which is why the tag has to be moved to
    // the front again.
    tile->skinImage->object()->destroy();
    tile->skinImage = ui.at(0, 46).image("picture", Picture(), pictureSize);
    tile->halloweenTag->moveToFront();
    // The picture reaches down to 46 - 102 = -56, so this line, from -53 to -31, lies on its lower
    // end.
    tile->creatorNameText = ui.at(0, -42).size(pictureSize.x, 22).caption("", "creator");
    // A disc behind the corner icon. It has to come after the picture and before the button to be
    // layered between them.
    ui.at(tileWidth / 2 - 22, backgroundTileHeight / 2 - 22)
        .tint(theme::raised)
        .image("knob", Picture::disc(), Vec2(36));
    tile->settingsButton = addCornerButton(tile->object(), backgroundTileHeight, "dim", "brightness-6", theme::ink);
    return tile->object();
}

// `panel` is the whole page, for the tabs to switch; `content` is where tiles go; `heading` stays
// open so that a link can be added to its row.
struct Page {
    Ref<Object> panel;
    Ref<Object> content;
    Ui heading;
};

Page addPage(const Ui& screen, const std::string& name, const char* caption, float tileHeight) {
    const Ui page = screen.grow().spacing(theme::smallGap).column(name + "Page");
    const Ui heading = page.height(theme::minTarget).row("heading");
    // The caption takes up the free width, which pushes a link added later to the right end.
    heading.grow().caption(caption);
    const auto grid = page.spacing(tileSpacing).scrollGrid(name + "List", columns, tileHeight, "Nothing here yet");
    return {page.root(), grid.content(), heading};
}

/// A card that explains something, and the button that dismisses it.
std::pair<Ref<Object>, Ref<Button>> addExplanation(Stage& stage, const char* name, const char* title, const char* icon,
                                                   const char* words) {
    const Dialog card = Ui(stage.layer(Layer::Dialog)).dialog(name, title);
    card.emblem(icon, theme::gold);
    card.text(words);
    return {card.root(), card.primary("gotIt", "Got it")};
}

} // namespace

void buildShopScreen(Stage& stage, shop& catalogue) {
    const Screen screen = Ui(stage.layer(Layer::Screen)).screen("shopPanel", "Shop");
    catalogue.shopPanel = screen.root();
    catalogue.closeShopButton = screen.back;

    const Ui tabs = screen.spacing(theme::smallGap).grid("tabs", 4, 56).font(theme::captionFont);
    catalogue.openNormalBallsPanelButton = tabs.secondary("ballsTab", "Balls");
    catalogue.openSwingingBallsPanelButton = tabs.secondary("swingingTab", "Swinging");
    catalogue.openBackgroundsPanelButton = tabs.secondary("backgroundsTab", "Scenery");
    catalogue.openEffectsPanelButton = tabs.secondary("effectsTab", "Effects");
    catalogue.sectionHighlightColor = theme::sky;
    catalogue.sectionNormalColor = theme::raised;

    const Page balls = addPage(screen, "balls", "Buy them, or win them by playing", ballTileHeight);
    catalogue.normalBallsPanel = balls.panel;
    catalogue.UIElementContent = balls.content;
    std::tie(catalogue.achievementPanel, catalogue.closeAchievementPanelButton) =
        addExplanation(stage, "achievementPanel", "Achievements", "trophy",
                       "A ball with a bar cannot be bought. Keep playing: it is yours when the bar is full.");
    // The panel is looked up at the time of the click. The handler holds the shop by reference, so
    // the shop must outlive the button.
    balls.heading.width(96).link("aboutAchievements", "How?")->onClick.add(withClick([&catalogue] {
        catalogue.achievementPanel->show();
    }));

    const Page swinging = addPage(screen, "swinging", "For the balls that hang in a level", ballTileHeight);
    catalogue.swingingBallsPanel = swinging.panel;
    catalogue.UISwingingElementContent = swinging.content;
    // Unlike the link above, this one gets no handler here; the shop is given the button itself.
    catalogue.swingingShopButton = swinging.heading.width(96).link("aboutSwinging", "Which?");
    std::tie(catalogue.swingingShopPanel, catalogue.swingingCloseShopButton) = addExplanation(
        stage, "swingingShopPanel", "Swinging balls", "help",
        "Some levels hold extra balls that you can pull and throw. They all wear the look you pick here.");

    const Page scenery = addPage(screen, "backgrounds", "Every rank you reach opens another", backgroundTileHeight);
    catalogue.backgroundsPanel = scenery.panel;
    catalogue.UIBackgroundElementContent = scenery.content;

    const Page effects = addPage(screen, "effects", "Worn on top of any ball", ballTileHeight);
    catalogue.effectsPanel = effects.panel;
    catalogue.UIEffectElementContent = effects.content;

    // These are functions that build a tile, not finished tiles. A component type used here must
    // have the fields that makeTile and makeBallTile fill.
    catalogue.UIElementPrefab = makeBallTile<shopUIElement>;
    catalogue.UIEffectPrefab = makeBallTile<ShopUIEffectElement>;
    catalogue.UIBackgroundPrefab = makeBackgroundTile;
    catalogue.lockedColor = theme::well;
    catalogue.unlockedColor = theme::raised;
    catalogue.selectedColor = theme::mint;
}

} // namespace pinvale::content
