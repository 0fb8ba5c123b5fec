/*
 * Builds the playable lesson: a walled room in the world where a finger demonstrates a shot, and
 * the pages, notes and dialog that explain it. The room comes first and ties the demonstration,
 * the launcher and the lesson together; the panels are then written into those same objects, so
 * they cannot be built earlier. Afterwards control arrives through the taps bound here and through
 * the cues in the finger's clip, which set flags on TutorialMovement. The tap handlers keep the
 * lesson by reference, so the ball object that carries it has to outlive the screens.
 */
#include "content/kit/Ui.h"
#include "content/modes/ModesContent.h"
#include "content/play/PlayContent.h"
#include "content/shell/StartScreen.h"
#include "levelformat/FrameGeometry.h"
#include "play/tutorial/LouncherScript.h"
#include "play/tutorial/TutorialColider.h"
#include "play/tutorial/TutorialMovement.h"

namespace pinvale::content {
namespace {

// The room, around its own centre
constexpr Vec2 roomPlace{0, -0.7f};
// Measured to the centre lines of the walls, so the inner faces lie wallHalfThickness nearer the
// middle.
constexpr Vec2 roomHalfSize{1.7f, 2.2f};
constexpr float exitHalfWidth = 1;
// In the room's own coordinates, as the holder, the sling and the finger's clip all use it as
// children of the room.
constexpr Vec2 ballStart{0, -0.8f};
constexpr float ballRadius = 0.2f;

/// Sends the ball off the floor and the left wall, and through the middle of the exit.
constexpr Vec2 demonstratedPull{0.42f, 0.78f};

// The two points are the ends of the wall's centre line, in either order, and must share an x or a
// y, since a slanted pair would give a box that fills the area between them. The full thickness is
// added on both axes, so walls that meet at a corner overlap there: the floor, 3.4 between its
// ends, becomes 3.4 + 2 * wallHalfThickness long.
void addWall(Ref<Object> room, Vec2 from, Vec2 to) {
    const Vec2 size = glm::abs(to - from) + 2 * wallHalfThickness;
    const auto wall = room->addChild("Wall", Vec3((from + to) / 2.0f, 0));
    wall->add<Sprite>(Picture(), size, theme::ink)->cornerRadius = wallHalfThickness / 2;
    wall->add<BoxCollider>(size);
}

void addFrame(Ref<Object> room, TutorialMovement& demo) {
    const auto [x, y] = std::pair(roomHalfSize.x, roomHalfSize.y);
    addWall(room, {-x, -y}, {x, -y});
    for (const float side : {-1.0f, 1.0f}) {
        addWall(room, {side * x, -y}, {side * x, y});
        // addWall lengthens this piece by wallHalfThickness, so its inner end lands exactly on
        // exitHalfWidth and the gap is 2 wide.
        addWall(room, {side * x, y}, {side * (exitHalfWidth + wallHalfThickness), y});
    }
    // Depths in the room run from this field at 10 through the counter at 5 and the walls at 0 to
    // the sling at -1 and the finger at -2. A new part needs a depth that fits this order.
    room->addChild("field", {0, 0, 10})
        ->add<Sprite>(Picture(), 2.0f * roomHalfSize, theme::nightBottom.withAlpha(0.45f));

    // Exactly as wide as the gap between the two upper walls, and as thick as they are.
    const Vec2 barrier = 2.0f * Vec2(exitHalfWidth, wallHalfThickness);
    demo.RedWall = room->addChild("RedWall", {0, y, -0.01f});
    demo.RedWall->add<BoxCollider>(barrier);
    // The sprites sit on a child, so the beam can be hidden or changed apart from the collider on
    // RedWall.
    demo.Laser = demo.RedWall->addChild("laser");
    demo.Laser->add<Sprite>(Picture(), barrier * Vec2(1, 1.7f), theme::coral.withAlpha(0.25f));
    demo.Laser->add<Sprite>(Picture(), barrier, theme::coral);
    // Detects the ball once it is out: the centre lies 3 * 0.2 = 0.6 beyond the exit line. The
    // width of 40 lets a ball that leaves at a slant still cross it, and being a trigger it does
    // not bounce the ball back.
    room->addChild("GreenWall", {0, y + 3 * ballRadius, 0})->add<BoxCollider>(Vec2(40, barrier.y))->setTrigger(true);
}

void addCounter(Ref<Object> room, TutorialMovement& demo) {
    // Must equal the bounces of the demonstrated shot, which meets the floor and the left wall. It
    // is set before the loop, which loads count-0, count-1 and count-2, so that a picture's index
    // is the number it shows.
    demo.RequestedBounces = 2;
    for (int count = 0; count <= demo.RequestedBounces; ++count) {
        demo.NumberImg.push_back(Picture::art(fmt::format("tutorial/count-{}", count)));
    }
    demo.CounterSprite =
        room->addChild("counter", {0, 1.1f, 5})->add<Sprite>(Picture(), Vec2(1.5f), theme::ink.withAlpha(0.2f));
}

void addSling(Ref<Object> room, TutorialMovement& demo) {
    constexpr int aimingDots = 5;
    room->addChild("ballHolder", Vec3(ballStart, 0.1f))->add<Sprite>(Picture::art("level/ball-holder"), Vec2(2.4f));
    // The dots grow from 0.06 for dot 0 to 0.06 + 4 * 0.018 = 0.132 for dot 4, so the order of
    // Balls is also the order of size.
    for (int dot = 0; dot < aimingDots; ++dot) {
        demo.Balls.push_back(room->addChild("dot"));
        demo.Balls.back()->add<Sprite>(Picture::disc(), Vec2(0.06f + 0.018f * static_cast<float>(dot)),
                                       theme::ink.withAlpha(0.8f));
    }

    const auto sling = room->addChild("tutorialLauncher", Vec3(ballStart, -1));
    // Three times the ball's radius, 0.6 against 0.2, so a press close to the ball is enough.
    demo.Louncher = sling->add<CircleCollider>(0.6f);
    demo.LC = sling->add<LouncherScript>();
    demo.LC->TM = &demo;

    // Both the launcher and the demonstration hold this one ball. It is a child of the sling, so
    // its local origin is its resting place.
    demo.Ball = demo.LC->Ball = sling->addChild("tutorialBall");
    demo.Ball->add<Sprite>(Picture::glow(), Vec2(5 * ballRadius), theme::sky.withAlpha(0.4f));
    demo.Ball->add<Sprite>(Picture::art("level/resting-ball"), Vec2(2 * ballRadius));
    // Without gravity or friction and with full restitution, the ball flies straight and keeps its
    // speed at a wall, which the path of the demonstrated shot relies on. The bullet setting is
    // there so that a fast ball does not pass through a thin wall between two steps.
    demo.Ball->add<Body>(BodySettings{.gravityScale = 0, .fixedRotation = true, .bullet = true});
    const auto collider = demo.Ball->add<CircleCollider>(ballRadius);
    collider->friction = 0;
    collider->restitution = 1;

    demo.trail_ = demo.Ball->addChild("trail", {0, 0, 0.5f})->add<Trail>();
    demo.trail_->duration = 0.6f;
    demo.trail_->startColor = theme::sky.withAlpha(0.55f);
    demo.trail_->endColor = theme::sky.withAlpha(0);
}

/// The finger comes down on the ball, pulls it, waits, lets go, and returns unseen while the ball flies.
AnimationClip pullAndRelease() {
    constexpr float grab = 0.6f;
    constexpr float pulled = 1.5f;
    constexpr float release = 1.9f;
    constexpr float gone = 2.3f;
    constexpr float end = 4;
    // Gives the keys for one axis. For x it stays at 0 until 0.6, reaches 0.42 at 1.5 and holds it
    // until 2.3. The way back takes 0.1 and begins only at `gone`, when the hand's alpha has
    // reached 0, so the return cannot be seen.
    const auto travel = [](float from, float by) {
        return std::vector<Keyframe>{
            {0, from}, {grab, from}, {pulled, from + by}, {gone, from + by}, {gone + 0.1f, from}};
    };
    // The "hand" tracks need the child of that name from addFinger. The cue at 1.9 ends the
    // animating state just as the hand starts to fade, and the one at 4 asks for a restart. Both
    // find TutorialMovement by searching upwards, so the finger has to stay below the room.
    return {.name = "pull",
            .duration = end,
            .tracks = {{"", animate::x, travel(ballStart.x, demonstratedPull.x)},
                       {"", animate::y, travel(ballStart.y, demonstratedPull.y)},
                       {"hand", animate::alpha, {{0, 0}, {0.3f, 1}, {release, 1}, {gone, 0}}},
                       {"hand", animate::scale, {{0, 1.3f}, {grab, 1}, {release, 1}, {gone, 1.3f}}}},
            .cues = {{release, [](Object& finger) { finger.getAbove<TutorialMovement>()->IsAnimating = false; }},
                     {end, [](Object& finger) { finger.getAbove<TutorialMovement>()->RestartBool = true; }}}};
}

void addFinger(Ref<Object> room, TutorialMovement& demo) {
    demo.Finger = room->addChild("finger", Vec3(ballStart, -2));
    // Half of the 1.1 high picture is 0.55, so this offset puts its top edge at the point that the
    // clip moves.
    demo.Finger->addChild("hand")->add<Sprite>(Picture::art("tutorial/hand"), Vec2(1.1f))->offset = {0.14f, -0.55f};
    demo.Finger->add<Animator>(std::vector{pullAndRelease()});
}

// The lesson is added last, as it sits on demo.Ball and refers to demo.LC, both of which addSling
// sets. The returned reference belongs to the ball object, and the caller does not own it.
TutorialColider& buildRoom(Ref<Object> world) {
    const auto room = world->addChild("Tutorial", Vec3(roomPlace, 0));
    // Hidden before it is filled, so building the tutorial leaves nothing in view.
    room->hide();
    TutorialMovement& demo = *room->add<TutorialMovement>();
    demo.Speed = 240;
    addFrame(room, demo);
    addCounter(room, demo);
    addSling(room, demo);
    addFinger(room, demo);

    TutorialColider& lesson = *demo.Ball->add<TutorialColider>();
    lesson.Tutorial = room;
    lesson.TM = &demo;
    lesson.LC = demo.LC;
    lesson.speed = 320;
    demo.LC->MovScript = &lesson;
    return lesson;
}

/// Opaque, as the demonstrated ball leaves the room through it.
Ref<Object> addPage(const Ui& panel, Ui::Words heading, Ui::Words words) {
    const Ui card = panel.at(theme::centerX, 756)
                        .width(theme::contentWidth)
                        .spacing(theme::smallGap)
                        .tint(theme::panel)
                        .card("page");
    card.tint(theme::gold).heading(heading);
    card.text(words);
    return card.root();
}

// Unlike a page, a note is returned hidden, and whoever uses it has to show it.
Ref<Object> addNote(const Ui& place, Ui::Icon icon, Color color, Ui::Words words) {
    const Ui note = place.tint(theme::raised).pill("note");
    // The colour and the width of 24 apply to the icon alone, as the text below starts again from
    // `note`.
    note.tint(color).width(24).icon(icon);
    note.text(words);
    note.root()->hide();
    return note.root();
}

void addPageButtons(const Ui& panel, TutorialColider& lesson) {
    const Ui buttons = panel.at(theme::centerX, 88).width(theme::dialogWidth).row("pageButtons");
    lesson.BackButton = onTap(buttons.secondary("previous", "Back"), [&lesson] { lesson.OkButtonBack(); })->object();
    lesson.Button = onTap(buttons.primary("next", "Next"), [&lesson] { lesson.OkButton(); })->object();
}

/// Returns its title.
Ref<Object> buildEndPanel(const Ui& layer, TutorialColider& lesson) {
    const Dialog card = layer.dialog("tutorialEnd", "Well done!");
    // The lesson gets two handles: the whole card here, and the title that is returned to stand in
    // its list of texts.
    lesson.EndPanel = card.root();
    card.emblem("check");
    card.text("That is all there is to it. The levels add the obstacles.");
    onTap(card.primary("finishTutorial", "Let's play"), [&lesson] { lesson.EndTutorial(); });
    onTap(card.link("watchAgain", "Show me again"), [&lesson] {
        lesson.RestartPanels();
        lesson.TM->Restart();
    });
    return card.titleText->object();
}

void buildPanels(Stage& stage, TutorialColider& lesson) {
    const Screen screen = Ui(stage.layer(Layer::Hud)).screen("TutorialPanel", "How to play", "home");
    const Ui& panel = screen.canvas;
    lesson.TutorialPanel = screen.root();
    screen.night->setActive(false);
    onTap(screen.back, [&lesson] { lesson.EndTutorial(); });
    addPageButtons(panel, lesson);

    // What has happened is told above the room, and what to do below it.
    const Ui above = panel.at(theme::centerX, 826).spacing(theme::smallGap).column("messages");
    const Ui below = panel.at(theme::centerX, 110).column("prompts");
    const auto tooMany = addNote(above, "alert-circle", theme::coral, "One bounce too many");
    const auto closed = addNote(above, "alert-circle", theme::coral, "The exit opens at 0 bounces");
    const auto pull = addNote(below, "cursor-pointer", theme::sky, "Press on the ball and pull it back");
    const auto letGo = addNote(below, "check", theme::mint, "Aim, and let go");
    lesson.LC->ToSlowText = addNote(above, "alert-circle", theme::gold, "Too slow, try again");
    // The notes are told apart by position, so the order must stay. `pull` stands at 1 and at 4,
    // and `pull`, `letGo` and `closed` are in lesson.texts too, so hiding one through either list
    // hides it in both.
    lesson.TM->Insturction = {
        tooMany, pull, letGo, addNote(below, "arrow-expand", theme::gold, "Pull a little further"), pull, closed};
    // Positions 0 to 2 are the pages, 3 is "Your turn!", 4 to 5 are shared notes, 6 is the title
    // of the end card and 7 is the note to let go. The braces are evaluated in the written order,
    // which also fixes the order in which the pages and the new note are added to their parents.
    lesson.texts = {
        addPage(panel, "Pull and let go", "Pull the ball back like a sling. It flies the opposite way."),
        addPage(panel, "Count the bounces", "The number is how often the ball must bounce: no more, no less."),
        addPage(panel, "Leave by the exit", "At 0 the red barrier opens. Get out without another bounce."),
        addNote(above, "star", theme::gold, "Your turn!"),
        pull,
        closed,
        buildEndPanel(Ui(stage.layer(Layer::Dialog)), lesson),
        letGo};
}

} // namespace

void buildTutorial(Stage& stage) {
    TutorialColider& lesson = buildRoom(stage.world());
    buildPanels(stage, lesson);
    onTap(startButton("tutorial"), [&lesson] { lesson.open(); });
}

} // namespace pinvale::content
