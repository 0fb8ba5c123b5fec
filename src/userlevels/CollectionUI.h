#pragma once

#include "platform/Platform.h"

namespace pinvale {

struct LevelCollection;

/// The start screen's card of the current collection.
class CollectionUI : public Component {
public:
    int collectionIndex = 0;

    void SetLevelCollection(std::shared_ptr<LevelCollection> collection);
};

} // namespace pinvale
