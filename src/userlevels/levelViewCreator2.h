#pragma once

#include "userlevels/MiniatureGrid.h"

namespace pinvale {

struct LevelCollection;

/// The grid of one collection's levels. It is built anew for each collection that it opens on.
class levelViewCreator2 : public MiniatureGrid {
public:
    static inline Ref<levelViewCreator2> instance;

    Ref<Text> titleText;
    Ref<Button> backToSelectButton;

    std::shared_ptr<LevelCollection> currentColletion; ///< The one that is built or being built, if any.
    int currentCollectionIndex = 0;                    ///< Its place in the chain.
    int firstLevelIndex = 0;                           ///< Levels in the chain before it.

    void onStart() override;
    /// Opens the grid empty and busy, for a collection whose levels are on their way.
    void ActivateLoadingAnimation(const LevelCollection& awaited);
    void OpenLevelView(std::shared_ptr<LevelCollection> levelCollection, int index);
    void ClearUI();
    void GoBackToSelect();

protected:
    void fillTile(Object& tile, int index) override;
    void refresh() override;

private:
    void showFor(const LevelCollection& collection);
};

} // namespace pinvale
