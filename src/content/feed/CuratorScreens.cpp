/*
 * Builds the curators' menu, its four form dialogs and the wrench button that opens the menu.
 * buildCuratorTools first creates the CuratorTools manager, then passes it to one builder per
 * dialog, which stores the inputs and buttons in it. Opening and closing the menu is wired here,
 * while the buttons of the forms are handed over without a handler. The code relies on the
 * instances of UIManager, LevelSlots and searchManager being set already.
 */
#include "content/feed/FeedContent.h"
#include "shell/UIManager.h"
#include "userlevels/CuratorTools.h"
#include "userlevels/searchManager.h"

namespace pinvale::content {
namespace {

/// Its close button is left to the tools.
Dialog toolPanel(const Ui& layer, const std::string& name, const std::string& title) {
    const auto card = layer.dialog(name, title);
    // Registers the dialog as blocking in the one place that all the tool dialogs pass through. A
    // dialog made with layer.dialog directly would be absent from this list.
    UIManager::instance->blockingPanels.push_back(card.root());
    return card;
}

Ref<InputField> numberField(const Ui& place, const std::string& name, const std::string& placeholder) {
    const auto field = place.field(name, placeholder);
    // Indexes, prizes and seconds all use Decimal, unlike the countdown field of code play, which
    // is Integer. The content type alone therefore does not promise a whole number to whoever
    // reads an index.
    field->content = InputField::Content::Decimal;
    return field;
}

void buildToolsMenu(const Ui& layer, CuratorTools& tools) {
    const auto card = toolPanel(layer, "curatorMenu", "Curator tools");
    tools.toolsMenu = card.root();
    // toolPanel leaves the close button without a handler. The menu hooks up its own here, whereas
    // the forms pass theirs to the tools.
    onTap(card.closeButton(), [&tools] { tools.toolsMenu->hide(); });
    const Ui grid = card.spacing(theme::smallGap).grid("tools", 2, 96);
    // Makes one tile that hides the menu when tapped, then returns it so that its own action can
    // be added to the same onClick. The helper is used only within this function and may refer to
    // the local grid; the tap handler lives longer and keeps just the reference to the manager.
    const auto add = [&](const std::string& name, const std::string& label, Ui::Icon icon, Color color) {
        const auto button = grid.tint(theme::raised).accent(color).tile(name, label, icon);
        button->onClick.add([&tools] { tools.toolsMenu->hide(); });
        return button;
    };
    tools.levelOfTheDayButton1 = add("levelOfTheDay", "Level of the day", "calendar-today", theme::coral);
    tools.addPrizeButton = add("addPrize", "Add a prize", "coin", theme::gold);
    tools.openAddToCollectionButton = add("addToCollection", "Copy level", "folder-plus", theme::gold);
    tools.openCreateCollectionPanelBtn = add("newCollection", "New collection", "folder-multiple", theme::gold);
    tools.addCurrentLevelToSpeedrunBtn = add("addToSpeedrun", "Pick for speedrun", "timer", theme::mint);
    tools.setThumbnailButton = add("setThumbnail", "Speedrun cover", "image", theme::mint);
    tools.setDateButton = add("setDate", "Oldest from here", "history", theme::sky);
    tools.rejectButton1 = add("reject", "Reject", "block-helper", theme::coral);
}

void buildModerationPopUp(const Ui& layer, CuratorTools& tools) {
    const auto card = toolPanel(layer, "levelModerationPopUp", "Moderate");
    tools.levelModerationPopUp = card.root();
    tools.closelevelModerationPopupButton = card.closeButton();
    tools.levelModerationDropdown = card.dropdown("status", {"Approved", "Awaiting moderation", "Rejected"});
    tools.levelModerationReasonInput = card.field("moderationReason", "Reason");
    tools.levelModerationSetButton = card.primary("setStatus", "Set status");
}

// Both publishing buttons read from one set of fields, so a number can mean two things: 30 in the
// prize field is a prize for a collection level, but 30 seconds for a room level.
void buildCopyPanel(const Ui& layer, CuratorTools& tools) {
    const auto card = toolPanel(layer, "addToCollectionPanel", "Copy level");
    tools.addToCollectionPanel = card.root();
    tools.closeAddToCollectionPanelBtn = card.closeButton();
    tools.levelIndexInputField = numberField(card, "levelIndex", "Level index");
    tools.levelIndexInputField2 = numberField(card, "levelIndex2", "Second level index");
    tools.collectionIndexInputField = numberField(card, "collectionIndex", "Collection index");
    tools.prizeInputField = numberField(card, "prize", "Prize, or seconds in a room");
    tools.newCodeInputField = card.field("newCode", "Replacement code (optional)");
    tools.addToCollectionButton = card.primary("publishCollectionLevel", "Add to collection");
    tools.addToChallangeButton = card.secondary("publishChallengeLevel", "Add to room levels");
}

void buildPrizePanel(const Ui& layer, CuratorTools& tools) {
    const auto card = toolPanel(layer, "addPrizePanel", "Add a prize");
    tools.addPrizePanel = card.root();
    tools.closePrizePanelButton = card.closeButton();
    card.caption("Publishes a featured copy of this level");
    // Takes an amount of coins, not a level index, whatever the field's name suggests. The panel
    // asks for no index, as it is about the level at hand.
    tools.prizeLevelInputField = numberField(card, "prize", "Coins");
    tools.prizeNewCodeInputField = card.field("newCode", "Replacement code (optional)");
    tools.publishPrizeLevelButton = card.primary("publishPrizeLevel", "Publish");
}

void buildCollectionPanel(const Ui& layer, CuratorTools& tools) {
    const auto card = toolPanel(layer, "createCollectionPanel", "New collection");
    tools.createCollectionPanel = card.root();
    tools.closeCreateCollectionPanelBtn = card.closeButton();
    tools.collectionTitleInputField = card.field("collectionTitle", "Title");
    tools.startLevelIndexInputField = numberField(card, "firstLevel", "First level index");
    tools.endLevelIndexInputField = numberField(card, "lastLevel", "Last level index");
    // Differs only in its capital letter from collectionIndexInputField, which belongs to the copy
    // panel. Mixing them up still compiles but reads the other dialog.
    tools.CollectionIndexInputField = numberField(card, "collectionIndex", "Collection index");
    tools.publishCollectionButton = card.primary("publishCollection", "Create");
}

} // namespace

void buildCuratorTools(Stage& stage, swipePageLogic& feed) {
    CuratorTools& tools = *stage.addManager<CuratorTools>("CuratorTools");
    const Ui layer(stage.layer(Layer::Dialog));
    buildToolsMenu(layer, tools);
    buildModerationPopUp(layer, tools);
    buildCopyPanel(layer, tools);
    buildPrizePanel(layer, tools);
    buildCollectionPanel(layer, tools);
    // Has to follow buildModerationPopUp, which sets this handle. Of the tool dialogs, this is the
    // one added to the panels that pause the feed.
    feed.pausingPanels.push_back(tools.levelModerationPopUp);

    // Among the cards, so that both swipe screens have it whenever they show a level.
    const Ui place = Ui(LevelSlots::instance->swipePage).at(leftRailX, 680);
    const auto open =
        onTap(place.accent(theme::violet).iconButton("curate", "wrench"), [&tools] { tools.toolsMenu->show(); });
    // This button belongs to the search panel and is looked up by name, so buildSearch must have
    // run and the name there must stay "getCode". It is grouped with the wrench in controls, which
    // lets the tools treat both as one set.
    tools.getCodeButton = searchManager::instance->searchPanel->find("getCode")->get<Button>();
    tools.controls = {open->object(), tools.getCodeButton->object()};
}

} // namespace pinvale::content
