#include "content/Areas.h"
#include "content/Stage.h"
#include "play/Mode2LevelMenager.h"
#include "play/Movement2.h"
#include "play/PageMenager.h"
#include "play/levelProgressManager.h"

namespace pinvale::content {

void buildPlay(Stage& stage) { // PENDING
    stage.addManager<PageMenager>("PageMenager");
    stage.addManager<levelProgressManager>("levelProgressManager");
    stage.addManager<Mode2LevelMenager>("Mode2LevelMenager");
    stage.addManager<Movement2>("Movement2");
}

void wirePlay(Stage&) {} // PENDING

} // namespace pinvale::content
