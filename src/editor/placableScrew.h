#pragma once

#include "editor/placableOneDimensionObject.h"

namespace pinvale {

/// A peg.
class placableScrew : public placableOneDimensionObject {
public:
    void onStart() override {}
};

} // namespace pinvale
