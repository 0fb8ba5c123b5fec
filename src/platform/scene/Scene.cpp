/*
 * Owns the objects and drives their components' callbacks. Enlisted components are queued for
 * their start and entered in one list per hook; broadcast() runs pending starts, tidies the hook's
 * list and then calls those in it. Buried objects and components wait in a graveyard until sweep()
 * frees them, so a walk in progress keeps valid pointers.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/Sequencer.h"

namespace pinvale {

// load() ends up in sweep(), which uses the sequencer, so that must exist first.
Scene::Scene() : sequencer_(std::make_unique<Sequencer>()) {
    load([](Ref<Object>) {});
}

Scene::~Scene() {
    clear();
}

void Scene::load(const SceneBuilder& build) {
    clear();
    root_ = Object::create("scene");
    build(root_);
    root_->show();
}

void Scene::clear() {
    // The tree goes first and as a whole, so that its components can still reach each other as they are disabled.
    if (root_) root_->destroy();
    while (!objects_.empty()) objects_.back()->destroy();
    sweep();
}

int Scene::advance() {
    const auto stepsBy = [](std::int64_t frame) { return frame * stepsPerSecond / framesPerSecond; };
    const std::int64_t frame = ++frameCount_ - cadenceStart_;
    // The totals after frames 1, 2 and 3 are 3, 6 and 10 steps, so these frames get 3, 3 and 4 and
    // rounding never adds up.
    return static_cast<int>(stepsBy(frame) - stepsBy(frame - 1));
}

void Scene::runStarts() {
    while (!unstarted_.empty()) {
        Refs<Component> batch = existing(std::exchange(unstarted_, {}));
        std::ranges::sort(batch, {}, [](const Ref<Component>& component) { return component->serial(); });
        for (const Ref<Component>& component : batch) {
            // An earlier start in the batch may have destroyed or stopped this one. If stopped, it
            // stays unstarted, so enlist() can queue it again; if queued twice, it starts once.
            if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
            guarded(component->typeName(), [&] { component->onStart(); });
        }
    }
}

void Scene::broadcast(Hook hook) {
    static constexpr std::array<void (Component::*)(), broadcastHooks> callbacks{
        &Component::onStep,    &Component::onFrame,      &Component::onRealFrame,
        &Component::onAnimate, &Component::onForeground, &Component::onQuit};
    const int index = static_cast<int>(hook);

    runStarts();
    tidy(index);
    const std::vector<Component*>& components = callLists_[index].components;
    // A callback may enlist components and so move the storage, hence the index. The count is
    // fixed beforehand, so newcomers wait for a later broadcast.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        Component& component = *components[i];
        if (component.running_ && component.started_)
            guarded(component.typeName(), [&] { (component.*callbacks[index])(); });
    }
}

void Scene::sweep() {
    sequencer_->sweep();
    if (graveyard_.empty()) return;
    // The lists hold plain pointers, so stopped components must leave before the graveyard frees
    // them.
    for (int hook = 0; hook < broadcastHooks; ++hook) tidy(hook);
    graveyard_.clear();
}

Object* Scene::adopt(std::unique_ptr<Object> object) {
    object->sceneIndex_ = objects_.size();
    return objects_.emplace_back(std::move(object)).get();
}

void Scene::bury(Object& object) {
    // The last object fills the gap, so nothing shifts: burying the first of three gives the third
    // index 0.
    objects_.back()->sceneIndex_ = object.sceneIndex_;
    std::swap(objects_[object.sceneIndex_], objects_.back());
    bury(std::move(objects_.back()));
    objects_.pop_back();
}

void Scene::bury(std::unique_ptr<Entity> entity) {
    graveyard_.push_back(std::move(entity));
}

void Scene::enlist(Component& component) {
    if (!component.started_) unstarted_.push_back(&component);
    for (int hook = 0; hook < broadcastHooks; ++hook) {
        // A component that stops and runs again before a tidying is still listed; its bit prevents
        // a second entry.
        if (!component.hasHook(static_cast<Hook>(hook)) || (component.listedHooks_ >> hook & 1)) continue;
        component.listedHooks_ |= 1 << hook;
        callLists_[hook].components.push_back(&component);
        callLists_[hook].untidy = true;
    }
}

void Scene::delist(const Component& component) {
    for (int hook = 0; hook < broadcastHooks; ++hook) callLists_[hook].untidy |= (component.listedHooks_ >> hook & 1);
}

void Scene::tidy(int hook) {
    CallList& list = callLists_[hook];
    if (!std::exchange(list.untidy, false)) return;
    for (Component* component : list.components) {
        // If the bit stayed set, enlist() would not list the component again.
        if (!component->running_) component->listedHooks_ &= ~(1 << hook);
    }
    std::erase_if(list.components, [](const Component* component) { return !component->running_; });
    std::ranges::sort(list.components, {}, &Component::serial);
}

} // namespace pinvale
