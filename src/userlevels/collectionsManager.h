#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// The list of collections.
class collectionsManager : public Manager {
public:
    static inline Ref<collectionsManager> Instance;

    Ref<Object> collectionsPanel;

    void GetOnlineCollections();
};

} // namespace pinvale
