/*
 * Keeps the table behind the handles: a handle leads to a slot's entity only while their
 * generations match. An entity takes a slot when constructed and gives it up when it expires; free
 * slots form a list through their links. During a deep copy, the link of a taken slot leads to the
 * copy's slot instead.
 */
#include "platform/scene/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/scene/DeepCopy.h"

namespace pinvale {
namespace {

std::uint32_t firstFreeSlot = 0;

std::string readableName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

} // namespace

// Slot 0 is never taken, so that a default handle needs no special case.
constinit Handle::Slot Handle::emptySlot_{};
constinit Handle::Slot* Handle::table_ = &emptySlot_;

Handle Handle::acquire(Entity* entity) {
    static std::vector<Slot> slots(1);
    if (firstFreeSlot == 0) {
        firstFreeSlot = static_cast<std::uint32_t>(slots.size());
        slots.push_back({nullptr, 1, 0});
        // Growing may move the storage, so the shared pointer must follow it.
        table_ = slots.data();
    }
    Handle handle;
    handle.slot_ = firstFreeSlot;
    Slot& slot = table_[handle.slot_];
    handle.generation_ = slot.generation;
    firstFreeSlot = slot.link;
    slot.entity = entity;
    // repoint() would take a nonzero link for the slot of a copy.
    slot.link = 0;
    return handle;
}

void Handle::release() const {
    // An entity that has already expired gets here again from its destructor, and must not free
    // the slot twice.
    if (table_[slot_].generation != generation_) return;
    // A slot at generation 1 goes to 2, so old handles read as empty even after the slot is taken
    // again.
    table_[slot_] = {nullptr, generation_ + 1, firstFreeSlot};
    firstFreeSlot = slot_;
}

void Handle::repoint() {
    if (!entity() || table_[slot_].link == 0) return;
    slot_ = table_[slot_].link;
    generation_ = table_[slot_].generation;
}

void Handle::throwEmpty(const std::type_info& type) {
    throw std::logic_error("use of an empty Ref<" + readableName(type) + ">");
}

Entity::Entity() : handle_(Handle::acquire(this)) {}

Entity::Entity(const Entity& original) : handle_(DeepCopy::claim(original, *this)) {}

Entity::~Entity() {
    expire();
}

} // namespace pinvale
