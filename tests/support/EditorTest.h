#pragma once

#include "editor/CreativeLevelUIObject.h"
#include "editor/placableObject.h"
#include "levelcode/levelCreator.h"
#include "levelformat/LevelCode.h"
#include "support/GameTest.h"

namespace pinvale::test {

/// A little more than one of the screen's, in the level's units.
inline constexpr float pixel = 0.02f;

inline void expectNear(Vec2 actual, Vec2 expected, float tolerance = pixel) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

/// The game, driven through the editor's own controls. Points are in the edited level's coordinates.
class EditorTest : public GameTest {
protected:
    static constexpr Vec2 outsideField{2.8f, 2.5f};

    static levelCreator& editor() { return *levelCreator::instance; }
    static CreativeLevelUIObject& row() { return *editor().currentUIObjectCreative; }
    /// What the open level's row holds.
    static LevelDescription saved() { return *levelcode::parse(row().codeText); }
    static Vec2 at(Vec2 point) { return onScreen(editor().creativeLevel->transform().point(point)); }

    void openMyLevels() {
        boot();
        tapWhenShown("editor");
        tapWhenShown("createLevels");
    }

    void newLevel() {
        openMyLevels();
        tapWhenShown("newLevel");
    }

    /// From the list of the player's levels.
    void pasteEditCode(const std::string& text) {
        tapWhenShown("openExistingLevelPanelBtn");
        setClipboardText(text);
        tapWhenShown("existingLevelPanel/paste");
        tap("editExistingLevelBtn");
    }

    void open(const LevelDescription& level) {
        openMyLevels();
        pasteEditCode(levelcode::editForm(*levelcode::encode(level)));
    }

    void leave() {
        deselect();
        tap("back");
    }

    void reopen() {
        leave();
        tapWhenShown("editLevel");
    }

    void deselect() {
        if (canTap("deselect")) tap("deselect");
    }

    /// Picks the catalog's entry that begins with `kind`.
    void add(ObjectKind kind) {
        const std::string entry = fmt::format("add{}", nameOf(kind));
        deselect();
        tap("catalogButton");
        wait(0.4f);
        if (!canTap(entry)) tap(canTap("nextPage") ? "nextPage" : "previousPage");
        tap(entry);
    }

    void undo() { tap(canTap("undoButton") ? "undoButton" : "undoButton2"); }
    void dragInLevel(Vec2 from, Vec2 to) { drag(at(from), at(to), 0.1f); }

    /// Turns the selected object by its dial.
    void turn(float degrees) {
        const Vec2 center = editor().rotatorObject->position();
        const Vec2 knob = Vec2(editor().rotatorObject->find("dialKnob")->position()) - center;
        const int steps = static_cast<int>(std::abs(degrees) / 30) + 1;
        press(onScreen(center + knob));
        for (int i = 1; i <= steps; ++i) moveTo(onScreen(center + rotated(knob, degrees * float(i) / float(steps))));
        release();
    }

    /// Scales the selected object by one of its handles.
    void stretch(Ref<Object> handle, float factor) {
        const Vec2 center = editor().scalerObject->position();
        const Vec2 knob = handle->position();
        drag(onScreen(knob), onScreen(center + (knob - center) * factor), 0.1f);
    }

    /// Pulls the ball of the level in play straight down and lets go.
    void shootUp(Vec2 ball) {
        wait(0.2f);
        drag(onScreen(ball), onScreen(ball - Vec2(0, 0.7f)));
    }

    /// `shootUp` from `ballPlace` solves it. `variant` moves its one wall, which is out of the way.
    static LevelDescription easyLevel(int variant = 0) {
        return {.ballHolder = {ballPlace}, .objects = {{ObjectKind::Peg, {-1.4f, 0.3f * float(variant)}}}};
    }
    static constexpr Vec2 ballPlace{0, -2};

    void solveOnTest() {
        deselect();
        tap("testPlay");
        shootUp(ballPlace);
        until("Level solved");
    }
};

} // namespace pinvale::test
