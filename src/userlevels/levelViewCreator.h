#pragma once

#include "userlevels/MiniatureGrid.h"

namespace pinvale {

/// The grid of the chain's collections. It is built once, from those known when it first opens.
class levelViewCreator : public MiniatureGrid {
public:
    static inline Ref<levelViewCreator> instance;

    Ref<Button> backToHomeButton;

    void onStart() override;
    void OpenCollectionView();

protected:
    void fillTile(Object& tile, int index) override;
    void refresh() override;

private:
    bool collectionsUISet = false;
};

} // namespace pinvale
