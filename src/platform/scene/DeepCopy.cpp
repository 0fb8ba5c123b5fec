#include "platform/scene/DeepCopy.h"

#include <stdexcept>

namespace pinvale {

DeepCopy::DeepCopy(const std::vector<const Entity*>& originals) {
    for (const Entity* original : originals) {
        // Until it is claimed the reserved slot leads to the original, so Refs to it already read as set.
        const Handle reserved = Handle::acquire(const_cast<Entity*>(original));
        Handle::table_[original->handle().slot_].link = reserved.slot_;
        originalSlots_.push_back(original->handle().slot_);
    }
    Handle::copyInProgress_ = true;
}

DeepCopy::~DeepCopy() {
    Handle::copyInProgress_ = false;
    for (const std::uint32_t slot : originalSlots_) Handle::table_[slot].link = 0;
}

Handle DeepCopy::claim(const Entity& original, Entity& copy) {
    if (!Handle::copyInProgress_) throw std::logic_error("entities are copied through Object::clone only");
    // The copy is what moves the handle to the slot reserved for the copy (see Handle's copy constructor).
    const Handle reserved = original.handle(); // NOLINT(performance-unnecessary-copy-initialization)
    Handle::table_[reserved.slot_].entity = &copy;
    return reserved;
}

} // namespace pinvale
