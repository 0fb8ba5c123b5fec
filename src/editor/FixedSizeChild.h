#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// Keeps a marker at its size on screen while its parent is scaled.
class FixedSizeChild {
public:
    void remember(const Object& child) { size_ = Vec2(child.localScale()) * Vec2(child.parent()->localScale()); }
    void restore(Object& child) const { child.setLocalScale(size_ / Vec2(child.parent()->localScale())); }

private:
    Vec2 size_{1};
};

} // namespace pinvale
