/*
 * Flattens the live scene tree into a list of screen surfaces, sorted from back to front, and
 * finds the one under a point. `visit` carries view, clip, alpha and depth down the tree, and
 * `addSurface` turns single components into entries. The list describes the moment of the last
 * `scan`, and its pointers refer to components of the scene, so scan again after the tree changes.
 */
#include "platform/ui/HitMap.h"

#include <limits>

#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/scene/Scene.h"

namespace pinvale {
namespace {

constexpr float faintestAlpha = 0.01f;
constexpr float opaqueAlpha = 0.99f;
// Lower is nearer, so screen canvases come in front of everything in the world.
constexpr float screenDepth = std::numeric_limits<float>::lowest();

Rect intersection(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

Rect uprightAround(const Affine& transform, const Rect& rect) {
    // A 100 by 20 rectangle turned by 90 degrees gets an upright box of 20 by 100.
    const Vec2 size = glm::abs(transform.xAxis) * rect.size().x + glm::abs(transform.yAxis) * rect.size().y;
    return Rect::around(transform.point(rect.center()), size);
}

Affine cameraView() {
    const Camera& camera = mainCamera();
    return {{camera.pixelsPerUnit(), 0}, {0, camera.pixelsPerUnit()}, camera.worldToScreen(Vec2(0))};
}

} // namespace

/// What an object inherits from its ancestors.
struct HitMap::Context {
    Affine view;
    Rect clip;
    Texts texts;
    float alpha = 1;
    float depth = 0;
    bool onCanvas = false;
    Control* control = nullptr;
};

bool HitMap::Surface::covers(Vec2 screenPosition) const {
    return clip.contains(screenPosition) && bounds.contains(toScreen.inversePoint(screenPosition));
}

Rect HitMap::Surface::visibleRect() const {
    return intersection(uprightAround(toScreen, bounds), clip);
}

void HitMap::scan(Texts texts) {
    surfaces_.clear();
    if (const Ref<Object> root = scene().root()) visit(*root, {cameraView(), {Vec2(0), screenSize}, texts});
    std::ranges::sort(surfaces_, [](const Surface& a, const Surface& b) {
        // Tree order breaks ties, because `sort` does not keep equal elements in order; what comes
        // later in the tree lies in front.
        return a.depth != b.depth ? a.depth > b.depth : a.treeOrder < b.treeOrder;
    });
}

const HitMap::Surface* HitMap::at(Vec2 screenPosition) const {
    for (auto surface = surfaces_.rbegin(); surface != surfaces_.rend(); ++surface) {
        // The result may have a null `control`: a blocking image with no control above it still
        // stops the press.
        if (!surface->text && surface->covers(screenPosition)) return &*surface;
    }
    return nullptr;
}

// `context` is passed by value, so what an object changes reaches its descendants but not its
// siblings.
void HitMap::visit(const Object& object, Context context) {
    if (!object.isLive()) return;
    // Only the outermost canvas sets depth and view; canvases nested in it inherit both.
    if (!context.onCanvas) {
        const Ref<Canvas> canvas = object.get<Canvas>();
        const bool onScreen = canvas && canvas->space == Canvas::Space::Screen;
        context.onCanvas = static_cast<bool>(canvas);
        context.depth = onScreen ? screenDepth : object.position().z;
        if (onScreen) context.view = {};
    }

    // Outside a canvas only texts count, but children are still visited, since a canvas may lie
    // below.
    if (context.onCanvas || context.texts == Texts::Include) {
        if (const Ref<Group> group = object.get<Group>(); group && group->isEnabled()) context.alpha *= group->alpha;
        const Affine toScreen = context.view * object.transform();
        const bool collapsed = std::abs(cross(toScreen.xAxis, toScreen.yAxis)) < 1e-6f;
        // Leaves out the whole subtree, which inherits the alpha and the collapse. A collapsed
        // transform also has no inverse for `covers` to use.
        if (context.alpha < faintestAlpha || collapsed) return;

        for (const auto& component : object.components()) {
            if (component->isRunning()) addSurface(*component, toScreen, context);
        }
        // Applied after the object's own surfaces are added, so a clip cuts its descendants but
        // not itself.
        if (const Ref<Clip> clip = object.get<Clip>(); clip && clip->isEnabled()) {
            context.clip = intersection(context.clip, uprightAround(toScreen, Rect::around(Vec2(0), clip->size)));
        }
    }
    for (const Object* child : object.childNodes()) visit(*child, context);
}

void HitMap::addSurface(Component& component, const Affine& toScreen, Context& context) {
    Surface surface{.toScreen = toScreen, .clip = context.clip, .depth = context.depth};
    if (auto* control = dynamic_cast<Control*>(&component); control && context.onCanvas) {
        surface.bounds = Rect::around(Vec2(0), control->size);
        // Also stored in the caller's context, so that blocking images on later components and on
        // descendants pass their presses to this control.
        surface.control = context.control = control;
        surface.isControl = true;
    } else if (const auto* image = dynamic_cast<Image*>(&component); image && context.onCanvas) {
        if (!image->blocksPointer) return;
        surface.bounds = Rect::around(image->offset, image->size);
        surface.control = context.control;
        // Group alpha counts too: a solid image in a group at 0.5 is not opaque.
        surface.opaque = image->color.a * context.alpha >= opaqueAlpha;
    } else if (const auto* text = context.texts == Texts::Include ? dynamic_cast<Text*>(&component) : nullptr) {
        if (text->text.empty() || text->color.a * context.alpha < faintestAlpha) return;
        surface.bounds = Rect::around(Vec2(0), text->naturalSize());
        surface.text = text;
    } else {
        return;
    }
    surface.treeOrder = static_cast<int>(surfaces_.size());
    surfaces_.push_back(surface);
}

} // namespace pinvale
