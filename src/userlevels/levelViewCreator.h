#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// The grid of collections.
class levelViewCreator : public Manager {
public:
    static inline Ref<levelViewCreator> instance;

    void OpenCollectionView();
    void DeactivateView();
};

} // namespace pinvale
