/*
 * Builds the editor's catalog, a canvas in the world from which objects are added to a level. Each
 * page is a grid of tiles, and each tile shows its objects scaled to fit and carries an
 * objectContainer that a tap passes to chooseFromCatalog. The page arrows and title do not lie on
 * that canvas but in creatorSubPanel, so that panel must exist before buildCatalog runs.
 */
#include "content/editor/EditorContent.h"
#include "content/play/PlayContent.h"
#include "editor/objectContainer.h"
#include "editor/placableObject.h"
#include "levelcode/levelCreator.h"

namespace pinvale::content {
namespace {

using enum ObjectKind;

// One tile. Several objects are placed together with the given offsets, and the first one's kind
// names the tile and decides which editor field may point to it.
struct Entry {
    const char* caption;
    std::vector<objectContainer::Item> objects;
};

// The outer order is the page order and the inner one the tile order. Both pages have 17 entries,
// which makes five rows of four columns, the last with a single tile.
const std::vector<Entry> pages[] = {
    {{"Wall", {{Wall}}},
     {"Round wall", {{RoundWall}}},
     {"Ellipse", {{Ellipse}}},
     {"Peg", {{Peg}}},
     {"Triangle", {{Triangle}}},
     {"Cross", {{Cross}}},
     {"Paddle", {{Paddle}}},
     {"Mirror", {{Mirror}}},
     {"Free bounce", {{NeutralWall}}},
     {"Vanishing", {{DisappearingWall}}},
     {"Appearing", {{AppearingWall}}},
     {"Switching", {{SwitchingWall, {0, 0.6f}}, {SwitchingGhost, {0, -0.6f}}}},
     {"Sliding wall", {{SlidingWall}}},
     {"Turn by hand", {{TurnableWall}}},
     {"Lever", {{Lever}}},
     {"Laser", {{Laser}}},
     {"Extra bounce", {{AdditionBlock}}}},
    {{"Key and door", {{Key, {0, -0.7f}}, {Door, {0, 0.7f}}}},
     {"Portals", {{Portal, {0, -0.7f}}, {SecondPortal, {0, 0.7f}}}},
     {"Twin portal", {{TwinPortal}}},
     {"Stop spot", {{StopSpot}}},
     {"Swinging ball", {{SwingingBall}}},
     {"Loose ball", {{LooseBall}}},
     {"Snowball", {{Snowball}}},
     {"Shrinker", {{Minimizer}}},
     {"On button", {{ActivationButton, {-1, -1.2f}}}},
     {"On wall", {{ActivationPiece}}},
     {"Off button", {{DeactivationButton, {1, -1.2f}}}},
     {"Off wall", {{DeactivationPiece}}},
     {"Start button", {{PressButton}}},
     {"Hold button", {{ForwardButton}}},
     {"Back button", {{ReverseButton}}},
     {"Gravity button", {{GravityButton}}},
     {"Group", {{Group}}}},
};

constexpr float catalogX = -6;
constexpr float catalogDepth = -6;

/// The camera draws back to this many pixels a unit, at which the catalog's own pixels are the screen's.
constexpr float pixelsPerUnit = screenSize.y / (2 * (Camera::defaultSize + 1));

Rect boundsOfArt(const Object& root) {
    Rect bounds;
    for (const Ref<Sprite>& sprite : root.allBelow<Sprite>()) {
        // All four corners go through the transform, so that turned sprites are measured rightly
        // too. A sprite of 2 by 1 without an offset gives the points (±1, ±0.5) before that.
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
            const Vec2 point = sprite->object()->transform().point(sprite->offset + corner * sprite->size / 2.0f);
            bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
        }
    }
    return bounds;
}

/// The entry's objects as they are placed, scaled to fit `slot`.
void addPreview(Ref<Object> slot, const Entry& entry, levelCreator& editor) {
    const auto preview = Object::create("preview");
    for (const objectContainer::Item& item : entry.objects) {
        // A group is seen only in the editor.
        const auto& templates = item.kind == ObjectKind::Group ? editor.creativePrefabs : editor.justSpritePrefabs;
        const auto example = instantiate(templates[typeDigit(item.kind)], preview);
        // Pairs are drawn at half their distance: the switching walls at 0.6 and -0.6 move to 0.3
        // and -0.3. A single object ignores its offset, so the "On button" stays in the middle in
        // spite of its (-1, -1.2).
        if (entry.objects.size() > 1) example->setLocalPosition(item.position / 2.0f);
        if (item.kind == SwingingBall) editor.swingingPlacableCreative = example->get<placableObject>();
        if (item.kind == LooseBall) editor.physicsPlacableCreative = example->get<placableObject>();
    }
    // Measured while the preview has no parent and no scale of its own, so the bounds are in its
    // own units.
    const Rect bounds = boundsOfArt(*preview);
    const Vec2 fit = slot->get<Element>()->size / bounds.size();
    // Art 4 wide and 2 high in the slot of 92 by 76 allows 23 and 38, and the smaller wins. The
    // last limit keeps small objects from being shown larger than they are in the level.
    const float scale = std::min({fit.x, fit.y, pixelsPerUnit});
    preview->setLocalScale(scale);
    // Moves the art's middle, which need not be the preview's origin, to the origin of the slot.
    // The pose is set first and LocalPose keeps it when the parent changes.
    preview->setLocalPosition(-bounds.center() * scale);
    preview->setParent(slot, Keep::LocalPose);
}

void addEntry(const Ui& page, const Entry& entry, levelCreator& editor) {
    const ObjectKind kind = entry.objects.front().kind;
    const auto tile = page.tint(theme::panel).font(15).tile(fmt::format("add{}", nameOf(kind)), entry.caption);
    const auto slot = Ui::inside(tile).box("previewSlot", {92, 76}).root();
    // Puts the picture ahead of the caption that the tile already has.
    slot->setSiblingIndex(0);
    addPreview(slot, entry, editor);

    const auto container = tile->object()->add<objectContainer>();
    container->objects = entry.objects;
    // The handler holds the container by its handle, and the container has its own copy of the
    // objects.
    onTap(tile, [&editor, container] { editor.chooseFromCatalog(*container); });
    if (kind == ActivationButton) editor.activationButtonContainer = container;
    if (kind == DeactivationButton) editor.deactivationButtonContainer = container;
    if (kind == PressButton) editor.actionButtonContainer = container;
}

void buildPageControls(levelCreator& editor) {
    const Ui controls = addToolPanel(Ui(editor.creatorSubPanel), "obstaclePageObject");
    editor.obstaclePageObject = controls.root();
    controls.at(theme::centerX, editorLayout::topY).title("Add an object");

    const auto addArrow = [&](float x, Ui::Name name, Ui::Icon icon, int direction) {
        const auto arrow = controls.at(x, editorLayout::bottomY).iconButton(name, icon);
        // `direction` is captured by value, since the parameters of addArrow are gone by the time
        // of a tap.
        return onTap(arrow, [&editor, direction] { editor.switchObstaclePage(direction); })->object();
    };
    editor.obstaclePageLeftBtn = addArrow(294, "previousPage", "chevron-left", -1);
    editor.obstaclePageRightBtn = addArrow(488, "nextPage", "chevron-right", 1);
    editor.obstaclePageText = controls.at(391, editorLayout::bottomY).text("", "page");
}

} // namespace

