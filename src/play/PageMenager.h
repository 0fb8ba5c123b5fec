#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// The pages of level buttons.
class PageMenager : public Manager {
public:
    static inline Ref<PageMenager> instance;

    void switchPage(int dir);
};

} // namespace pinvale
