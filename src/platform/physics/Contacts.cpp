#include "platform/physics/Contacts.h"

namespace pinvale {

void Contacts::note(Collider& a, bool aIsBall, Collider& b, bool bIsBall) {
    const bool aFirst = std::pair(aIsBall, a.serial()) < std::pair(bIsBall, b.serial());
    noted_.push_back(
        {std::minmax(a.serial(), b.serial()), aFirst ? &a : &b, aFirst ? &b : &a, a.isTrigger() || b.isTrigger()});
}

void Contacts::deliver() {
    std::ranges::sort(noted_, {}, &Touch::key);
    noted_.erase(
        std::unique(noted_.begin(), noted_.end(), [](const Touch& a, const Touch& b) { return a.key == b.key; }),
        noted_.end());

    ended_.clear();
    for (const Touch& old : touching_) {
        if (old.over) continue;
        const auto now = std::ranges::lower_bound(noted_, old.key, {}, &Touch::key);
        if (now == noted_.end() || now->key != old.key) {
            ended_.push_back(old);
        } else {
            now->announced = now->trigger == old.trigger;
        }
    }
    touching_.swap(noted_);
    noted_.clear();

    for (const Touch& touch : ended_) send(touch, Phase::End);
    for (Touch& touch : touching_) {
        const bool begins = !touch.announced;
        // A bounce that happened is told even when an earlier handler has switched one of the two off.
        if (touch.over && !(begins && !touch.trigger)) continue;
        send(touch, begins ? Phase::Begin : Phase::Stay);
        // Until here a switch-off sends no end, so that the end of a bounce comes after its begin on both sides.
        touch.announced = true;
        if (begins && touch.over) send(touch, Phase::End);
    }
}

void Contacts::forget(const Collider& collider) {
    for (Touch& touch : touching_) {
        if (touch.over || (touch.first != &collider && touch.second != &collider)) continue;
        touch.over = true;
        if (touch.announced) send(touch, Phase::End);
    }
}

// By value, as a handler may change the lists that the touch came from.
void Contacts::send(Touch touch, Phase phase) { // NOLINT(performance-unnecessary-value-param)
    using Callback = void (Component::*)(Ref<Collider>);
    static constexpr Callback callbacks[2][3] = {
        {&Component::onContactBegin, &Component::onContactStay, &Component::onContactEnd},
        {&Component::onTriggerBegin, &Component::onTriggerStay, &Component::onTriggerEnd}};
    const Callback callback = callbacks[touch.trigger][static_cast<int>(phase)];

    // Destroyed colliders keep their memory until the frame's end, but nobody is handed an empty Ref.
    const auto tell = [&](Ref<Collider> own, Ref<Collider> other) {
        if (!own || !own->isLive()) return;
        own->object()->notify([&](Component& component) {
            if (other && (phase != Phase::Stay || component.hasHook(Hook::Stay))) (component.*callback)(other);
        });
    };
    tell(touch.first, touch.second);
    tell(touch.second, touch.first);
}

} // namespace pinvale
