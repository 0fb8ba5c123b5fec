#pragma once

#include "platform/Platform.h"

namespace pinvale {

struct LevelCollection;

/// A row or tile that opens one collection on its own.
class collectionUIElement : public Component {
public:
    static inline Ref<collectionUIElement> currentCollectionUIElement; ///< The one that last did.

    std::shared_ptr<LevelCollection> levelCollection;
};

} // namespace pinvale
