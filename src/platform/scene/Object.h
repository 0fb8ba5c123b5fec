#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace pinvale {

/// Which pose survives a change of parent.
enum class Keep { WorldPose, LocalPose };

/// A node of the scene's one tree, for the world and the UI alike: a name, a pose, children and components.
///
/// Positions are world units in the world and logical pixels under a screen canvas. z is the draw order (lower is
/// nearer) and simply adds up along the tree. Angles are degrees, stored as set and read back in [0, 360); a turn
/// about x or y draws as a squash. A setter that takes a Vec2 keeps z.
class Object final : public Entity {
public:
    /// A new object outside the tree. Nothing in it wakes until it gets a live parent, so a template can finish it.
    static Ref<Object> create(std::string name);

    std::string name;
    std::string tag;

    // Lifetime

    /// The object's own flag.
    bool isActive() const { return active_; }
    /// In the tree, and active with all its ancestors.
    bool isLive() const { return live_; }
    void setActive(bool active);
    void show() { setActive(true); }
    void hide() { setActive(false); }

    /// Disables and destroys this subtree, detaches it and empties its handles, all within the call. The memory
    /// stays until the frame's end, so a component may destroy its own object.
    void destroy();
    void destroyChildren();

    /// A deep copy as the last child of `parent` (empty: the top level), with the same local pose. References within
    /// the subtree lead to their copies, others stay; listeners, sequences and physics bodies are not copied.
    Ref<Object> clone(Ref<Object> parent) const;

    // Hierarchy

    Ref<Object> parent() const { return parent_; }
    /// Makes this the last child of `parent` (empty: the top level). Throws rather than make a cycle.
    void setParent(Ref<Object> parent, Keep keep = Keep::WorldPose);
    /// True for `ancestor` itself too.
    bool isWithin(Ref<Object> ancestor) const;

    Ref<Object> addChild(std::string childName, Vec3 localPosition = Vec3(0));
    int childCount() const { return static_cast<int>(children_.size()); }
    /// Empty when there is no such child.
    Ref<Object> child(int index) const;
    /// A copy of the child order, safe to walk while destroying.
    Refs<Object> children() const;
    /// The first descendant of that name, depth first; "a/b" finds a "b" within an "a", and "" this object.
    Ref<Object> find(std::string_view path) const;

    int siblingIndex() const;
    /// The index is clamped. Under a canvas, later siblings draw on top.
    void setSiblingIndex(int index);
    void moveToFront();

    // Components

    /// On a live object the component wakes and is enabled within this call.
    template <class T, class... Args>
    Ref<T> add(Args&&... args);
    /// The first component that is a T; empty when there is none.
    template <class T>
    Ref<T> get() const;
    /// The first T on this object or, depth first, below it, active or not.
    template <class T>
    Ref<T> getBelow() const;
    /// Every T on this object and below it, depth first, active or not.
    template <class T>
    Refs<T> allBelow() const;
    /// The T on this object or its nearest ancestor that has one.
    template <class T>
    Ref<T> getAbove() const;

    // Pose, relative to the parent

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 position);
    void setLocalPosition(Vec2 position) { setLocalPosition(Vec3(position, localPosition_.z)); }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 scale);
    void setLocalScale(Vec2 scale) { setLocalScale(Vec3(scale, localScale_.z)); }
    void setLocalScale(float scale) { setLocalScale(Vec3(scale)); }
    Vec3 localAngles() const { return localAngles_; }
    void setLocalAngles(Vec3 angles);
    /// About z.
    float localAngle() const { return localAngles_.z; }
    void setLocalAngle(float angle) { setLocalAngles({localAngles_.x, localAngles_.y, angle}); }

    // Pose in the world

    Vec3 position() const { return {worldPose().transform.origin, worldPose().z}; }
    void setPosition(Vec3 position);
    void setPosition(Vec2 position);
    void setZ(float z);
    /// The sum of the z angles down the tree.
    float angle() const { return worldPose().angle; }
    void setAngle(float angle);
    /// The product of the scales down the tree.
    Vec3 worldScale() const { return worldPose().scale; }
    /// From local coordinates to the world's.
    const Affine& transform() const { return worldPose().transform; }
    /// Changes whenever the world pose may have.
    std::uint32_t poseVersion() const { return worldPose().version; }

    // For the engine's walks, which change nothing and so need no copies.

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    const std::vector<Object*>& childNodes() const { return children_; }

    /// Calls `callback(component)` for each running component, guarded. The callback may change anything.
    template <class Callback>
    void notify(Callback&& callback);

private:
    friend class Component;
    friend class Scene;

    struct WorldPose {
        Affine transform;
        float z = 0;
        float angle = 0;
        Vec3 scale{1};
        std::uint32_t version = 0;
    };

    explicit Object(std::string name);
    Object(const Object& original);

    template <class T>
    static const ComponentType& typeOf();
    void attach(std::unique_ptr<Component> component, const ComponentType& type);
    void discard(Component& component);
    Component* componentAfter(std::uint64_t serial) const;

    void refreshLiveness();
    void spreadLiveness(bool live, std::vector<Component*>& changed);
    void collect(std::vector<Object*>& subtree);
    void detach();
    Object* copySubtree() const;

    const WorldPose& worldPose() const {
        if (poseStale_) computeWorldPose();
        return worldPose_;
    }
    void computeWorldPose() const;
    void invalidatePose();
    void restoreWorldPose(const WorldPose& pose);

    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::size_t sceneIndex_ = 0;

    Vec3 localPosition_{0};
    Vec3 localAngles_{0};
    Vec3 localScale_{1};
    mutable WorldPose worldPose_;
    mutable bool poseStale_ = true;

    bool active_ = true;
    bool live_ = false;
    bool dying_ = false;
};

/// Builds an object outside the tree, starting from Object::create.
using Template = std::function<Ref<Object>()>;

/// Builds `source` and makes it the last child of `parent` (empty: the top level), keeping its local pose. Under a
/// live parent it wakes within this call and starts later.
Ref<Object> instantiate(const Template& source, Ref<Object> parent);

} // namespace pinvale

#include "platform/scene/Object.inl"
