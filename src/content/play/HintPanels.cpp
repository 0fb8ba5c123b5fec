/*
 * Builds what the player sees of hints: the line drawn in the level, the offer of more hints and
 * the box for a written one. buildHints hands these to Movement2 and to its Level2Sc, which must
 * be set beforehand, and adds both dialogs to the same layer.
 */
#include "content/kit/Ui.h"
#include "content/play/PlayContent.h"
#include "play/Mode2LevelMenager.h"
#include "play/Movement2.h"

namespace pinvale::content {
namespace {

/// In front of the level, behind the ball and its trail.
constexpr float lineDepth = -0.25f;
constexpr float lineWidth = 0.07f;

Ref<Object> makeHintLine() {
    const auto line = Object::create("line");
    line->setLocalPosition(Vec3(0, 0, lineDepth));
    // Dividing by Movement2's own measures cancels them out: a sprite that is hintThickness high
    // ends up 0.07 high.
    line->setLocalScale(Vec2(1 / Movement2::hintUnits, lineWidth / Movement2::hintThickness));
    line->add<Sprite>()->cornerRadius = Movement2::hintThickness;
    return line;
}

void buildOffer(const Ui& layer, Mode2LevelMenager& sequence) {
    const Ui panel = layer.group("hintPanel");
    panel.scrim();
    const Dialog card = panel.popUp("hintPopUp", "Out of hints");
    card.emblem("lightbulb-outline", theme::gold);
    card.text("Watch an ad and get three more");
    sequence.watchForHintButton = card.primary("watchForHints", "Get 3 hints", "play");
    onTap(card.closeButton("closeHints"), [&sequence] { sequence.closeHintPanel(); });

    sequence.hintPanel = panel.root();
    sequence.hintPanel->hide();
    sequence.hintPopUp = card.root();
    // The panel is hidden while the card inside it is shown at scale 0. Showing the panel
    // therefore brings up the scrim at once, and the card appears as its scale grows.
    sequence.hintPopUp->setLocalScale(0);
    sequence.hintPopUp->show();
}

void buildTextBox(const Ui& layer, Mode2LevelMenager& sequence) {
    const Dialog card = layer.dialog("textualHint", "Hint");
    card.emblem("lightbulb-outline", theme::gold);
    sequence.textualHint = card.root();
    sequence.textualHintText = card.text("");
    sequence.closeTextualHintButton = card.primary("closeTextualHint", "Got it");
}

} // namespace

void buildHints(Stage& stage, Movement2& play) {
    Mode2LevelMenager& sequence = *play.Level2Sc;
    // Stores the function itself, so each call makes a new line.
    play.hintObject = makeHintLine;
    sequence.whiteHintColor = theme::gold;
    sequence.blackHintColor = theme::gold.withAlpha(0.85f);

    const Ui layer(stage.layer(Layer::Dialog));
    buildOffer(layer, sequence);
    buildTextBox(layer, sequence);
}

} // namespace pinvale::content
