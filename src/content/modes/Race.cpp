/*
 * Creates what a race shows: the record holder's chaser, the finish line and the countdown. The
 * first two belong to the level's space and start hidden, while the countdown goes on the HUD
 * layer. buildRace() stores all three in Movement2 and needs its Level2Sc, with the chaser's
 * parent, to be set beforehand.
 */
#include "content/kit/Theme.h"
#include "content/modes/ModesContent.h"
#include "content/shell/ShellTemplates.h"
#include "play/Mode2LevelMenager.h"
#include "play/Movement2.h"

namespace pinvale::content {
namespace {

/// The record holder's crown and name, faint and behind the level's objects.
Ref<Object> addChaser(Ref<Object> parent) {
    // Depth 4 lies between the level's objects and the field's backdrop at depth 10.
    constexpr Vec3 start{0, 2.6f, 4};
    const auto chaser = parent->addChild("chaser", start);
    chaser->hide();
    chaser->add<Group>()->alpha = 0.5f;
    addCrown(chaser, Vec2(0), 0.9f);
    chaser->addChild("recordHolder", {0, -0.62f, 0})->add<Text>("", 0.26f, theme::gold, Vec2(3, 0));
    return chaser;
}

/// A chequered band along its x axis, as long as the field is high.
Ref<Object> addFinishLine(Ref<Object> parent) {
    constexpr int columns = 27;
    constexpr int rows = 3;
    constexpr float square = 0.3f;
    constexpr std::uint32_t filled = 0xFFFFFFFF;
    std::vector<std::uint32_t> squares;
    squares.reserve(std::size_t{columns} * rows);
    // The colour follows from row plus column: i = 28 is row 1, column 1, sum 2, so filled, while
    // i = 27 is row 1, column 0, sum 1, so clear.
    for (int i = 0; i < columns * rows; ++i) squares.push_back((i / columns + i % columns) % 2 == 0 ? filled : 0);

    const auto line = parent->addChild("finishLine");
    line->hide();
    // 27 by 3 squares of 0.3 make a band of 8.1 by 0.9.
    const Vec2 size = Vec2(columns, rows) * square;
    // The dark sprite shows through the clear squares of the one added after it, which supplies
    // the light squares.
    line->add<Sprite>(Picture(), size, theme::nightBottom);
    line->add<Sprite>(Picture::pixels(columns, rows, std::move(squares)), size, theme::ink);
    return line;
}

} // namespace

void buildRace(Stage& stage, Movement2& play) {
    const Ref<Object> chaserParent = play.Level2Sc->chaserParentTransform;
    play.halloween = true;
    play.raceCameraY = 0.1f;
    play.chaserTransform = addChaser(chaserParent);
    // The line becomes a sibling of the chaser's parent, so moving that parent does not carry the
    // line along.
    play.finishLineTransform = addFinishLine(chaserParent->parent());
    play.goAnimation = addCountdown(stage.layer(Layer::Hud), {theme::centerX, 540});
}

} // namespace pinvale::content
