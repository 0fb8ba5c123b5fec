#pragma once

#include <span>

#include "editor/movementPointChange.h"
#include "levelformat/LevelDescription.h"
#include "platform/Platform.h"
#include "play/obstacles/MovementPointAllAxis.h"
#include "play/obstacles/MovementPointV2.h"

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

    // In the editor (placableObject_editing.cpp)

    bool copyable = true;
    bool reverseCopyOrder = false;  ///< A copy begins with its partner, whose record must come first.
    bool movable = true;            ///< It can have a path and a spin.
    Vec2 snapOffset{0};             ///< The point of it that snaps to lines, from its position.
    std::string AVariableText;      ///< The caption of its value slider; empty for none.
    Refs<Drawable> spriteRenderers; ///< What fades while its path is edited.

    /// Show and hide the tools of the selected object. Both wait while a path is edited.
    virtual void activateAdditionalUI();
    virtual void deactivateAdditionalUI();

    /// The slider's value runs from 0 to 1.
    virtual void setValueFloatSlider(float value) { restoreValue(onSliderStep(value)); }
    /// The same without the slider's steps, which are not those of a level code.
    virtual void restoreValue(float /*value*/) {}
    virtual float getValueFloatSlider() const { return -1; }
    virtual void setOrnament(int /*index*/) {}

    /// What leaves the level with it.
    virtual Refs<placableObject> dependents() const;
    /// Takes it out of the level, and with it what it is linked to or carries. It is only hidden, for undo.
    void DestroyPlacable();
    /// Brings back exactly what that took out.
    void RevivePlacable();

    /// For a clone, whose references still lead to the original's partner.
    virtual void detachFromPartner() { linkedGameObjects.clear(); }

    /// Halves the alphas of `spriteRenderers`, once; `ResetTransparency` gives back those they had before.
    void MakeTransparent();
    void ResetTransparency();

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
    /// The object whose factors its scale handles change.
    virtual Ref<placableObject> scaleOwner() { return this; }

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

    // Editing its paths (placableObject_paths.cpp)

    std::vector<movementPointChange> movementUndoStack, movementRedoStack;

    /// An index of -1 appends.
    void addMovementPointV2(const MovementPointV2& point, int index);
    /// Takes the pose of its first keyframe, if it has one.
    void setPositionToStartV2();
    void takePoseOfKeyframe(int index);
    /// All but the first.
    std::span<MovementPointV2> laterKeyframes();
    /// Gives the keyframe at `index`, if there is one, the object's present pose.
    void storePoseInKeyframe(int index);

    /// Changes its parent; it and its path keep their places, as far as the parent's field reaches.
    void moveUnder(Ref<Object> parent);
    /// Moves it along with its path, in its parent's coordinates.
    void shift(Vec2 move);
    /// The box around its position and its path.
    Rect pathBounds();
    /// Shifts it until it and its path lie in its parent's field. True when that took a move.
    bool keepInField();

    /// Clockwise degrees a second.
    float spinSpeed() const;
    /// An empty partner also resets the ratio.
    void synchronizeWith(Ref<placableObject> partner);

    void addMovementPoint(Vec3 position);
    /// Puts a handle on every point, and the object on the last.
    void showAllMovementPoints();
    void setPositionToStart();
    void setSpeed(float speed);
    /// These two step on to the next mode.
    void setMovementMode();
    void setMovementActivationMode();
    /// Drops the point path and the partner.
    void resetMovementStats();
    void undoMovementPoint(const movementPointChange& record);
    void redoMovementPoint(const movementPointChange& record);

    // Level code (placableObject_record.cpp)

    /// Its record and its movement. The objects of the level must have been numbered.
    ObjectDescription writeCode();
    /// Takes the pose, the scale and the kind's own digit.
    void readCode(const ObjectDescription& record, int version);
    /// Puts its keyframes or its point path, and its partner, into its record.
    void writeMovement(ObjectDescription& record);
    /// Takes the paths and links. Unless `creative`, it also adds the component that plays them.
    void readMovement(const ObjectDescription& record, int version, bool creative);

    /// The keyframe block alone, as a snapshot for undo; empty when it does not fit a code.
    std::string writeMovementV2();
    /// Replaces the keyframes, spin and freeze options by those of a snapshot.
    void readMovementV2(std::string_view snapshot);

protected:
    /// Tells the player when a button or a group would have too many links. Deleted objects do not count.
    static bool mayHaveLinks(const Refs<placableObject>& linked, int more);
    /// A slider's value, cut down to one of `steps` equal steps.
    static float onSliderStep(float value, int steps = levelcode::radix);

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

    /// Moves it and every place on its path to where `map` says.
    void mapPlaces(const std::function<Vec2(Vec2)>& map);
    void takeOut(Refs<placableObject>& taken);
    void applyPointChange(const movementPointChange& record);
    void SaveAlphas();

    levelcode::StepMemory stepsRead_;
    Refs<placableObject> takenOut_;
    std::vector<float> startAlphas; ///< Of `spriteRenderers`, while they are faded.
    bool alphasSaved = false;       ///< They are faded, and `startAlphas` holds what they were.
};

} // namespace pinvale
