#pragma once

#include "content/Stage.h"
#include "content/kit/Ui.h"
#include "content/shell/ShellTemplates.h"

namespace pinvale {
class GameModeChanger;
class GameStarter;
class SoundMaker;
class UIManager;
} // namespace pinvale

namespace pinvale::content {

void buildSoundSources(SoundMaker& sounds);
void buildLoadingScreen(Stage& stage, GameStarter& starter);
void buildStartScreen(const Ui& ui, UIManager& shell);
void buildTrophyView(const Ui& ui, GameModeChanger& modes);

/// The volume panel with its switches, and the panels that it leads to.
void buildSettings(Stage& stage, SoundMaker& sounds);
/// The terms, the two message panels, the crown and the rating prompt.
void buildSharedPanels(Stage& stage, UIManager& shell);
void buildAdPanel(Stage& stage);

/// The hidden snow that falls behind the Christmas levels.
Ref<Object> addSnowfall(Ref<Object> world);

/// The pop-ups that scale in, and the list of challenges that opens three of them.
void buildPopUps(const Ui& ui, GameModeChanger& modes);
void wirePopUps(GameModeChanger& modes);

} // namespace pinvale::content