void buildCatalog(Stage& stage, levelCreator& editor) {
    editor.catalogXPos = catalogX;
    editor.catalogOpenSpeed = 0.4f;
    editor.cameraSizeChangeSpeed = 0.07f;

    editor.catalog = stage.gameMode()->addChild("catalog", {catalogX, 0, catalogDepth});
    editor.catalog->hide();
    // Undoes the camera's scale: one unit on this canvas is one pixel on the screen once the
    // camera has drawn back.
    editor.catalog->setLocalScale(1 / pixelsPerUnit);
    editor.catalog->add<Canvas>(Canvas::Space::World);
    // The scenery is no larger than the usual view.
    Ui(editor.catalog).image("backdrop", Picture::gradient(theme::nightTop, theme::nightBottom), screenSize + 8.0f);
    for (const std::vector<Entry>& entries : pages) {
        // The pages all lie at the same place, so one at most should be visible at a time. Their
        // roots are stored in page order for switching.
        const Ui page = Ui(editor.catalog).at(0, 8).width(theme::contentWidth).spacing(10).grid("page", 4, 138);
        for (const Entry& entry : entries) addEntry(page, entry, editor);
        editor.obstaclePages.push_back(page.root());
    }
    buildPageControls(editor);
}

} // namespace pinvale::content
