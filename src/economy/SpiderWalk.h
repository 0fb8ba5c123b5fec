#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// A spider that walks up and down one side of the frame, along its parent's x axis. That axis must point up the
/// left side, down the right one, leftwards along the bottom and rightwards along the top.
class SpiderWalk : public Component {
public:
    enum class Edge { Top, Bottom, Left, Right };

    int side = 0;           ///< See ExitSide.
    Edge edge = Edge::Left; ///< Of the view; the parent is put there at start.

    // The stretch that it walks: world y on the left and right, world x at the top and bottom
    float boundL = 0;
    float boundR = 0;

    float walkSpeed = 0; ///< Units in one decorationTick.
    float AverageWalkTime = 0;
    float AverageStopTime = 0;
    float TimeRandomization = 0; ///< The most seconds by which a phase is longer or shorter.

    Ref<Animator> walkingAnimation;
    Ref<Sprite> SpriteRenderer;
    Picture idleSprite;

    bool isInBounds() const;
    void placeInBounds();
    /// Begins walking or standing, in either direction.
    void randomizeSpider();
    void SetPosition();

    void onStart() override;
    void onFrame() override;

private:
    float along() const;
    void setAlong(float place);
    void head(int direction);
    void randomizeDirection();
    void beginPhase(bool walk, float extraSeconds);
    void step();

    bool Walk = false;
    int Direction = 1;
    float timer = 0;
};

} // namespace pinvale
