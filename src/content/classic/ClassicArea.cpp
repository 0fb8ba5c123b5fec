#include "backend/BackEndManager.h"
#include "content/Areas.h"
#include "content/Stage.h"
#include "economy/ClassicRewardManager.h"
#include "play/MovementScript.h"

namespace pinvale::content {

void buildClassic(Stage& stage) { // PENDING
    stage.addManager<MovementScript>("MovementScript");
    BackEnd::BackEndManager::instance->rewardManager = stage.addManager<ClassicRewardManager>("ClassicRewardManager");
}

void wireClassic(Stage&) {} // PENDING

} // namespace pinvale::content
