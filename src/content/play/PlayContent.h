#pragma once

#include "content/Stage.h"

namespace pinvale {
class BallLouncher;
class Mode2LevelMenager;
class Movement2;
class PageMenager;
} // namespace pinvale

// The pieces of the play area.
namespace pinvale::content {

/// Makes `button` click and then run `action`, and returns it.
Ref<Button> onTap(Ref<Button> button, Action action);

/// What shows behind every level.
void addNightSky(Ref<Object> world);

/// The ball, the sling and their controller, the bounce counters and the fail mark, all under `world`.
Ref<Movement2> buildPlayField(Ref<Object> world, Mode2LevelMenager& sequence);

/// A soft, slanted band that crosses the field behind a counter. Its units are hundredths of the world's.
Ref<Object> addShine(Ref<Object> counter);
Ref<Object> addFailMark(Ref<Object> world);

/// The Halloween spiders and the Christmas presents.
void buildSeasonalDecorations(Ref<Object> world, Mode2LevelMenager& sequence);

void loadLevelLists(Mode2LevelMenager& sequence);

void buildPlayScreen(Stage& stage, Movement2& play);
void buildHints(Stage& stage, Movement2& play);
/// Needs the managers of the rooms and of the level of the day.
void buildSingleLevelPanels(Stage& stage, Movement2& play);
void buildLevelPages(Stage& stage, PageMenager& pages, Movement2& play);
void buildListMenus(Stage& stage, Movement2& play);

} // namespace pinvale::content
