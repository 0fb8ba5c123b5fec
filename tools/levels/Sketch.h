#pragma once

#include <initializer_list>

#include "drive/Forecast.h"
#include "platform/core/Random.h"

namespace pinvale::levels {

/// A level being laid out, before it has an exit. Motifs draw as if the holder were at the bottom; the sketch mirrors
/// and turns what they draw.
class Sketch {
public:
    Sketch(Random& random, bool mayTurnOver);

    /// As it starts.
    LevelDescription level;
    /// Its objects as the shot finds them, after `preparations`.
    std::vector<ObjectDescription> prepared;
    drive::Handiwork handiwork;
    /// The gestures before the shot.
    std::vector<Gesture> preparations;
    /// The button that is held during the flight, if any.
    std::optional<Vec2> heldButton;
    float shotTime = 0;
    float pull = 1;
    /// The solution must use an object of each of these sets.
    std::vector<drive::ObjectSet> needs;

    // Choices

    template <class T>
    T pick(std::initializer_list<T> choices) {
        return choices.begin()[random_.range(0, static_cast<int>(choices.size()))];
    }

    // Drawing. Each object's index is returned.

    int add(ObjectDescription object);
    /// An object whose template is two units long.
    int bar(ObjectKind kind, Vec2 center, float halfLength, float angle = 0);
    int bar(ObjectKind kind, Vec2 from, Vec2 to);
    /// A wall right across the classic frame, but for a gap around `gapX`. The exit lies beyond it.
    void wallWithGap(float y, float gapX, float gapHalfWidth);
    void outline(std::vector<Vec2> corners);
    void placeHolder(Vec2 position);
    /// Puts an object added before on a path to `target` and back.
    Motion& shuttle(int index, Vec2 target, float seconds);
    void spin(int index, float degreesPerSecond);

    // The solution

    void need(int index) { needs.push_back(drive::objectBit(index)); }
    void needAnyOfLast(std::size_t count) {
        needs.push_back(drive::objectBit(prepared.size()) - drive::objectBit(prepared.size() - count));
    }
    void needExitBeyond(float y) { exitBeyond_ = std::max(exitBeyond_, y); }
    /// Whether a launch at this angle goes away from the holder's end of the field.
    bool isForwards(float angle) const { return direction(angle).y * flip_.y > 0; }
    float exitBeyond() const { return exitBeyond_; }
    bool allowsExitAt(Vec2 point) const { return point.y * flip_.y > exitBeyond_; }
    /// Adds a gesture before the shot, and lets what it sets off take `settling` seconds.
    void prepare(Vec2 press, Vec2 release, float hold, float settling = 0.3f);
    void holdInFlight(Vec2 button);
    /// Tells where the preparations leave an object.
    void leaveAt(int index, Vec2 position, float angle);

    /// Any shot's time is to be chosen, as something moves.
    bool isTimed() const { return timed_; }
    void markTimed() { timed_ = true; }

private:
    Vec2 placed(Vec2 point) const { return point * flip_; }
    float turned(float angle) const;

    Random& random_;
    Vec2 flip_{1};
    float exitBeyond_ = -100;
    bool timed_ = false;
};

} // namespace pinvale::levels
