#pragma once

#include "platform/Platform.h"

namespace pinvale {

class LouncherScript;
class TutorialMovement;

/// Sits on the tutorial's ball and leads through the lesson: three pages, the player's own shot, the end panel.
class TutorialColider : public Component {
public:
    /// The entries of `texts`, after the pages.
    enum Message { LastPage = 2, YourTurn, PullTheBall, BarrierIsClosed, WellDone, LetGo };

    Ref<TutorialMovement> TM;
    Ref<LouncherScript> LC;
    Refs<Object> texts;
    Ref<Object> Button; ///< To the next page.
    Ref<Object> BackButton;
    Ref<Object> Tutorial; ///< The whole room.
    Ref<Object> TutorialPanel;
    Ref<Object> EndPanel;

    float speed = 0; ///< Of the player's shot: force for each unit pulled.

    /// Leaves the start screen for the first page.
    void open();
    void OkButton();
    void OkButtonBack();
    /// Back to the first page; the demonstration is the caller's to restart.
    void RestartPanels();
    /// Leads through the loading screen to the start screen.
    void EndTutorial();

    void AdSpeed(float Xspeed, float Yspeed);

    void onFrame() override;
    void onContactBegin(Ref<Collider> other) override;
    void onTriggerBegin(Ref<Collider> other) override;

private:
    void turnToPage(int page);
    void handOverToPlayer();
    void replaceWithPrompt(Message message);
    void PrepareEndTutorial();

    int index = 0; ///< The page.
    bool PlayerMode = false;
    bool IsOut = false;
    float TextTimer = 0;    ///< Seconds left for YourTurn,
    float RedTextTimer = 0; ///< and for BarrierIsClosed.
};

} // namespace pinvale
