#pragma once

#include "backend/UGCLevel.h"
#include "platform/Platform.h"

namespace pinvale {

class levelUIPart;

/// A tile of the level grid. It starts chained play at its level.
class UserLevelScript2 : public Component {
public:
    Ref<class levelUIPart> levelUIPart;
    Ref<Object> checkmarkObject;
    Ref<Object> skipObject;
    Ref<Object> lockObject;

    std::shared_ptr<BackEnd::UGCLevel> level;
    int levelIndex = 0;  ///< In its collection, from 0.
    bool solved = false; ///< For coins.

    void setElements(std::shared_ptr<BackEnd::UGCLevel> shown, int index);
    /// Shows its mark and colours its button. The `current` level is the one to play next.
    void SetStatus(bool current);
    void PlayLevel();
};

} // namespace pinvale
