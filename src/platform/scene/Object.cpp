/*
 * Keeps the tree of objects, their components and the liveness that decides which components may
 * run. An object is live when it and its ancestors up to the scene's root are active and not being
 * destroyed. setActive, setParent and destroy change one link of that chain and then call
 * refreshLiveness, which carries the result down the subtree and tells the components. Their
 * callbacks may change the tree, so the code that runs them looks at the state again afterwards. A
 * cloned subtree is linked up without waking anything, and comes alive in the final setParent.
 */
#include "platform/scene/Object.h"

#include <limits>
#include <stdexcept>

#include "platform/scene/DeepCopy.h"
#include "platform/scene/Scene.h"

namespace pinvale {

Object::Object(std::string name) : name(std::move(name)) {}

Object::Object(const Object& original)
    : Entity(original),
      name(original.name),
      tag(original.tag),
      localPosition_(original.localPosition_),
      localAngles_(original.localAngles_),
      localScale_(original.localScale_),
      active_(original.active_) {}

Ref<Object> Object::create(std::string name) {
    return scene().adopt(std::unique_ptr<Object>(new Object(std::move(name))));
}

Ref<Object> instantiate(const Template& source, Ref<Object> parent) {
    const Ref<Object> object = source();
    object->setParent(parent, Keep::LocalPose);
    return object;
}

void Object::setActive(bool active) {
    active_ = active;
    refreshLiveness();
}

void Object::refreshLiveness() {
    const bool live = active_ && !dying_ && (parent_ ? parent_->live_ : scene().root() == this);
    if (live == live_) return;

    // Every flag changes before any callback runs, and each callback checks again, since an earlier one may have
    // shown, hidden or destroyed anything.
    std::vector<Component*> changed;
    spreadLiveness(live, changed);
    if (live) {
        std::ranges::sort(changed, {}, &Component::serial);
        for (Component* component : changed) component->wake();
        for (Component* component : changed) component->beginRunning();
    } else {
        // Sequences end for all of them first, even for those that a callback below shows again.
        for (Component* component : changed) component->stopAllSequences();
        for (Component* component : changed) {
            if (!component->isLive()) component->endRunning();
        }
    }
}

void Object::spreadLiveness(bool live, std::vector<Component*>& changed) {
    live_ = live;
    for (const auto& component : components_) changed.push_back(component.get());
    for (Object* node : children_) {
        // A hidden branch was not live before and stays so, so it is passed over.
        if (node->active_ && !node->dying_) node->spreadLiveness(live, changed);
    }
}

void Object::destroy() {
    if (dying_) return;
    dying_ = true;
    refreshLiveness();

    std::vector<Object*> subtree;
    collect(subtree);
    for (Object* node : subtree) {
        // Callbacks may add or remove components, so the next one is looked up by serial rather
        // than by iterator.
        for (Component* next = node->componentAfter(0); next; next = node->componentAfter(next->serial())) {
            next->endRunning();
            next->retire();
        }
    }

    // The callbacks may have moved children out or destroyed them already.
    if (!handle()) return;
    subtree.clear();
    collect(subtree);
    detach();
    for (Object* node : subtree) {
        // Children that callbacks added are marked and retired here too; retire does nothing for
        // components already done.
        node->dying_ = true;
        for (const auto& component : node->components_) {
            component->retire();
            component->expire();
        }
        node->expire();
        scene().bury(*node);
    }
}

void Object::destroyChildren() {
    // children() returns a list of its own, so the loop survives each child leaving children_; a
    // child that an earlier callback destroyed reads as empty.
    for (const Ref<Object>& node : children()) {
        if (node) node->destroy();
    }
}

Ref<Object> Object::clone(Ref<Object> parent) const {
    std::vector<Object*> subtree;
    const_cast<Object*>(this)->collect(subtree);

    std::vector<const Entity*> originals(subtree.begin(), subtree.end());
    for (const Object* node : subtree) {
        for (const auto& component : node->components_) {
            // Refused before anything has been copied, so a failure here leaves nothing behind.
            if (!component->type_->copy) throw std::logic_error(std::string("cannot copy ") + component->typeName());
            originals.push_back(component.get());
        }
    }

    Object* copy = nullptr;
    {
        // The map must be gone before setParent wakes the copy: while it exists, Refs that
        // callbacks copy would be redirected as well.
        const DeepCopy idMap(originals);
        copy = copySubtree();
    }
    copy->setParent(parent, Keep::LocalPose);
    return copy;
}

Object* Object::copySubtree() const {
    Object* copy = scene().adopt(std::unique_ptr<Object>(new Object(*this)));
    for (const auto& component : components_) {
        copy->components_.push_back(component->type_->copy(*component));
        copy->components_.back()->object_ = copy;
    }
    for (const Object* node : children_) {
        copy->children_.push_back(node->copySubtree());
        copy->children_.back()->parent_ = copy;
    }
    return copy;
}

void Object::collect(std::vector<Object*>& subtree) {
    subtree.push_back(this);
    for (Object* node : children_) node->collect(subtree);
}

void Object::setParent(Ref<Object> parent, Keep keep) {
    if (!parent) parent = scene().root();
    // isWithin counts the object itself, so this refuses the object as its own parent too.
    if (parent->isWithin(this)) throw std::logic_error("\"" + name + "\" cannot become its own descendant");
    if (parent == parent_) return moveToFront();

    // Read before the parent changes, since the world pose depends on it.
    const WorldPose before = keep == Keep::WorldPose ? worldPose() : WorldPose{};
    detach();
    parent_ = parent.get();
    parent_->children_.push_back(this);
    invalidatePose();
    if (keep == Keep::WorldPose) restoreWorldPose(before);
    scene().noteReparenting();
    // Last, because it may run callbacks, which then find the links and the pose settled.
    refreshLiveness();
}

void Object::detach() {
    if (parent_) parent_->children_.erase(std::ranges::find(parent_->children_, this));
    parent_ = nullptr;
}

bool Object::isWithin(Ref<Object> ancestor) const {
    for (const Object* node = this; node; node = node->parent_) {
        if (ancestor == node) return true;
    }
    return false;
}

Ref<Object> Object::addChild(std::string childName, Vec3 localPosition) {
    const Ref<Object> node = create(std::move(childName));
    node->localPosition_ = localPosition;
    node->setParent(this, Keep::LocalPose);
    return node;
}

Ref<Object> Object::child(int index) const {
    return index >= 0 && index < childCount() ? children_[index] : nullptr;
}

Refs<Object> Object::children() const {
    return {children_.begin(), children_.end()};
}

// Searches depth first, and a segment may match at any depth: "a/b" finds a b somewhere below an
// a, not necessarily its direct child. The empty path that remains after the last segment gives
// the node itself.
Ref<Object> Object::find(std::string_view path) const {
    if (path.empty()) return const_cast<Object*>(this);
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    for (const Object* node : children_) {
        if (Ref<Object> found = node->find(node->name == first ? rest : path)) return found;
    }
    return {};
}

int Object::siblingIndex() const {
    return parent_ ? static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin()) : 0;
}

void Object::setSiblingIndex(int index) {
    if (!parent_) return;
    std::erase(parent_->children_, this);
    // The index counts the other siblings, as this one has been taken out: with 3 children, an
    // index of 9 is clamped to 2, the end.
    parent_->children_.insert(parent_->children_.begin() + std::clamp(index, 0, parent_->childCount()), this);
}

void Object::moveToFront() {
    setSiblingIndex(std::numeric_limits<int>::max());
}

void Object::attach(std::unique_ptr<Component> component, const ComponentType& type) {
    Component& added = *components_.emplace_back(std::move(component));
    added.object_ = this;
    added.type_ = &type;
    // Comes after object_ and type_ are set, since waking reads both.
    added.wake();
    added.beginRunning();
}

void Object::discard(Component& component) {
    const auto entry = std::ranges::find(components_, &component, &std::unique_ptr<Component>::get);
    component.expire();
    scene().bury(std::move(*entry));
    components_.erase(entry);
}

// Serials start at 1, so 0 asks for the first component.
Component* Object::componentAfter(std::uint64_t serial) const {
    for (const auto& component : components_) {
        if (component->serial() > serial) return component.get();
    }
    return nullptr;
}

} // namespace pinvale
