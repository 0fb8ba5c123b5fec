#include "backend/BackEndManager.h"
#include "backend/SolvedLevelsManager.h"
#include "content/Areas.h"
#include "content/Stage.h"

namespace pinvale::content {

void buildBackend(Stage& stage) { // PENDING
    stage.addManager<BackEnd::BackEndManager>("BackEndManager");
    stage.addManager<BackEnd::SolvedLevelsManager>("SolvedLevelsManager");
}

void wireBackend(Stage&) {} // PENDING

} // namespace pinvale::content
