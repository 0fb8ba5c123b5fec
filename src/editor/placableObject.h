#pragma once

#include "levelcode/LevelDescription.h"
#include "platform/Platform.h"
#include "play/MovementPointAllAxis.h"
#include "play/MovementPointV2.h"

namespace pinvale {

/// What every level object carries, in play, in the editor and in miniatures: its kind, its scale state, its paths
/// and its place in the level code. The subclasses differ in how they scale and in what more they store.
class placableObject : public Component {
public:
    // Set by the template

    ObjectKind kind = ObjectKind::Wall;
    std::string objectName; ///< What a published level counts it as; empty for not at all.
    float performanceRating = 0;

    /// Set by play while the object is gone, so that no link line leads to it.
    bool destroyedInPlay = false;

    /// The objects that leave and return with this one: a key's door, the other portal, a button's pieces.
    Refs<Object> linkedGameObjects;

    void onStart() override { PlacableStart(); }
    void PlacableStart();

    // Scale (placableObject.cpp)

    float minScaleX = 0.2f, minScaleY = 0.2f;
    float maxScaleX = 50, maxScaleY = 50;
    float totalChangeX = 1, totalChangeY = 1; ///< The factors on the template's size; the record stores these.
    float startChangeX = 1, startChangeY = 1; ///< The same at the last `remeberScale`.
    float startScaleX = 1, startScaleY = 1;   ///< The local scale at the last `remeberScale`.

    /// Scales by `scaleChange` from the remembered state. Unless `fromMovement`, the object takes the size that a
    /// level code would give back.
    virtual void changeScaleX(float scaleChange, bool fromMovement);
    virtual void changeScaleY(float scaleChange, bool fromMovement);
    virtual void remeberScale();

    /// Sets the total factors exactly, and remembers them. The state before must have been remembered.
    void SetStartScale(float x, float y);

    // Movement

    static constexpr int notWritten = -1;
    int ID = 0;         ///< Its number in the level code, or `notWritten`.
    float totalRot = 0; ///< Degrees, whole turns included.

    std::vector<MovementPointAllAxis> movementPoints; ///< A path in the first format.
    float movementSpeed = 0.5f;
    int movementMode = 0;
    int movementActivationMode = 0;

    std::vector<MovementPointV2> movementPointsV2;
    int loopPointIndex = 0;
    float constantRot = 0;
    int rotationDirection = 1;
    bool freezeOnHit = false;
    bool freezeOnButton = false;
    float freezeInterval = 1;

    Ref<placableObject> synchronizedObject;
    int synchronizedObjectID = 0; ///< The partner's ID + 1; 0 for none.
    int synchSpeedRatio = 1;

    // Level code (placableObject_record.cpp)

    /// Its record and its movement. The objects of the level must have been numbered.
    ObjectDescription writeCode();
    /// Takes the pose, the scale and the kind's own digit.
    void readCode(const ObjectDescription& record, int version);
    /// Takes the paths and links. Unless `creative`, it also adds the component that plays them.
    void readMovement(const ObjectDescription& record, int version, bool creative);

    /// The keyframe block alone, as a snapshot for undo; empty when it does not fit a code.
    std::string writeMovementV2();
    /// Replaces the keyframes, spin and freeze options by those of a snapshot.
    void readMovementV2(std::string_view snapshot);

protected:
    /// Limits `scaleChange`, stores the new total and returns the factor that is left.
    float takeChangeX(float scaleChange);
    float takeChangeY(float scaleChange);

    /// What to multiply a size by so that `total` lands on a step of the level code; 1 when `exact`.
    static float snapping(float total, bool exact);
    static void setScaleX(Object& object, float x);
    static void setScaleY(Object& object, float y);

    /// The thirteenth character of the record, for the kinds that have one.
    virtual std::optional<int> ownDigit() const { return std::nullopt; }
    virtual void readOwnDigit(int /*digit*/) {}

    virtual std::vector<int> linkedIds() const { return {}; }
    virtual void readLinks(const std::vector<int>& /*ids*/) {}

    /// The IDs of those `placables` that are written.
    static std::vector<int> idsOf(const Refs<placableObject>& placables);

private:
    void describeIdAndPartner(ObjectDescription& record);
    Motion describeMotion() const;
    PointPath describePointPath() const;
    void takeMotion(const ObjectDescription& record);
    void takePointPath(const ObjectDescription& record);
    void playMotion(int version);
    void playPointPath();

    levelcode::StepMemory stepsRead_;
};

} // namespace pinvale
