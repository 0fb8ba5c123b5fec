#pragma once

#include "play/Movement2.h"
#include "play/Registry.h"

namespace pinvale {

/// An obstacle that stands in one of the play controller's lists while it runs, and so is reset with every attempt.
template <class Self, Refs<Self> Movement2::*list, class Base = Component>
class Registered : public Base {
public:
    void onEnable() override { enrol((*Movement2::instance).*list, static_cast<Self*>(this)); }
    void onDisable() override {
        if (Movement2::instance) withdraw((*Movement2::instance).*list, static_cast<Self*>(this));
    }
};

} // namespace pinvale
