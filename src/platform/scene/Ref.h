#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace pinvale {

class Entity;

/// The untyped half of Ref: a slot of the entity table, and the generation that the slot had when it was taken.
class Handle {
public:
    Handle() = default;
    Handle(const Handle& other) : slot_(other.slot_), generation_(other.generation_) {
        if (copyInProgress_) repoint();
    }
    Handle& operator=(const Handle&) = default;

    /// False when never set, cleared, or once the target is destroyed.
    explicit operator bool() const { return entity() != nullptr; }

    /// Equal when both lead to the same entity, or both are empty.
    bool operator==(const Handle& other) const { return entity() == other.entity(); }

protected:
    Entity* entity() const { return table_[slot_].generation == generation_ ? table_[slot_].entity : nullptr; }
    Entity* require(const std::type_info& type) const {
        if (Entity* target = entity()) return target;
        throwEmpty(type);
    }

private:
    friend class Entity;
    friend class DeepCopy;

    struct Slot {
        Entity* entity;
        std::uint32_t generation;
        std::uint32_t link; ///< The next free slot; or, during a deep copy, the slot of this entity's copy.
    };

    [[noreturn]] static void throwEmpty(const std::type_info& type);
    static Handle acquire(Entity* entity);
    void release() const;
    void repoint();

    static Slot emptySlot_;
    static Slot* table_;
    static inline bool copyInProgress_ = false;

    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

/// What a Ref can lead to: an object or a component.
class Entity {
public:
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    const Handle& handle() const { return handle_; }

protected:
    Entity();
    Entity(const Entity& original);

    /// Empties every Ref to this entity.
    void expire() { handle_.release(); }

private:
    Handle handle_;
};

/// A weak, checked reference to an object or component. It reads as empty once its target is destroyed, and using an
/// empty one throws. T may be incomplete wherever the Ref is only stored, copied or tested.
template <class T>
class Ref : public Handle {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : Handle(target ? target->handle() : Handle()) {}
    template <std::derived_from<T> Derived>
    Ref(const Ref<Derived>& other) : Handle(other) {}

    T* operator->() const { return static_cast<T*>(require(typeid(T))); }
    T& operator*() const { return *operator->(); }

    /// Null when empty. Do not keep the pointer beyond the current frame.
    T* get() const { return static_cast<T*>(entity()); }

    /// The target as a `Derived`; empty when it is not one.
    template <class Derived>
    Ref<Derived> as() const {
        return dynamic_cast<Derived*>(get());
    }

    template <class Other>
    bool operator==(const Ref<Other>& other) const {
        return Handle::operator==(other);
    }
    bool operator==(const T* other) const { return get() == other; }
};

template <class T>
using Refs = std::vector<Ref<T>>;

/// The entries of `list` that still exist. Being a copy, it can be walked while `list` changes.
template <class T>
Refs<T> existing(const Refs<T>& list) {
    Refs<T> result;
    for (const Ref<T>& entry : list) {
        if (entry) result.push_back(entry);
    }
    return result;
}

} // namespace pinvale
