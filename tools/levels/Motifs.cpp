/*
 * Draws the building blocks of levels: a routine here puts one arrangement of walls, hazards,
 * moving pieces or frame corners into a Sketch, varying it with values from pick. A caller gets a
 * table entry by name from motifNamed; the entry carries the routine, which takes the sketch and a
 * height y. Routines add objects first and then state, through the need calls, what a solution
 * must touch or how far up the exit must lie. Those that need a gesture before or during the shot
 * also record it, along with the state that it leaves behind, in the same sketch. Small helpers
 * share the work of buttons, doors, portals, cells and thrown balls.
 */
#include "Motifs.h"

#include <algorithm>
#include <stdexcept>

#include "Sketch.h"

namespace pinvale::levels {
namespace {

using enum ObjectKind;

// Factors for mirrored pairs: multiplying an x or an angle by them gives the left and then the
// right piece. cutCorners uses them for y too.
constexpr float hands[] = {-1, 1};
constexpr float side = fieldHalfSize.x;

// Buttons lie on either hand of the holder, within reach of a thumb.
constexpr Vec2 leftButton{-1.45f, -3.3f}, rightButton{1.45f, -3.3f};

/// Deep blue is lost against the night, and red would pass for a laser.
int brightHue(Sketch& s) {
    // The digit goes into an object's detail. Pieces that belong together, such as a key and its
    // door, must share one result, since a second call may pick another hue.
    return levelcode::unitToDigit(s.pick({0.09f, 0.14f, 0.3f, 0.42f, 0.52f, 0.8f, 0.87f}));
}

int anyOrnament(Sketch& s) {
    return s.pick({0, 1, 2, 3});
}

// Scales both axes alike and passes on the index from add, which callers need for need, spin or a
// group's links.
int addScaled(Sketch& s, ObjectKind kind, Vec2 position, float scale, float angle = 0) {
    return s.add({kind, position, angle, Vec2(scale)});
}

// Walls and shapes

void emptyRoom(Sketch& s, float /*y*/) {
    s.placeHolder({0, s.pick({-2.9f, -2.0f})});
    s.needExitBeyond(1.5f);
}

// The kind is a template parameter so that one shape serves several table entries, and
// conjuredWall as well. With a number as its third argument, bar takes a centre, half the length
// and an angle.
template <ObjectKind kind>
void plank(Sketch& s, float y) {
    s.need(s.bar(kind, {s.pick({0.0f, 0.0f, 0.5f}), y}, s.pick({0.7f, 0.9f}), s.pick({0.0f, 45.0f, -45.0f, 90.0f})));
}

// With a point as its third argument, bar runs from end to end. The ledge starts at the right side
// and stops between x = 0.3 and x = -0.4, so the way past it is on the left.
template <ObjectKind kind>
void ledge(Sketch& s, float y) {
    s.bar(kind, {side, y}, Vec2(s.pick({-0.4f, 0.0f, 0.3f}), y));
    s.needExitBeyond(y + 0.5f);
}

template <ObjectKind kind>
void chevron(Sketch& s, float y) {
    // One tilt is picked for both bars and its sign follows the hand: 40 gives -40 on the left and
    // 40 on the right, so the pair stays symmetric.
    const float tilt = s.pick({-40.0f, 40.0f, -60.0f, 60.0f});
    for (const float hand : hands) s.bar(kind, {hand * 1.05f, y}, 0.55f, hand * tilt);
}

void doorway(Sketch& s, float y) {
    s.wallWithGap(y, s.pick({0.0f, 0.6f}), s.pick({0.6f, 0.75f}));
}

void corridor(Sketch& s, float /*y*/) {
    // Both walls take the same tilt, unmirrored, so at 75 degrees the corridor leans as a whole
    // and its walls stay parallel.
    const float x = s.pick({0.65f, 0.8f}), halfLength = s.pick({1.3f, 1.7f}), tilt = s.pick({90.0f, 90.0f, 75.0f});
    for (const float hand : hands) s.bar(Wall, {hand * x, 0.8f}, halfLength, tilt);
    s.needAnyOfLast(2);
    // The longest upright wall ends at 0.8 + 1.7 = 2.5, so the exit is asked for past the
    // corridor's upper end.
    s.needExitBeyond(2.5f);
}

// The lower ends stand near the sides at y - rise and the upper ends at the neck, so the funnel
// narrows upwards. With a neck of 0.55 the opening is 1.1 wide.
void funnel(Sketch& s, float y) {
    const float rise = s.pick({0.8f, 0.5f}), neck = s.pick({0.55f, 0.7f});
    for (const float hand : hands) s.bar(Wall, {hand * (side - 0.05f), y - rise}, Vec2(hand * neck, y + rise));
    s.needExitBeyond(y + 1);
}

template <ObjectKind kind>
void zigzag(Sketch& s, float /*y*/) {
    // The rise lifts only the inner end of each bar, so 0.6 makes all three slope up towards the
    // middle, while 0 keeps them level.
    const float reach = s.pick({0.3f, 0.6f}), rise = s.pick({0.0f, 0.0f, 0.6f});
    float hand = 1;
    for (const float y : {-1.0f, 0.7f, 2.4f}) {
        s.bar(kind, {hand * (side - 0.05f), y}, Vec2(hand * reach, y + rise));
        // Flipping the sign puts the bars on the right, left and right in turn, at heights -1, 0.7
        // and 2.4.
        hand = -hand;
    }
    s.needExitBeyond(1.5f);
}

void divider(Sketch& s, float /*y*/) {
    // The holder stands left of the upright wall at x = 0.15, which starts at the bottom of the
    // field. The left one of the two slanted bars above is the one that the solution needs.
    s.placeHolder({-1, -2.9f});
    s.bar(Wall, {0.15f, -fieldHalfSize.y}, Vec2(0.15f, s.pick({-0.5f, 0.5f, 1.5f})));
    s.need(s.bar(Wall, {-1.3f, 3.3f}, 0.8f, 45));
    s.bar(Wall, {1.3f, 3.3f}, 0.8f, -45);
}

void cutCorners(Sketch& s, float /*y*/) {
    s.placeHolder({0, s.pick({0.0f, -1.5f})});
    for (const float x : hands) {
        // The product of the signs slants each bar across its own corner: top right gives -45, top
        // left 45, bottom right 45 and bottom left -45.
        for (const float y : hands) s.bar(Wall, {x * 1.35f, y * 3.35f}, 0.85f, -x * y * 45);
    }
    // The count must equal the number of bars that the loops have just added, two times two here.
    // Anything added in between would shift which objects are meant.
    s.needAnyOfLast(4);
    s.needExitBeyond(0);
}

void diamond(Sketch& s, float y) {
    const float size = s.pick({0.45f, 0.6f});
    s.need(s.add({Wall, {0, y}, 45, {size, 10 * size}}));
}

void bumper(Sketch& s, float y) {
    s.need(addScaled(s, RoundWall, {s.pick({0.0f, 0.0f, 0.6f}), y}, s.pick({1.5f, 1.9f})));
}

void bumperPair(Sketch& s, float y) {
    // The step is signed by the hand, so 0.4 lowers the left bumper and raises the right one,
    // which sets them 0.8 apart in height.
    const float step = s.pick({0.0f, 0.4f});
    for (const float hand : hands) addScaled(s, RoundWall, {hand * 1.05f, y + hand * step}, 1.1f);
}

void pinball(Sketch& s, float /*y*/) {
    // Decides which way the triangle of bumpers points: 1 puts the single one at 2.3 above a pair
    // at 0.3, and -1 swaps the two heights.
    const float way = s.pick({-1.0f, 1.0f});
    addScaled(s, RoundWall, {0, 1.3f + way}, 1.2f);
    for (const float hand : hands) {
        addScaled(s, RoundWall, {hand * 1.05f, 1.3f - way}, 1.0f);
        s.bar(Wall, {hand * 1.45f, -1.2f}, 0.55f, hand * 35);
    }
    // Five is the single bumper plus a bumper and a bar for each hand.
    s.needAnyOfLast(5);
    s.needExitBeyond(0);
}

void pegRow(Sketch& s, float y) {
    const float sag = s.pick({0.0f, 0.5f, -0.5f});
    // The middle peg moves against the outer two: a sag of 0.5 puts it at y - 0.5 and them at y +
    // 0.5. The exit bound of y + 0.6 clears the highest in either case.
    for (const float x : {-1.1f, 0.0f, 1.1f}) s.add({Peg, {x, y + (x == 0 ? -sag : sag)}});
    s.needAnyOfLast(3);
    s.needExitBeyond(y + 0.6f);
}

void pegBoard(Sketch& s, float /*y*/) {
    const int rows = s.pick({3, 4});
    for (int row = 0; row < rows; ++row) {
        // Rows are laid from the top down, at 2.7, 1.55, 0.4 and, with four rows, -0.75.
        const float y = 2.7f - 1.15f * static_cast<float>(row);
        // Even rows get pegs at -1.2, 0 and 1.2, odd ones at -0.6 and 0.6, so each row covers the
        // gaps of the last. The limit is 1.3 and not 1.2 so that rounding in the repeated addition
        // cannot lose the last peg.
        for (float x = row % 2 == 0 ? -1.2f : -0.6f; x < 1.3f; x += 1.2f) s.add({Peg, {x, y}});
    }
    s.needExitBeyond(1.5f);
}

void pegRing(Sketch& s, float /*y*/) {
    const float start = s.pick({0.0f, 30.0f});
    // Either start gives six pegs: 0 to 300 degrees, or 30 to 330. The ring is centred on (0, 1),
    // where the round wall goes.
    for (float angle = start; angle < 360; angle += 60) s.add({Peg, Vec2(0, 1) + direction(angle) * 1.25f});
    addScaled(s, RoundWall, {0, 1}, 0.6f);
    s.needExitBeyond(1);
}

void prism(Sketch& s, float y) {
    s.need(addScaled(s, Triangle, {0, y}, s.pick({1.3f, 1.6f}), s.pick({0.0f, 180.0f, 90.0f})));
}

void teeth(Sketch& s, float /*y*/) {
    const float stagger = s.pick({0.0f, 0.45f});
    for (const float hand : hands) {
        // The stagger moves the left column down and the right one up, so at 0.45 the teeth no
        // longer face each other level. The angle of hand * 90 turns the two columns opposite
        // ways.
        for (const float y : {-0.5f, 1.7f}) addScaled(s, Triangle, {hand * 1.55f, y + hand * stagger}, 1.3f, hand * 90);
    }
    s.needAnyOfLast(4);
    s.needExitBeyond(0);
}

void louvres(Sketch& s, float y) {
    const float tilt = s.pick({60.0f, 90.0f, 120.0f});
    // The centres are 1.15 apart and a paddle is 1.1 long, so neighbours stay clear of each other
    // at any shared tilt.
    for (const float x : {-1.15f, 0.0f, 1.15f}) s.bar(Paddle, {x, y}, 0.55f, tilt);
}

void crossing(Sketch& s, float y) {
    s.need(addScaled(s, Cross, {0, y}, s.pick({1.1f, 1.35f}), s.pick({0.0f, 45.0f})));
}

void lens(Sketch& s, float y) {
    s.need(addScaled(s, Ellipse, {0, y}, s.pick({1.2f, 1.4f}), s.pick({0.0f, 90.0f, 45.0f})));
}

void petals(Sketch& s, float /*y*/) {
    const float twist = s.pick({0.0f, 90.0f});
    for (const float angle : {45.0f, 135.0f, 225.0f, 315.0f}) {
        // The product is taken per component, which stretches the circle into an oval: the petals
        // lie at about x = ±1.03 and at heights of about 2.34 and -0.34. The twist turns each
        // petal a quarter turn from its own spoke.
        addScaled(s, Ellipse, Vec2(0, 1) + direction(angle) * Vec2(1.45f, 1.9f), 0.85f, angle + twist);
    }
    s.needAnyOfLast(4);
    s.needExitBeyond(0);
}

// Walls that change or count differently

void glassCeiling(Sketch& s, float y) {
    s.need(s.bar(DisappearingWall, {0, y}, side - 0.1f));
    s.needExitBeyond(y + 0.5f);
}

void bricks(Sketch& s, float y) {
    const float step = s.pick({0.0f, 0.35f, -0.35f});
    // Comparing with 0 is exact here, since x comes straight from the literals. Only the middle
    // pane is shifted, and the panes are 1.12 long at a spacing of 1.28, which leaves 0.16 between
    // them when they are level.
    for (const float x : {-1.28f, 0.0f, 1.28f}) s.bar(DisappearingWall, {x, x == 0 ? y + step : y}, 0.56f);
    s.needAnyOfLast(3);
    s.needExitBeyond(y + 0.6f);
}

void trapdoor(Sketch& s, float y) {
    s.need(s.bar(AppearingWall, {0, y}, side - 0.1f));
}

void seesaw(Sketch& s, float y) {
    const float tilt = s.pick({0.0f, 30.0f, -30.0f, 90.0f});
    // The wall and the ghost are asked for one by one, so a solution has to involve both, not
    // either. Their tilts are opposite, which keeps the pair symmetric.
    s.need(s.bar(SwitchingWall, {-0.95f, y}, 0.7f, tilt));
    s.need(s.bar(SwitchingGhost, {0.95f, y}, 0.7f, -tilt));
}

void airlock(Sketch& s, float /*y*/) {
    // The height is picked here because the motif fills the field. The wall lies 1.6 or 2.2 above
    // the ghost, so a ghost at -0.6 has its wall at 1 or 1.6.
    const float y = s.pick({-0.6f, 0.0f});
    s.need(s.bar(SwitchingWall, {0, y + s.pick({1.6f, 2.2f})}, side - 0.1f));
    s.need(s.bar(SwitchingGhost, {0, y}, side - 0.1f));
}

void cushions(Sketch& s, float /*y*/) {
    const float stagger = s.pick({0.0f, 0.8f});
    // The stagger is signed by the hand: with 0.8 the left cushion is centred at -0.1 and the
    // right one at 1.5.
    for (const float hand : hands) s.need(s.bar(NeutralWall, {hand * 1.6f, 0.7f + hand * stagger}, 1.4f, 90));
}

void bonusBlocks(Sketch& s, float y) {
    const float x = s.pick({0.9f, 1.1f}), tilt = s.pick({0.0f, 45.0f});
    for (const float hand : hands) addScaled(s, AdditionBlock, {hand * x, y}, 1.4f, tilt);
}

void lever(Sketch& s, float y) {
    constexpr int stiff = 50;
    // The values follow the member order of an object: kind, position, angle, scale, detail. The
    // stiffness is the detail, in the place where doors and portals carry a hue.
    s.need(s.add({Lever, {0, y}, s.pick({0.0f, 45.0f, 90.0f, -45.0f}), {0.95f, 1}, stiff}));
}

// Passages

void laserGate(Sketch& s, float y) {
    const float gap = s.pick({0.55f, 0.7f}), x = s.pick({0.0f, 0.6f});
    // The beams run inwards from both sides and stop short of x by the gap. With x = 0.6 and a gap
    // of 0.55 the opening lies between 0.05 and 1.15.
    for (const float hand : hands) s.bar(Laser, {hand * (side - 0.1f), y}, Vec2(x + hand * gap, y));
    s.needExitBeyond(y + 0.5f);
}

void laserStar(Sketch& s, float y) {
    const float start = s.pick({0.0f, 45.0f});
    // Two beams at right angles through one centre: a start of 0 gives an upright cross, 45 a
    // diagonal one.
    for (const float angle : {start, start + 90}) s.bar(Laser, {0, y}, 0.85f, angle);
}

/// Right across from `fromX` to `toX`, with the exit behind it.
void addDoor(Sketch& s, float y, float fromX, float toX, int hue) {
    constexpr float doorWidth = 1.6f;
    // A door's length comes from its scale, as a share of the width at scale 1. From -0.65 to 0.65
    // the centre is 0 and the scale 1.3 / 1.6 = 0.8125.
    s.need(s.add({Door, {(fromX + toX) / 2, y}, 0, {(toX - fromX) / doorWidth, 1}, hue}));
    s.needExitBeyond(y + 0.6f);
}

void lockAndKey(Sketch& s, float y) {
    // Picked once for the key and the door, so that they match. The key lies 1.3 below the door,
    // and since doorsOpen is not set here, the fetching is not put down to a gesture before the
    // shot.
    const int hue = brightHue(s);
    s.add({.kind = Key, .position = {s.pick({0.0f, 1.3f, -1.3f}), y - 0.6f}, .detail = hue});
    addDoor(s, y + 0.7f, -side + 0.1f, side - 0.1f, hue);
}

// Adds both ends with one hue. Only the first end is asked for, since entering it is what brings
// the ball to the other.
void addPortals(Sketch& s, Vec2 in, float inAngle, Vec2 out, float outAngle) {
    const int hue = brightHue(s);
    s.need(s.add({Portal, in, inAngle, Vec2(1), hue}));
    s.add({SecondPortal, out, outAngle, Vec2(1), hue});
}

void wormhole(Sketch& s, float y) {
    const float x = s.pick({0.0f, 1.1f});
    // The wall closes the field from side to side, so the portals are the way through: the first
    // hangs below it, the second stands above.
    s.bar(Wall, {0, y}, side);
    // The exit portal is kept away from the entry's x: an entry at 0 comes out at 1.1, and one at
    // 1.1 comes out at -1.1.
    addPortals(s, {x, y - 0.4f}, 180, {-x + (x == 0 ? 1.1f : 0), y + 0.4f}, 0);
    s.needExitBeyond(y + 0.8f);
}

void sidePortals(Sketch& s, float y) {
    const float step = s.pick({0.0f, 0.35f});
    addPortals(s, {1.68f, y - step}, 90, {-1.68f, y + step}, 270);
}

void leap(Sketch& s, float y) {
    s.bar(s.pick({Wall, Laser}), {0, y}, side - 0.1f);
    // One object does the whole crossing here, unlike in wormhole, so there is no second portal to
    // place or to match in hue.
    s.need(s.add({TwinPortal, {s.pick({0.0f, 1.0f}), y - 0.6f}, 180, Vec2(1), brightHue(s)}));
    s.needExitBeyond(y + 0.9f);
}

void lookingGlass(Sketch& s, float y) {
    s.need(s.add({Mirror, {0, y}, 0, {s.pick({1.3f, 2.0f}), 1}}));
}

void eyeOfTheNeedle(Sketch& s, float y) {
    const float x = s.pick({0.0f, 0.7f});
    // Both minimizers are asked for, 0.7 apart and in line with the gap. The gap value of 0.19 is
    // far below the 0.6 of a doorway, so x must stay shared by all three pieces.
    for (const float before : {0.7f, 0.0f}) s.need(addScaled(s, Minimizer, {x, y - before}, 0.9f));
    s.wallWithGap(y + 0.6f, x, 0.19f);
}

void waystation(Sketch& s, float y) {
    s.need(s.add({StopSpot, {s.pick({0.0f, 1.0f}), y}}));
}

// The barriers force a path in the shape of an S: past the lower wall on the right to the first
// stop, then past the upper one on the left to the second. Both stops are asked for, so neither
// can be skipped.
void relay(Sketch& s, float /*y*/) {
    s.placeHolder({-0.9f, -2.9f});
    s.bar(Wall, {-side, -1.4f}, Vec2(0.3f, -1.4f));
    s.need(s.add({StopSpot, {1, -0.3f}}));
    s.bar(s.pick({Wall, Laser}), {side - 0.1f, 0.9f}, Vec2(-0.3f, 0.9f));
    s.need(s.add({StopSpot, {-1, s.pick({2.0f, 2.6f})}}));
}

// Things that move

void shuttleWall(Sketch& s, float y) {
    s.need(s.add({SlidingWall, {0, y}, 0, {s.pick({1.2f, 1.5f}), 1}}));
    s.markTimed();
}

void timedGate(Sketch& s, float y) {
    // The wall lies 0.15 above y and the gate 0.15 below it, so the gate slides past the wall
    // without running into it.
    s.wallWithGap(y + 0.15f, 0, 0.65f);
    const int gate = s.bar(s.pick({Paddle, Laser}), {0, y - 0.15f}, 0.65f);
    // At the far end the gate reaches from 0.6 to 1.9, which uncovers nearly all of the gap that
    // it closes when at x = 0.
    s.shuttle(gate, {1.25f, y - 0.15f}, s.pick({1.2f, 1.6f}));
    s.need(gate);
    s.markTimed();
}

void pistons(Sketch& s, float y) {
    for (const float hand : hands) {
        // The signs put the two paddles in opposite phase: the left one starts at y + 0.4 and goes
        // down while the right one starts at y - 0.4 and goes up.
        s.shuttle(s.bar(Paddle, {hand * 1.3f, y - hand * 0.4f}, 0.5f, 90), {hand * 1.3f, y + hand * 0.4f}, 1.2f);
    }
    s.markTimed();
}

void pinwheel(Sketch& s, float y) {
    const int wheel = addScaled(s, s.pick({Cross, Cross, Triangle}), {0, y}, 1.35f);
    s.spin(wheel, s.pick({-45.0f, 45.0f}));
    s.markTimed();
}

void gears(Sketch& s, float y) {
    // The sign of the hand also turns the gears opposite ways, at 50 degrees per second each.
    for (const float hand : hands) s.spin(addScaled(s, Cross, {hand * 1.1f, y}, 1.0f), hand * 50);
    s.needExitBeyond(y + 0.8f);
    s.markTimed();
}

void searchlight(Sketch& s, float y) {
    s.spin(s.bar(Laser, {0, y}, 0.95f), s.pick({-60.0f, 60.0f}));
    s.needExitBeyond(y + 0.8f);
    s.markTimed();
}

void patrol(Sketch& s, float y) {
    // Picked before the loop so that both patrols are of one kind; the scale below depends on it.
    const ObjectKind kind = s.pick({RoundWall, Laser});
    for (const float hand : hands) {
        // The right patrol crosses at y + 0.5 and the left one at y - 0.5, in opposite directions.
        // Its path must begin at the object's own position, hence the shared variable.
        const Vec2 from{hand * 1.3f, y + hand * 0.5f};
        s.add({.kind = kind,
               .position = from,
               .scale = kind == Laser ? Vec2(0.5f, 1) : Vec2(0.8f),
               .pointPath = PointPath{{from, {-from.x, from.y}}, 0.3f}});
    }
    s.needExitBeyond(y + 0.8f);
    s.markTimed();
}

void carousel(Sketch& s, float y) {
    const int hub = s.add({Group, {0, y}});
    s.spin(hub, s.pick({-50.0f, 50.0f}));
    const int seats = s.pick({2, 4});
    for (int seat = 0; seat < seats; ++seat) {
        // Members are placed relative to the hub, so y is not added. The float factor comes first
        // to avoid integer division: four seats give 0, 90, 180 and 270 degrees.
        const int member = addScaled(s, RoundWall, direction(360.0f * seat / seats) * 0.75f, 0.5f);
        s.level.objects[hub].links.push_back(member);
    }
    // The links are pushed straight into the level's object, so the prepared copy has to be
    // renewed after the loop. Copied earlier, it would hold a group without its seats.
    s.prepared[hub] = s.level.objects[hub];
    s.markTimed();
}

// Things for the other hand

void addButton(Sketch& s, ObjectKind kind, Vec2 place, std::vector<int> links = {}) {
    // Puts the holder in the middle at the bottom, between the two button places. A motif that
    // wants it elsewhere has to place it after this call.
    s.placeHolder({0, -2.9f});
    s.add({.kind = kind, .position = place, .motion = Motion(), .links = std::move(links)});
}

void rudder(Sketch& s, float y) {
    const Vec2 pivot{s.pick({0.0f, 0.6f}), y};
    const float start = s.pick({0.0f, 90.0f}), end = start + s.pick({-45.0f, -30.0f, 30.0f, 45.0f});
    const int wall = s.add({TurnableWall, pivot, start, {0.9f, 1}, levelcode::unitToDigit(0.35f)});
    // The finger takes the wall 0.7 from its pivot and drags that point from the start angle to
    // the end angle. leaveAt must be given the same end, because it states where the wall stands
    // once the gesture is over.
    s.prepare(pivot + direction(start) * 0.7f, pivot + direction(end) * 0.7f, 0.2f);
    s.leaveAt(wall, pivot, end);
    s.need(wall);
}

void drawbridge(Sketch& s, float y) {
    addButton(s, DeactivationButton, rightButton);
    s.need(s.bar(DeactivationPiece, {0, y}, side - 0.1f));
    // The button is held while the ball flies and not before the shot, so nothing is recorded as
    // changed in advance.
    s.holdInFlight(rightButton);
    s.needExitBeyond(y + 0.5f);
}

void conjuredWall(Sketch& s, float y) {
    addButton(s, ActivationButton, rightButton);
    // Reuses the plank with a piece that depends on the button, so its position, length and tilt
    // vary in the same way.
    plank<ActivationPiece>(s, y);
    s.holdInFlight(rightButton);
}

/// A gate that `button` slides aside.
template <ObjectKind button>
void sluice(Sketch& s, float y) {
    constexpr float seconds = 0.8f;
    const float x = s.pick({0.0f, -0.6f});
    // The far place must clear the gap: from x = 0 the gate, 0.62 to either hand, comes to rest
    // between 0.63 and 1.87.
    const Vec2 aside{x + 1.25f, y - 0.15f};
    s.wallWithGap(y + 0.15f, x, 0.6f);
    const int gate = s.bar(Paddle, {x, aside.y}, 0.62f);
    Motion& path = s.shuttle(gate, aside, seconds);
    // A press button needs a path that stops and whose second keyframe waits for the button. The
    // path is changed before addButton adds another object, so the reference is not used after the
    // list has grown.
    if (button == PressButton) {
        path.mode = PathMode::Stop;
        path.keyframes[1].start = StartMode::OnButton;
    }
    addButton(s, button, rightButton, {gate});
    s.leaveAt(gate, aside, 0);
    // A press is a tap of 0.1 seconds, while the other button is held for 0.8 + 0.3 = 1.1 to cover
    // the whole slide. The wait makes up the rest, 1.3 or 0.3, so both take 1.4 seconds in all.
    const float hold = button == PressButton ? 0.1f : seconds + 0.3f;
    s.prepare(rightButton, rightButton, hold, seconds + 0.6f - hold);
}

void turnstile(Sketch& s, float y) {
    constexpr float degreesPerSecond = 60;
    s.wallWithGap(y, 0, 1.05f);
    const int wing = s.bar(Paddle, {0, y}, 0.95f);
    s.spin(wing, degreesPerSecond);
    addButton(s, ForwardButton, rightButton, {wing});
    addButton(s, ReverseButton, leftButton, {wing});
    // At 60 degrees per second a quarter turn takes 90 / 60 = 1.5 seconds. A straight wing at 90
    // degrees lies the same whichever way it was turned, so leaveAt can give the angle without a
    // sign.
    s.prepare(leftButton, leftButton, 90 / degreesPerSecond);
    s.leaveAt(wing, {0, y}, 90);
}

// Balls of the level that fetch a key or break a pane for the player's own. Each waits where it is drawn, and a
// gesture before the shot sets it off: one that swings from a hook, or a snowball, is thrown straight up; a loose ball
// falls upwards when gravity turns, or down when the piece that it lies on goes.

enum class Throw { Swing, Snowball, Rise, Drop };

/// The throw goes upwards, the drop downwards, from `from`.
void addThrower(Sketch& s, Throw how, Vec2 from) {
    switch (how) {
    case Throw::Swing: {
        // The caller gives the place of the ball, and the hook goes 0.6 above it. The gesture
        // starts on the ball, not on the hook, and pulls down to throw it up.
        const Vec2 hook = from + Vec2(0, 0.6f);
        s.add({.kind = SwingingBall, .position = hook, .detail = anyOrnament(s)});
        s.prepare(from, from - Vec2(0, 1), 0.2f, 0.8f);
        break;
    }
    case Throw::Snowball:
        s.add({Snowball, from});
        s.prepare(from, from - Vec2(0, 1), 0.2f, 0.8f);
        break;
    case Throw::Rise:
        // Unlike the two throws above, this one and the drop work through a button, so addButton
        // also moves the holder to the middle.
        addButton(s, GravityButton, rightButton);
        s.add({.kind = LooseBall, .position = from, .detail = anyOrnament(s)});
        s.prepare(rightButton, rightButton, 0.1f, 1.2f);
        break;
    case Throw::Drop:
        addButton(s, DeactivationButton, rightButton);
        s.bar(DeactivationPiece, from - Vec2(0, 0.4f), 0.52f);
        s.add({.kind = LooseBall, .position = from, .detail = anyOrnament(s)});
        // Held for 0.9 seconds, far longer than the tap for gravity, so that the piece under the
        // ball stays away while the ball falls past it.
        s.prepare(rightButton, rightButton, 0.9f, 0.5f);
        break;
    }
}

/// A room at the top of the field, from `left` to `right` and down to `floor`, that shuts a key in with the ball that
/// is to fetch it. The walls that the frame does not give are drawn.
void addCell(Sketch& s, float left, float right, float floor, Vec2 key, int hue) {
    for (const float x : {left, right}) {
        // A cell edge on the side of the field needs no wall, because the frame closes it. In
        // closet the right edge equals side and is skipped, while in tower both edges are drawn.
        if (std::abs(x) < side - 0.05f) s.bar(Wall, {x, floor - 0.1f}, Vec2(x, fieldHalfSize.y));
    }
    s.bar(Wall, {left, floor + 0.05f}, Vec2(right, floor + 0.05f));
    s.add({.kind = Key, .position = key, .detail = hue});
    // Records that the gesture has the key fetched before the shot. The caller must add the door
    // with the same hue.
    s.handiwork.doorsOpen = true;
}

/// The key's height in a cell whose floor is at `floor`.
float keyHeight(Throw how, float floor) {
    // The key lies where the ball is heading: near the floor for a drop, near the top for the
    // throws that go up.
    return how == Throw::Drop ? floor + 0.55f : fieldHalfSize.y - 0.55f;
}

/// Where a ball waits in a cell whose floor is at `floor`.
float throwerHeight(Throw how, float floor) {
    // The heights leave room for what addThrower adds: a swinging ball's hook ends up 1.65 above
    // the floor, and a dropping ball's piece lies 1.3 below the top of the field.
    switch (how) {
    case Throw::Swing:
        return floor + 1.05f;
    case Throw::Snowball:
        return floor + 1.2f;
    case Throw::Rise:
        return floor + 0.45f;
    case Throw::Drop:
        return fieldHalfSize.y - 0.9f;
    }
    return floor;
}

/// A cell in a top corner, and a door across the rest of the field.
template <Throw how>
void closet(Sketch& s, float /*y*/) {
    const float partitionX = s.pick({0.6f, 0.7f, 0.9f}), floor = s.pick({0.8f, 1.1f, 1.4f});
    // The middle of the cell, shared by the key and the ball so that a straight throw or fall
    // meets the key.
    const float x = (partitionX + side) / 2;
    const int hue = brightHue(s);
    addCell(s, partitionX, side, floor, {x, keyHeight(how, floor)}, hue);
    addThrower(s, how, {x, throwerHeight(how, floor)});
    // Lower than the floor, the door would leave a way round its end.
    addDoor(s, floor + s.pick({0.3f, 0.8f}), -side + 0.1f, partitionX - 0.1f, hue);
}

/// A cell in the middle, with a door on one hand of it and a wall or a laser on the other.
template <Throw how>
void tower(Sketch& s, float /*y*/) {
    constexpr float halfWidth = 0.55f;
    const float floor = s.pick({1.0f, 1.4f}), doorY = floor + s.pick({0.3f, 0.8f});
    const int hue = brightHue(s);
    addCell(s, -halfWidth, halfWidth, floor, {0, keyHeight(how, floor)}, hue);
    addThrower(s, how, {0, throwerHeight(how, floor)});
    // Closes the left hand at the same height as the door on the right, so there is no way round
    // the cell except through the door.
    s.bar(s.pick({Wall, Wall, Laser}), {-side, doorY}, Vec2(-halfWidth - 0.05f, doorY));
    addDoor(s, doorY, halfWidth + 0.1f, side - 0.1f, hue);
}

/// A loft right across the top, whose floor has a door in it: the ball inside fetches the key for the one below.
template <Throw how>
void hatch(Sketch& s, float /*y*/) {
    constexpr float floor = 2.1f, x = 1.3f;
    const float hatchX = s.pick({0.0f, -0.7f}), halfWidth = 0.65f;
    const int hue = brightHue(s);
    // The loft has no cell of its own, so the key and doorsOpen are set here and not by addCell.
    // The ball and the key share x = 1.3, which is over the fixed floor right of the door.
    s.add({.kind = Key, .position = {x, how == Throw::Drop ? floor + 0.45f : fieldHalfSize.y - 0.35f}, .detail = hue});
    s.handiwork.doorsOpen = true;
    const float from = how == Throw::Drop ? fieldHalfSize.y - 0.3f : floor + (how == Throw::Rise ? 0.35f : 0.55f);
    addThrower(s, how, {x, from});
    // The floor pieces end 0.05 short of the door on either hand: for a hatch at 0 the door spans
    // -0.65 to 0.65 and the walls stop at ±0.7.
    s.bar(Wall, {-side, floor}, Vec2(hatchX - halfWidth - 0.05f, floor));
    s.bar(Wall, {hatchX + halfWidth + 0.05f, floor}, Vec2(side, floor));
    addDoor(s, floor, hatchX - halfWidth, hatchX + halfWidth, hue);
}

/// A wall across with a pane of glass in it, and the ball below the pane that breaks it.
template <Throw how>
void skylight(Sketch& s, float /*y*/) {
    constexpr float halfWidth = 0.55f;
    const float y = s.pick({1.6f, 2.1f}), x = s.pick({1.25f, 1.25f, 0.0f});
    // Records the pane as gone once the gesture is over, by the bit of its index.
    s.handiwork.removed = drive::objectBit(s.bar(DisappearingWall, {x, y}, halfWidth));
    for (const float hand : hands) {
        const Vec2 edge{x + hand * (halfWidth + 0.05f), y};
        // Leaves out a stub too short to matter. A pane at x = 0 gets a wall on both hands, while
        // at 1.25 its right edge is at 1.85, close to the side.
        if (std::abs(edge.x) < side - 0.3f) s.bar(Wall, edge, Vec2(hand * side, y));
    }
    // A ball that rises needs something to lie on until gravity turns: this bar is 0.3 below it.
    // There is no such support for a drop, and a drop would move away from the pane, so the table
    // has no such entry.
    if (how == Throw::Rise) s.bar(Wall, {x, y - 1.4f}, 0.35f);
    addThrower(s, how, {x, y - (how == Throw::Rise ? 1.1f : how == Throw::Swing ? 1.15f : 0.95f)});
    s.needExitBeyond(y + 0.5f);
}

/// A roof of two panes, meeting in the middle; the ball below one of them breaks it.
template <Throw how>
void gable(Sketch& s, float /*y*/) {
    const float eaves = s.pick({1.3f, 1.7f}), rise = s.pick({0.6f, 0.9f}), x = 1.05f;
    const Vec2 ridge{0, eaves + rise};
    const int right = s.bar(DisappearingWall, ridge, {side, eaves});
    s.bar(DisappearingWall, {-side, eaves}, ridge);
    // Only the right pane counts as broken, so the ball has to wait at a positive x. The left one
    // stays in the way.
    s.handiwork.removed = drive::objectBit(right);
    // The height of the right pane above the ball: the ridge at x = 0, falling evenly to the eaves
    // at x = side. The ball's distance is measured from here, so it keeps pace with both picks.
    const float under = eaves + rise * (1 - x / side);
    if (how == Throw::Rise) s.bar(Wall, {x, under - 1.45f}, 0.35f);
    addThrower(s, how, {x, under - (how == Throw::Snowball ? 0.95f : 1.15f)});
    s.needExitBeyond(ridge.y + 0.5f);
}

void breakTheIce(Sketch& s, float y) {
    const Vec2 place{s.pick({1.3f, -1.3f}), y - 0.6f};
    s.handiwork.removed = drive::objectBit(s.bar(DisappearingWall, {0, y + 0.7f}, side - 0.1f));
    s.add({Snowball, place});
    // Waits 1.5 seconds after the pull, against 0.8 in addThrower, because the pane lies 1.3 above
    // the snowball.
    s.prepare(place, place - Vec2(0, 1), 0.2f, 1.5f);
    s.needExitBeyond(y + 1.2f);
}

// Frames

/// Takes the right half, from the bottom up.
void symmetricFrame(Sketch& s, std::vector<Vec2> half) {
    // The right half is kept in order and its mirror image is appended from the top down, so the
    // outline runs round once without crossing itself. A corner on the axis is not repeated: the
    // three corners of house become five, the four of octagon eight.
    std::vector<Vec2> corners = half;
    for (auto corner = half.rbegin(); corner != half.rend(); ++corner) {
        if (corner->x != 0) corners.emplace_back(-corner->x, corner->y);
    }
    s.outline(std::move(corners));
}

void octagon(Sketch& s, float /*y*/) {
    const float cut = s.pick({2.9f, 2.4f});
    s.placeHolder({0, -2.8f});
    symmetricFrame(s, {{1, -4}, {2.2f, -cut}, {2.2f, cut}, {1, 4}});
}

void house(Sketch& s, float /*y*/) {
    symmetricFrame(s, {{2.1f, -4}, {2.1f, s.pick({2.2f, 2.7f})}, {0, 4.1f}});
}

void coffin(Sketch& s, float /*y*/) {
    s.placeHolder({0, -2.9f});
    symmetricFrame(s, {{1.1f, -4}, {2.35f, s.pick({0.0f, 1.8f})}, {1.2f, 4}});
}

void hourglass(Sketch& s, float /*y*/) {
    symmetricFrame(s, {{2.3f, -4}, {s.pick({1.1f, 1.4f}), s.pick({0.0f, -0.8f})}, {2.3f, 4}});
}

void vase(Sketch& s, float /*y*/) {
    s.placeHolder({0, -2.9f});
    symmetricFrame(s, {{1.2f, -4}, {1.2f, -1.9f}, {2.3f, -0.6f}, {2.3f, 4}});
}

void crown(Sketch& s, float /*y*/) {
    // The last corner lies on the axis below the other two at the top, so it cuts a notch down
    // into the frame.
    symmetricFrame(s, {{2.1f, -4}, {2.1f, 4}, {0, s.pick({2.4f, 3.0f})}});
}

void slant(Sketch& s, float /*y*/) {
    s.placeHolder({-0.9f, -2.5f});
    // Both upright sides are 6.6 long but offset by 1.4, so floor and ceiling slope alike. Having
    // no mirror symmetry, the frame is outlined directly, in the same direction of travel as the
    // others.
    s.outline({{-2.1f, -4}, {2.1f, -2.6f}, {2.1f, 4}, {-2.1f, 2.6f}});
}

void firTree(Sketch& s, float /*y*/) {
    s.placeHolder({0, -2.9f});
    symmetricFrame(s, {{2.4f, -4}, {1.3f, -1.2f}, {2.3f, -1.2f}, {1.1f, 1.5f}, {1.9f, 1.5f}, {0, 4.1f}});
}

using enum Room;

// The room must suit the routine: those listed as Field, Attic or Frame ignore y, while the Island
// and Barrier ones build around it. The first flag is set for the motifs that use a gesture before
// or during the shot, the second for the two frames that rise to a point. Names must stay unique,
// since a lookup stops at the first match.
constexpr Motif motifs[] = {
    {"empty", Field, emptyRoom},
    {"plank", Island, plank<Wall>},
    {"ledge", Barrier, ledge<Wall>},
    {"chevron", Island, chevron<Wall>},
    {"doorway", Barrier, doorway},
    {"corridor", Field, corridor},
    {"funnel", Barrier, funnel},
    {"zigzag", Field, zigzag<Wall>},
    {"divider", Field, divider},
    {"cut-corners", Field, cutCorners},
    {"diamond", Island, diamond},
    {"bumper", Island, bumper},
    {"bumper-pair", Island, bumperPair},
    {"pinball", Field, pinball},
    {"peg-row", Island, pegRow},
    {"peg-board", Field, pegBoard},
    {"peg-ring", Field, pegRing},
    {"prism", Island, prism},
    {"teeth", Field, teeth},
    {"paddle", Island, plank<Paddle>},
    {"louvres", Island, louvres},
    {"cross", Island, crossing},
    {"lens", Island, lens},
    {"petals", Field, petals},
    {"glass-ceiling", Barrier, glassCeiling},
    {"bricks", Barrier, bricks},
    {"glass-chevron", Island, chevron<DisappearingWall>},
    {"trapdoor", Barrier, trapdoor},
    {"seesaw", Island, seesaw},
    {"airlock", Field, airlock},
    {"free-bounce", Island, plank<NeutralWall>},
    {"soft-chevron", Island, chevron<NeutralWall>},
    {"cushions", Field, cushions},
    {"bonus-blocks", Island, bonusBlocks},
    {"lever", Island, lever},
    {"laser-gate", Barrier, laserGate},
    {"laser-ledge", Barrier, ledge<Laser>},
    {"laser-star", Island, laserStar},
    {"laser-zigzag", Field, zigzag<Laser>},
    {"lock-and-key", Barrier, lockAndKey},
    {"wormhole", Barrier, wormhole},
    {"side-portals", Barrier, sidePortals},
    {"leap", Barrier, leap},
    {"looking-glass", Island, lookingGlass},
    {"needle", Barrier, eyeOfTheNeedle},
    {"waystation", Island, waystation},
    {"relay", Field, relay},
    {"shuttle", Barrier, shuttleWall},
    {"timed-gate", Barrier, timedGate},
    {"pistons", Island, pistons},
    {"pinwheel", Island, pinwheel},
    {"gears", Barrier, gears},
    {"searchlight", Island, searchlight},
    {"patrol", Barrier, patrol},
    {"carousel", Island, carousel},
    {"rudder", Island, rudder, true},
    {"drawbridge", Barrier, drawbridge, true},
    {"conjured-wall", Barrier, conjuredWall, true},
    {"sluice", Barrier, sluice<PressButton>, true},
    {"winch", Barrier, sluice<ForwardButton>, true},
    {"turnstile", Barrier, turnstile, true},
    {"swing", Attic, closet<Throw::Swing>, true},
    {"snowball", Attic, closet<Throw::Snowball>, true},
    {"ice", Barrier, breakTheIce, true},
    {"drop", Attic, closet<Throw::Drop>, true},
    {"gravity", Attic, closet<Throw::Rise>, true},
    {"swing-tower", Attic, tower<Throw::Swing>, true},
    {"snowball-tower", Attic, tower<Throw::Snowball>, true},
    {"drop-tower", Attic, tower<Throw::Drop>, true},
    {"gravity-tower", Attic, tower<Throw::Rise>, true},
    {"swing-hatch", Attic, hatch<Throw::Swing>, true},
    {"snowball-hatch", Attic, hatch<Throw::Snowball>, true},
    {"drop-hatch", Attic, hatch<Throw::Drop>, true},
    {"gravity-hatch", Attic, hatch<Throw::Rise>, true},
    {"swing-skylight", Attic, skylight<Throw::Swing>, true},
    {"snowball-skylight", Attic, skylight<Throw::Snowball>, true},
    {"gravity-skylight", Attic, skylight<Throw::Rise>, true},
    {"swing-gable", Attic, gable<Throw::Swing>, true},
    {"snowball-gable", Attic, gable<Throw::Snowball>, true},
    {"gravity-gable", Attic, gable<Throw::Rise>, true},
    {"octagon", Frame, octagon},
    {"house", Frame, house, false, true},
    {"coffin", Frame, coffin},
    {"hourglass", Frame, hourglass},
    {"vase", Frame, vase},
    {"crown", Frame, crown},
    {"slant", Frame, slant},
    {"fir-tree", Frame, firTree, false, true},
};

} // namespace

// Compares whole names exactly, one entry after another. The reference points into the constant
// table, so it stays valid as long as the program runs.
const Motif& motifNamed(std::string_view name) {
    const Motif* found = std::ranges::find(motifs, name, &Motif::name);
    // Must come before the dereference, as find returns the end of the table for an unknown name.
    // An empty name ends up here too.
    if (found == std::end(motifs)) throw std::runtime_error("there is no motif " + std::string(name));
    return *found;
}

} // namespace pinvale::levels
