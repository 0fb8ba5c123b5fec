/*
 * Builds the list of collections and the start screen's card for the current one. The list's
 * manager receives its panel, icons, colours and a factory for rows, and creates the rows itself
 * later. The card belongs to Mode2LevelMenager, which must exist by then, and gets its arrows and
 * texts from here.
 */
#include "content/collections/CollectionsContent.h"
#include "content/play/PlayContent.h"
#include "content/shell/StartScreen.h"
#include "play/Mode2LevelMenager.h"
#include "userlevels/CollectionUI.h"
#include "userlevels/collectionUIElement.h"
#include "userlevels/collectionsManager.h"

namespace pinvale::content {
namespace {

std::vector<Picture> iconsOf(std::initializer_list<const char*> names) {
    std::vector<Picture> icons;
    for (const char* name : names) icons.push_back(Picture::icon(name));
    return icons;
}

// Makes a fresh row without a parent on each call. The row is one large button that contains a
// second, smaller one for deleting, and its collectionUIElement holds the parts that differ
// between collections. The texts start empty.
Ref<Object> makeCollectionRow() {
    const auto button = Ui().height(112).rowButton("collectionRow");
    const auto entry = button->object()->add<collectionUIElement>();
    entry->playBtn = button;
    entry->backgroundImage = button->face;

    const Ui row = Ui::inside(button);
    entry->categoryImage = row.width(44).tint(theme::violet).icon("puzzle", "category");
    // The middle column takes the width left over by the icons and the delete button, so these
    // keep their places however long the name is.
    const Ui details = row.grow().left().spacing(4).column("details");
    entry->titleText = details.height(30).heading("", "name");
    entry->dificultyText = details.caption("", "range");
    entry->progressBar = details.progressBar("progress");
    entry->difficultyImage = row.tint(theme::gold).icon("star", "difficulty");
    entry->deleteBtn = row.accent(theme::coral).iconButton("deleteCollection", "delete");
    return button->object();
}

} // namespace

void buildCollectionList(Stage& stage, collectionsManager& list) {
    const auto screen = Ui(stage.layer(Layer::Screen)).screen("collectionsPanel", "Collections");
    list.closeCollectionPanelBtn = screen.back;
    list.collectionsPanel = screen.root();
    list.collectionParent = screen.scrollList("collectionRows", "No collections yet").content();
    // The function itself is stored, not a row made by it, so the manager can produce as many rows
    // as it has collections.
    list.collectionUIElementPrefab = makeCollectionRow;
    // The lists keep the order of these names: index 0 is the outlined star and index 3 the fire.
    // Inserting a name in the middle shifts the indices after it.
    list.difficultySprites = iconsOf({"star-outline", "star-half", "star", "fire"});
    list.CategorySprites = iconsOf({"puzzle", "cube-outline", "run", "key", "magnet", "palette"});
    list.normalColor = theme::plate;
    list.collectionSolvedColor = theme::mint.withAlpha(0.22f);
}

void buildCollectionCard() {
    // Half of the content width less half a control's height, so that a button of that width ends
    // flush with the content's edge. The arrows mirror each other at this distance.
    constexpr float arrowX = (theme::contentWidth - theme::controlHeight) / 2;
    constexpr float innerWidth = 316;
    const Ui slot = startSlot("collectionSlot");
    Mode2LevelMenager& sequence = *Mode2LevelMenager::instance;
    sequence.prevCollectionButton = slot.at(-arrowX, 0).iconButton("previousCollection", "chevron-left");
    sequence.nextCollectionButton = slot.at(arrowX, 0).iconButton("nextCollection", "chevron-right");

    const Ui plate(slot.at(0, 0).plate("collectionCard", {innerWidth + 40, 72})->object());
    CollectionUI& card = *(sequence.collectionUI = slot.root()->add<CollectionUI>());
    card.nameText = plate.at(0, 14).size(innerWidth, 28).text("", "collectionName");
    // The bar runs from -78 - 80 = -158 to 2, beginning where the name's 316 wide box does. The
    // text begins at 88 - 72 = 16, which leaves a gap of 14.
    card.progressBar = plate.at(-78, -16).width(160).progressBar("collectionProgress");
    card.progressText = plate.at(88, -16).size(144, 22).caption("", "collectionProgressText");
}

} // namespace pinvale::content
