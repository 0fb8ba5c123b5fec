#include "content/Areas.h"
#include "content/Stage.h"
#include "play/Mode2LevelMenager.h"
#include "play/Movement2.h"

namespace pinvale::content {

void buildPlay(Stage& stage) { // PENDING
    stage.addManager<Mode2LevelMenager>("Mode2LevelMenager");
    stage.addManager<Movement2>("Movement2");
}

void wirePlay(Stage&) {} // PENDING

} // namespace pinvale::content
