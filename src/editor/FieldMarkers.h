#pragma once

#include "levelformat/LevelDescription.h"
#include "platform/Platform.h"

// What the path, link and synchronisation tools put on the field. All stand in the level's own coordinates.
namespace pinvale {

class placableObject;

/// A line with a head half way along.
class PathArrow : public Component {
public:
    Ref<Object> shaft; ///< 1 long at scale 1.
    Refs<Sprite> sprites;

    void setArrow(Vec2 start, Vec2 end);
    void setColor(Color color);
};

/// Stands at a keyframe.
class MovementV2SelectPoint : public Component {
public:
    int mpIndex = 0;
    Ref<Sprite> image;
    Ref<Text> pointText;
    /// Beside the marker of a keyframe where the object waits before its next leg: what it waits for.
    Ref<Sprite> waitMark;
    Picture hitMark, buttonMark;

    void showWait(StartMode mode);
};

/// Stands on an object that a button or a group can be linked to.
class connectPoint : public Component {
public:
    Ref<class placableObject> placableObject;
    Ref<Sprite> image;
    Ref<Sprite> mark; ///< Over `image`: what a tap on it would do, or has done.
    Picture linkedMark, unlinkedMark;

    void showLinked(bool linked) { mark->picture = linked ? linkedMark : unlinkedMark; }
};

/// Stands on an object with keyframes while objects are synchronised.
class syncSelectPoint : public Component {
public:
    Ref<class placableObject> placableObject;
    Ref<Sprite> pointImage;
    Ref<PathArrow> arrow; ///< To its partner; hidden without one.
    Color startColor;     ///< Of its image as it was made.

    void onWake() override { startColor = pointImage->color; }
    /// Marks it as the end of the link being made.
    void Select();
    void Deselect() { pointImage->color = startColor; }
};

/// Drags one point of a point path.
class movementPoint : public Component {
public:
    Ref<class placableObject> placableObject;
    int mpIndex = 0;
    Ref<Text> pointText;

    void standOnPoint();

    void onPointerDown() override;
    void onPointerDrag() override;

private:
    Vec2 offset_{0};
    bool changeSaved = false;
};

/// The T on the topmost of `touched` that has one on or above it.
template <class T>
Ref<T> firstTouched(const Refs<Collider>& touched) {
    for (const Ref<Collider>& collider : touched) {
        if (const auto found = collider->object()->getAbove<T>()) return found;
    }
    return nullptr;
}

} // namespace pinvale
