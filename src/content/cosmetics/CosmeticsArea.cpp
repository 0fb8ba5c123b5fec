#include "content/Areas.h"
#include "content/Stage.h"
#include "economy/shop.h"

namespace pinvale::content {

void buildCosmetics(Stage& stage) { // PENDING
    stage.addManager<shop>("shop");
}

void wireCosmetics(Stage&) {} // PENDING

} // namespace pinvale::content
