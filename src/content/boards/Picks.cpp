/*
 * Builds the curator's screen of picked levels: a list, buttons to reorder and try the picks, and
 * two ways to publish them, as the daily speedrun or as an entry in the list. The parts are stored
 * in PickedLevels, which gets makePickRow as the factory for its rows.
 */
#include "competitions/PickedLevels.h"
#include "content/boards/BoardsContent.h"
#include "content/play/PlayContent.h"

namespace pinvale::content {
namespace {

Ref<Object> makePickRow() {
    // The whole row is a button that selects the pick; the remove button built inside it is a
    // separate one.
    const Ref<Button> button = Ui().rowButton("pick");
    selectedLevelUI& pick = *button->object()->add<selectedLevelUI>();
    pick.selectButton = button;
    // The button's own face doubles as the background that takes the normal or the selected
    // colour.
    pick.backImage = button->face;
    pick.normalColor = theme::panel;
    pick.selectedColor = blend(theme::raised, theme::sky, 0.3f);

    const Ui row = Ui::inside(button);
    pick.positionText = row.size(36, 32).tint(theme::gold).heading("", "position");
    // Takes the width left over, which pushes the remove button to the end of the row.
    const Ui words = row.grow().left().spacing(0).column("words");
    pick.usernameText = words.text("", "creator");
    pick.codeText = words.caption("", "id");
    pick.removeButton =
        row.size(theme::minTarget, theme::minTarget).accent(theme::coral).iconButton("remove", "delete");
    return button->object();
}

} // namespace

void buildPicks(Stage& stage) {
    PickedLevels& picks = *stage.addManager<PickedLevels>("PickedLevels");
    const Screen screen = addBoardScreen(Ui(stage.layer(Layer::Screen)), "pickedLevelsPanel", "Picked levels");
    picks.pickedLevelsPanel = screen.root();
    picks.closePickedLevelsPanelBtn = screen.back;
    picks.pickedLevelsHolder = screen.scrollList("pickRows", "Pick levels with the curator tools").content();
    picks.pickedLevelUIPrefab = makePickRow;

    const Ui order = screen.spacing(12).row("order");
    const Ui arrow = order.size(theme::buttonHeight, theme::buttonHeight);
    picks.moveLevelUpBtn = arrow.iconButton("moveUp", "chevron-up");
    picks.moveLevelDownBtn = arrow.iconButton("moveDown", "chevron-down");
    picks.startPickedSpeedrunBtn = order.secondary("startPicked", "Trial run", "play");
    picks.publishDailySpeedrunButton = screen.primary("publishDaily", "Publish as daily", "upload");

    screen.divider();
    const Ui fields = screen.spacing(theme::smallGap).row("fields");
    picks.normalSpeedrunNameInputField = fields.field("speedrunName", "Name");
    picks.normalSpeedrunPositionInputField = fields.width(128).field("speedrunPosition", "Position");
    picks.normalSpeedrunIDInputField = fields.width(128).field("speedrunBoard", "Board id");
    // Position and board id both take whole numbers; the name field keeps its default content.
    picks.normalSpeedrunPositionInputField->content = picks.normalSpeedrunIDInputField->content =
        InputField::Content::Integer;
    picks.publishNormalSpeedrunButton = screen.secondary("publishSpeedrun", "Publish in the list", "upload");
}

} // namespace pinvale::content
