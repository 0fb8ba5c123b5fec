#pragma once

#include "platform/scene/Ref.h"

namespace pinvale {

/// The id map of a copy in progress. Every entity to be copied first reserves its copy's handle; from then on, any
/// Ref that is copy-constructed and leads to one of them leads to its copy instead.
class DeepCopy {
public:
    explicit DeepCopy(const std::vector<const Entity*>& originals);
    DeepCopy(const DeepCopy&) = delete;
    DeepCopy& operator=(const DeepCopy&) = delete;
    ~DeepCopy();

    /// Gives `copy` the handle reserved for the copy of `original`.
    static Handle claim(const Entity& original, Entity& copy);

private:
    std::vector<std::uint32_t> originalSlots_;
};

} // namespace pinvale
