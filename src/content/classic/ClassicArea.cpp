#include "content/Areas.h"
#include "content/Stage.h"
#include "play/MovementScript.h"

namespace pinvale::content {

void buildClassic(Stage& stage) { // PENDING
    stage.addManager<MovementScript>("MovementScript");
}

void wireClassic(Stage&) {} // PENDING

} // namespace pinvale::content
