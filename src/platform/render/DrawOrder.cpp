/*
 * Walks the object tree to gather the running drawables with the space, depth, alpha and clip they
 * inherit, sorts them from back to front and draws them through the painter. Before drawing, it
 * searches from the front for an item that hides everything beneath it and skips what lies under
 * that. Both views must be set before the walk, which uses them to place clips in the window.
 */
#include "platform/render/DrawOrder.h"

#include <limits>

#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/Display.h"
#include "platform/render/Drawable.h"
#include "platform/render/Painter.h"

namespace pinvale {
namespace {

// The sort key is -z, so this becomes plus infinity and comes after every finite depth.
constexpr float beforeTheWorld = -std::numeric_limits<float>::infinity();

Affine worldToScreen(const Camera& camera) {
    const float scale = camera.pixelsPerUnit();
    return {{scale, 0}, {0, scale}, camera.worldToScreen(Vec2(0))};
}

} // namespace

void DrawOrder::paint(const Object& root, const Letterbox& letterbox, Painter& painter) {
    screenView_ = letterbox.screenToWindow;
    worldView_ = screenView_ * worldToScreen(mainCamera());

    items_.clear();
    collect(root, {Space::World, 0, 1, letterbox.area});
    // The tree order settles equal depths, which std::ranges::sort alone would leave in any order.
    std::ranges::sort(items_, {}, [](const Item& item) { return std::pair(-item.setting.z, item.treeOrder); });

    const auto place = [&](const Item& item) {
        painter.place(viewOf(item.setting.space), item.object->transform(), item.setting.alpha, item.setting.clip);
    };
    // Nothing shows from under the last thing that covers the whole screen.
    auto seen = std::span(items_);
    for (std::size_t i = items_.size(); i-- > 0;) {
        const Item& item = items_[i];
        // An item under a smaller clip can't cover the screen, however opaque it is.
        if (item.setting.clip.min != letterbox.area.min || item.setting.clip.max != letterbox.area.max) continue;
        place(item);
        bool hides = false;
        guarded(item.drawable->typeName(), [&] { hides = item.drawable->hidesItsClip(painter); });
        if (!hides) continue;
        seen = seen.subspan(i);
        break;
    }

    for (const Item& item : seen) {
        place(item);
        guarded(item.drawable->typeName(), [&] { item.drawable->draw(painter); });
    }
}

// The setting is taken by value, so changes made here reach the children but not the siblings.
void DrawOrder::collect(const Object& object, Setting setting) {
    if (!object.isActive()) return;
    if (setting.space == Space::World) setting.z = object.position().z;
    // A NaN would break the ordering that the sort relies on.
    if (std::isnan(setting.z)) return;

    const std::size_t firstOwn = items_.size();
    const Clip* clip = nullptr;
    for (const auto& owned : object.components()) {
        const Component* const component = owned.get();
        if (!component->isRunning()) continue;
        if (const auto* drawable = dynamic_cast<const Drawable*>(component)) {
            if (drawable->color.a > 0) items_.push_back({drawable, &object, {}, items_.size()});
        } else if (const auto* group = dynamic_cast<const Group*>(component)) {
            setting.alpha *= clamp01(group->alpha);
        } else if (const auto* ownClip = dynamic_cast<const Clip*>(component)) {
            clip = ownClip;
        } else if (const auto* canvas = dynamic_cast<const Canvas*>(component);
                   canvas && setting.space == Space::World) {
            setting.space = canvas->space == Canvas::Space::Screen ? Space::Screen : Space::WorldCanvas;
            if (setting.space == Space::Screen) setting.z = beforeTheWorld;
        }
    }
    if (setting.alpha == 0) return items_.resize(firstOwn);
    // Filled in after the loop, so that a Group or Canvas also applies to drawables listed before
    // it on the same object.
    for (Item& item : std::span(items_).subspan(firstOwn)) item.setting = setting;

    if (clip) {
        // A turned object clips to the upright bounds of its rectangle in the window. The object's
        // own drawables already have their setting, so the clip affects its children alone.
        const Rect area = boundsOf(viewOf(setting.space) * object.transform(), Rect::around(Vec2(0), clip->size));
        if (!area.overlaps(setting.clip)) return;
        setting.clip = {glm::max(setting.clip.min, area.min), glm::min(setting.clip.max, area.max)};
    }
    for (const Object* child : object.childNodes()) collect(*child, setting);
}

} // namespace pinvale
