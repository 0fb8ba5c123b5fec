#pragma once

#include "levelformat/ObjectKind.h"
#include "platform/Platform.h"

namespace pinvale {

/// An entry of the editor's catalog.
class objectContainer : public Component {
public:
    struct Item {
        ObjectKind kind;
        Vec2 position{0}; ///< From the middle of the field.
    };
    std::vector<Item> objects; ///< A key comes before its door, and the first portal before the second.

    /// Puts the objects into the level, with one undo record.
    void place();
};

} // namespace pinvale
