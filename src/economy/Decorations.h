#pragma once

#include "platform/Platform.h"

// The small components that bring a skin or a background to life. Times are seconds and angles degrees.
namespace pinvale {

class skin;

/// Shuts and opens an eye by squashing it.
class blinkingAnimation : public Component {
public:
    Ref<Object> bliinkTransform;
    float blinkTime = 3; ///< Between two blinks.
    Vec3 blinkSpeed{0};  ///< Scale a second.

    void onStart() override;
    void onFrame() override;

private:
    enum class Phase { Waiting, Closing, Opening };

    Phase phase_ = Phase::Waiting;
    float startScale = 1;
    float timer_ = 0;
};

/// Turns about y.
class Rotate : public Component {
public:
    void onFrame() override;
};

/// Spins.
class donutScript : public Component {
public:
    float rotationSpeed = 0; ///< A frame.

    void onFrame() override;
};

/// Carries a moon round.
class earthScript : public Component {
public:
    Ref<Object> moon;
    float moonRotationSpeed = 0; ///< A frame.

    void onFrame() override;
};

/// Holds an eye still between two rounds of its animation.
class eyeBall : public Component {
public:
    Ref<Animator> animator;

    /// For a cue of the animation.
    void SetTimer();

    void onFrame() override;

private:
    float timer = 0;
};

/// Drifts a bank of fog that repeats every `period` units.
class FogAnimation : public Component {
public:
    static constexpr float period = 40;
    static constexpr Vec3 origin{0, 0, -5};

    Ref<Object> fogTransform;
    Vec3 fogSpeed{0}; ///< A second, backwards.

    void onFrame() override;
};

/// The interval for which the speeds of ghosts and spiders are given.
inline constexpr float decorationTick = 0.017f;

/// Glides in a straight line.
class ghostMovement : public Component {
public:
    Vec3 movementVector{0}; ///< In one decorationTick.

    void onFrame() override;
};

/// Rocks between its angle and a little below it.
class shakingBehaviour : public Component {
public:
    void onFrame() override;

private:
    static constexpr float beat = 0.25f;

    float timer = beat;
    float dir = 1;
};

/// Tells the device's time.
class watchScript : public Component {
public:
    Ref<Object> hourPointer;
    Ref<Object> minutePointer;

    void onEnable() override { updateTimer = 0; }
    void onFrame() override;

private:
    float updateTimer = 0;
};

/// Changes between a bat and a vampire, by the clips "batToVampire", "backToBat" and "batLoop".
class vampireAnimation : public Component {
public:
    Ref<Animator> vampireAnimator;
    float batTime = 0;
    float vampireTime = 0;

    // For cues of the clips
    void PlayBatLoop() { vampireAnimator->play("batLoop"); }
    void DisableAnimation() { vampireAnimator->setEnabled(false); }

    /// Showing an animator starts its first clip, so each appearance begins as the bat.
    void onEnable() override { turnInto(false); }
    void onFrame() override;

private:
    void turnInto(bool vampire);

    float transitionTimer = 0;
    bool isVampire = false;
};

class fireSpark : public Component {
public:
    Ref<Object> parentObject;

    /// For the cue at the end of the spark's animation.
    void DestroyObject() { parentObject->destroy(); }
};

/// A hatchling that runs off, and is back in its place for the next throw.
class SpiderEgg : public Component {
public:
    Vec3 speed{0}; ///< A second.
    Ref<class skin> skin;

    void StartWalking();
    void RestartPosition();

    void onStart() override;
    void onFrame() override;

private:
    std::optional<Vec3> nest_; ///< Set while it walks.
};

} // namespace pinvale
