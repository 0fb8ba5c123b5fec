#pragma once

#include "platform/scene/Guard.h"

namespace pinvale {

template <class T>
const ComponentType& Object::typeOf() {
    // A callback that T does not override still has Component as its class; one overridden privately cannot be named.
#define PINVALE_OVERRIDES(callback) \
    (!requires { requires std::same_as<decltype(&T::callback), decltype(&Component::callback)>; })
    constexpr auto bit = [](Hook hook, bool set) { return static_cast<unsigned>(set) << static_cast<int>(hook); };
    constexpr unsigned hooks =
        bit(Hook::Step, PINVALE_OVERRIDES(onStep)) | bit(Hook::Frame, PINVALE_OVERRIDES(onFrame)) |
        bit(Hook::RealFrame, PINVALE_OVERRIDES(onRealFrame)) | bit(Hook::Animate, PINVALE_OVERRIDES(onAnimate)) |
        bit(Hook::Foreground, PINVALE_OVERRIDES(onForeground)) | bit(Hook::Quit, PINVALE_OVERRIDES(onQuit)) |
        bit(Hook::Pointer,
            PINVALE_OVERRIDES(onPointerDown) || PINVALE_OVERRIDES(onPointerDrag) || PINVALE_OVERRIDES(onPointerUp)) |
        bit(Hook::Stay, PINVALE_OVERRIDES(onContactStay) || PINVALE_OVERRIDES(onTriggerStay));
#undef PINVALE_OVERRIDES

    if constexpr (std::is_copy_constructible_v<T>) {
        static const ComponentType type{typeid(T).name(), hooks, [](const Component& original) {
                                            return std::unique_ptr<Component>(new T(static_cast<const T&>(original)));
                                        }};
        return type;
    } else {
        static const ComponentType type{typeid(T).name(), hooks, nullptr};
        return type;
    }
}

template <class T, class... Args>
Ref<T> Object::add(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    const Ref<T> added = component;
    if constexpr (std::derived_from<T, Manager>) {
        if constexpr (requires { T::instance = added; }) T::instance = added;
        if constexpr (requires { T::Instance = added; }) T::Instance = added;
    }
    attach(std::unique_ptr<Component>(component), typeOf<T>());
    return added;
}

template <class T>
Ref<T> Object::get() const {
    for (const auto& component : components_) {
        if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return {};
}

template <class T>
Ref<T> Object::getBelow() const {
    if (Ref<T> own = get<T>()) return own;
    for (const Object* node : children_) {
        if (Ref<T> found = node->getBelow<T>()) return found;
    }
    return {};
}

template <class T>
Refs<T> Object::allBelow() const {
    Refs<T> all;
    for (const auto& component : components_) {
        if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
    }
    for (const Object* node : children_) {
        for (const Ref<T>& found : node->allBelow<T>()) all.push_back(found);
    }
    return all;
}

template <class T>
Ref<T> Object::getAbove() const {
    for (const Object* node = this; node; node = node->parent_) {
        if (Ref<T> found = node->get<T>()) return found;
    }
    return {};
}

template <class Callback>
void Object::notify(Callback&& callback) {
    for (Component* component = componentAfter(0); component; component = componentAfter(component->serial())) {
        if (component->isRunning()) guarded(component->typeName(), [&] { callback(*component); });
    }
}

template <class T>
Ref<T> Component::get() const {
    return object_->get<T>();
}

} // namespace pinvale
