#include "content/Areas.h"
#include "content/Stage.h"
#include "play/Mode2LevelMenager.h"
#include "play/Movement2.h"

namespace pinvale::content {

// PENDING: stand-ins for the panels and texts of the modes.
void buildModes(Stage& stage) {
    const auto placeholders = stage.world()->addChild("modePlaceholders");
    placeholders->hide();
    Movement2& play = *Movement2::instance;
    for (Ref<Object>* panel : {&play.speedrunGamePanel, &play.attemptGamePanel, &play.noFailGamePanel,
                               &play.SpeedrunsPanel, &play.chaserTransform}) {
        *panel = placeholders->addChild("placeholder");
        (*panel)->hide();
    }
    play.speedrunLvlProgressText = play.AttemptsLvlProgressText = play.levelText = play.levelText_ =
        placeholders->add<Text>();
}

void wireModes(Stage&) {} // PENDING

} // namespace pinvale::content
