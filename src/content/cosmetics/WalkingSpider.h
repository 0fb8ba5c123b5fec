#pragma once

#include "economy/SpiderWalk.h"
#include "levelformat/LevelDescription.h"

namespace pinvale::content {

/// A hidden spider that walks along the outside of one wall of the frame around `group`.
Ref<SpiderWalk> addWalkingSpider(Ref<Object> group, ExitSide wall);

} // namespace pinvale::content
