/*
 * Builds the playing field of the classic area and connects the scripts that run it. The room's
 * walls are stored in a LevelMenager on the world, the launcher is made inside a clipped area, and
 * the MovementScript is added to the launcher's ball. The two scripts then receive their
 * references to each other, to the launcher and to the counter. The panel builders write through
 * the returned script and its LevelScript, so this has to run before them.
 */
#include "content/classic/ClassicContent.h"
#include "content/kit/Theme.h"
#include "content/levels/LevelRoot.h"
#include "content/play/Launcher.h"
#include "content/play/PlayContent.h"
#include "play/BallLouncher.h"
#include "play/LevelMenager.h"
#include "play/MovementScript.h"

namespace pinvale::content {
namespace {

constexpr Vec2 pullBox{1.7f, 3.7f};
constexpr float counterDepth = 5;
constexpr float fieldDepth = 10;

// Leaves the wall at the room's origin with a 2 by 2 sprite; nothing in this builder places or
// stretches it.
Ref<Object> addWall(Ref<Object> room, const char* name, Color color) {
    const auto wall = room->addChild(name);
    wall->add<Sprite>(Picture(), Vec2(2), color);
    wall->add<BoxCollider>();
    return wall;
}

void addWalls(Ref<Object> room, LevelMenager& rooms) {
    room->addChild("field", {0, 0, fieldDepth})
        ->add<Sprite>(Picture(), 2.0f * ClassicRoom::halfSize, theme::nightBottom.withAlpha(0.45f));
    // The loop variable is a reference into Walls, so the assignment fills the manager's own
    // slots. A copy would leave them empty.
    for (Ref<Object>& wall : rooms.Walls) {
        wall = addWall(room, "Wall", theme::ink);
        wall->get<Sprite>()->cornerRadius = 0.5f;
    }
    rooms.RedWall = addWall(room, "RedWall", theme::coral);
    // This wall has no sprite, and its collider is a trigger: it reports contact without stopping
    // the ball.
    rooms.greenWall = room->addChild("GreenWall");
    rooms.greenWall->setLocalAngle(90);
    rooms.greenWall->add<BoxCollider>()->setTrigger(true);
}

} // namespace

Ref<MovementScript> buildClassicRoom(Ref<Object> world) {
    const auto room = world->addChild("room");
    LevelMenager& rooms = *world->add<LevelMenager>();
    addWalls(room, rooms);

    // The walls stop a pull before the holder's ring does, so the ring is cut where they stand.
    const auto insideWalls = world->addChild("insideWalls");
    insideWalls->add<Clip>(2.0f * (ClassicRoom::halfSize - rooms.WallsWidth));
    BallLouncher& launcher = *makeLauncher(insideWalls, pullBox);
    launcher.Finger->setParent(world); // The pointer may be anywhere.
    launcher.object()->addChild("holder", {0, 0, 1})->add<Sprite>(Picture::art("level/ball-holder"));
    MovementScript& classic = *launcher.Ball->add<MovementScript>();
    // Both scripts must hold the same launcher, hence the chained assignment.
    classic.LauncherScript = rooms.louncher = &launcher;
    classic.LevelScript = &rooms;
    classic.wallsObject = room;
    classic.ghost = addFailMark(room);

    classic.counterText = makeBounceCounter(room, "Counter");
    classic.counterText->object()->setZ(counterDepth);
    classic.counterShine = addShine(classic.counterText->object());
    classic.shineSpeedVector = {4, 0, 0};
    return &classic;
}

} // namespace pinvale::content
