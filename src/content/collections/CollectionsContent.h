#pragma once

#include "content/Stage.h"

namespace pinvale {
class collectionsManager;
class SwipePageCollections;
} // namespace pinvale

// The pieces of the collections area.
namespace pinvale::content {

/// The controls around a collection's level, and its dialogs.
void buildCollectionScreen(Stage& stage, SwipePageCollections& page);

void buildCollectionList(Stage& stage, collectionsManager& list);

/// The start screen's card of the current collection, with its arrows.
void buildCollectionCard();

/// The grids of collections, of levels and of speedruns, with their managers.
void buildGrids(Stage& stage);

} // namespace pinvale::content
