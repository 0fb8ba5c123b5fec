#pragma once

#include "userlevels/collectionUIElement.h"

namespace pinvale {

class collectionUIPart;

/// A tile of the collections grid. By the selection style it opens the collection's play screen or its level grid.
class UserLevelScript : public collectionUIElement {
public:
    Ref<class collectionUIPart> collectionUIPart;
    Ref<Object> checkmarkObject;
    bool completed = false; ///< Every level has been solved for coins.

    void setElements(std::shared_ptr<LevelCollection> shown, int index) override;
    void SetProgressBar() override;
    void playCollection() override;

protected:
    void onFetching() override;
    bool isAwaited() const override;
    void open() override;
};

} // namespace pinvale
