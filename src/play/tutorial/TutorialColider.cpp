/*
 * Leads from the explaining pages to the player's own shot and on to the end panel. OkButton turns
 * pages until the last, then handOverToPlayer sets PlayerMode, without which the red and green
 * walls have no effect here. Contacts of the ball arrive here and are passed to TM as bounces,
 * except those with the red wall. Reaching the green wall only sets IsOut, and the next onFrame
 * closes the lesson.
 */
#include "play/tutorial/TutorialColider.h"

#include "platform/storage/Preferences.h"
#include "play/tutorial/LouncherScript.h"
#include "play/tutorial/TutorialMovement.h"
#include "shell/Countdown.h"
#include "shell/GameStarter.h"
#include "shell/ObjectLists.h"
#include "shell/SoundMaker.h"

namespace pinvale {
namespace {

constexpr float yourTurnSeconds = 1.5f;
constexpr float barrierNoteSeconds = 3;

// Camera sizes. The room shares the screen with the pages, and then has it to itself.
constexpr float readingSize = 5;
constexpr float playingSize = 3.8f;

void frameView(float y, float size) {
    mainCamera().position.y = y;
    mainCamera().size = size;
}

} // namespace

void TutorialColider::open() {
    // The room stands where the levels do. The loading screen at the end brings those back.
    const GameStarter& starter = *GameStarter::instance;
    setAllActive({starter.StartPanel, starter.coinObject, starter.GameMode}, false);
    Tutorial->show();
    RestartPanels();
    TM->Restart();
}

void TutorialColider::RestartPanels() {
    EndPanel->hide();
    setAllActive({TutorialPanel, Button}, true);
    setAllActive(texts, false);
    setAllActive(TM->Insturction, false);
    // All texts are hidden by now, so only the first page shows, whatever page was open before.
    turnToPage(0);
    PlayerMode = IsOut = false;
    TextTimer = RedTextTimer = 0;
    frameView(0, readingSize);
}

void TutorialColider::OkButton() {
    // With LastPage at 2, pages 0 and 1 turn onward, and page 2 gives the ball to the player.
    index < LastPage ? turnToPage(index + 1) : handOverToPlayer();
}

void TutorialColider::OkButtonBack() {
    if (index > 0) turnToPage(index - 1);
}

void TutorialColider::turnToPage(int page) {
    // The exchange stores the new page and yields the old one: from 1 to 2 it hides texts[1], and
    // the next line shows texts[2].
    texts[std::exchange(index, page)]->hide();
    texts[index]->show();
    BackButton->setActive(index > 0);
}

void TutorialColider::handOverToPlayer() {
    setAllActive({texts[LastPage], Button, BackButton}, false);
    texts[YourTurn]->show();
    TextTimer = yourTurnSeconds;
    // This ends the demonstration, during which the sling takes no input.
    TM->SwitchToPlayer();
    LC->StartLouncher();
    PlayerMode = true;
    frameView(Tutorial->position().y, playingSize);
}

void TutorialColider::AdSpeed(float Xspeed, float Yspeed) {
    TM->launch({Xspeed, Yspeed}, speed);
}

void TutorialColider::onContactBegin(Ref<Collider> other) {
    // In the demonstration a hit on the red wall is ignored, neither counted as a bounce nor
    // answered with a restart.
    if (other->object() != TM->RedWall) return TM->Bounce();
    if (!PlayerMode) return;
    TM->RestartPlayer();
    texts[BarrierIsClosed]->show();
    RedTextTimer = barrierNoteSeconds;
}

void TutorialColider::onTriggerBegin(Ref<Collider> other) {
    if (!PlayerMode || other->objectName() != "GreenWall") return;
    IsOut = true;
    texts[WellDone]->show();
}

void TutorialColider::onFrame() {
    if (countDown(TextTimer)) replaceWithPrompt(YourTurn);
    if (countDown(RedTextTimer)) replaceWithPrompt(BarrierIsClosed);
    // Reading the flag also clears it, so the sound and the end panel come once for each arrival.
    if (!std::exchange(IsOut, false)) return;
    SoundMaker::instance->playSound(SoundMaker::Score, true);
    PrepareEndTutorial();
}

void TutorialColider::replaceWithPrompt(Message message) {
    texts[message]->hide();
    // The prompt to pull would be out of place while the ball is being pulled or flies.
    if (!LC->BallMoving && !texts[LetGo]->isActive()) texts[PullTheBall]->show();
}

void TutorialColider::PrepareEndTutorial() {
    TutorialPanel->hide();
    EndPanel->show();
}

void TutorialColider::EndTutorial() {
    setAllActive({TutorialPanel, EndPanel, Tutorial}, false);
    prefs().setFlag("Tutorial", true);
    // The lesson moved and zoomed the camera through frameView; both are put back before the
    // loading screen opens.
    mainCamera().position.y = 0;
    GameStarter::instance->SetCameraSize();
    GameStarter::instance->OpenLoadingScreen();
}

} // namespace pinvale
