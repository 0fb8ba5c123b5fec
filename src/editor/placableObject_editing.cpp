/*
 * Switches the editor's panels for a selected object, limits links, and takes objects out of the
 * level and back. Removal only deactivates: DestroyPlacable gathers what it switched off in
 * takenOut_, and RevivePlacable switches exactly that list on again. Fading works as a similar
 * pair, with startAlphas holding the values to return to between MakeTransparent and
 * ResetTransparency.
 */
#include "editor/placableObject.h"

#include "levelcode/levelCreator.h"
#include "shell/ObjectLists.h"
#include "shell/UIManager.h"

namespace pinvale {

void placableObject::activateAdditionalUI() {
    levelCreator& editor = *levelCreator::instance;
    // While the animate panel is open, neither this method nor deactivateAdditionalUI changes the
    // panels.
    if (editor.animatePanel->isActive()) return;

    editor.mainSlider->object()->parent()->setActive(!AVariableText.empty());
    editor.objectHelp->setActive(AVariableText.empty());
    editor.mainSliderText->text = AVariableText;
    editor.mainSlider->setValueSilently(getValueFloatSlider());

    const bool hasTools = copyable || movable;
    editor.objectTools->setActive(hasTools);
    editor.creatorSubPanel->setActive(!hasTools);

    // A path of points has an editor of its own.
    editor.copyButton->setActive(copyable && movementPoints.empty());
    setAllActive({editor.activateAnimatePanelBtn, editor.activateRotatePanelBtn}, movable && movementPoints.empty());
    editor.editPointsButton->setActive(!movementPoints.empty());
    setAllActive({editor.connectButton, editor.connectionStyleButton}, isActionButton(kind));
    setAllActive({editor.connectToParentButton, editor.moveCenterButton}, kind == ObjectKind::Group);
}

void placableObject::deactivateAdditionalUI() {
    levelCreator& editor = *levelCreator::instance;
    if (editor.animatePanel->isActive()) return;
    editor.objectTools->hide();
    editor.creatorSubPanel->show();
}

// Null and inactive entries take up no room. With 58 active links, 2 more make 60 and pass; 3 more
// make 61, so the message appears and the result is false.
bool placableObject::mayHaveLinks(const Refs<placableObject>& linked, int more) {
    constexpr int mostLinks = 60;
    const auto inLevel = [](const auto& one) { return one && one->isActive(); };
    if (std::ranges::count_if(linked, inLevel) + more <= mostLinks) return true;
    UIManager::instance->showMessage("Maximum number of connected objects is 60", ErrorMessage, true);
    return false;
}

// Rounds down to a multiple of 1 / steps, after adding 0.01 so that a float just under a step
// still reaches it. With 10 steps, 0.295 becomes 3.05, then 3, then 0.3, while 0.28 gives 0.2.
// `steps` must not be zero.
float placableObject::onSliderStep(float value, int steps) {
    const auto count = static_cast<float>(steps);
    return std::trunc((value + 0.01f) * count) / count;
}

Refs<placableObject> placableObject::dependents() const {
    Refs<placableObject> linked;
    for (const Ref<Object>& other : existing(linkedGameObjects)) linked.push_back(other->get<placableObject>());
    return linked;
}

void placableObject::DestroyPlacable() {
    takenOut_.clear();
    takeOut(takenOut_);
    levelCreator::instance->refreshPerformanceRating();
}

void placableObject::takeOut(Refs<placableObject>& taken) {
    if (!isActive()) return;
    // Must come before the recursion: objects that link back to each other then stop at the check
    // above, and none is listed twice. Objects that were already inactive stay off the list, so a
    // revival does not bring them back.
    setActive(false);
    taken.push_back(this);
    for (const Ref<placableObject>& dependent : dependents()) dependent->takeOut(taken);
}

void placableObject::RevivePlacable() {
    for (const Ref<placableObject>& placable : existing(takenOut_)) placable->setActive(true);
    takenOut_.clear();
    levelCreator::instance->refreshPerformanceRating();
}

void placableObject::SaveAlphas() {
    startAlphas.clear();
    for (const Ref<Drawable>& renderer : spriteRenderers) startAlphas.push_back(renderer->color.a);
    alphasSaved = true;
}

void placableObject::MakeTransparent() {
    // A second pass would save the halved alphas as the start values: 0.8 would become 0.4, then
    // 0.2, and the reset would stop at 0.4.
    if (alphasSaved) return; // Already faded.
    SaveAlphas();
    for (std::size_t i = 0; i < startAlphas.size(); ++i) spriteRenderers[i]->setAlpha(startAlphas[i] / 2);
}

void placableObject::ResetTransparency() {
    // Counts over the saved alphas, so without a save nothing changes. The indexes match only
    // while spriteRenderers keeps its order and does not shrink.
    for (std::size_t i = 0; i < startAlphas.size(); ++i) spriteRenderers[i]->setAlpha(startAlphas[i]);
    startAlphas.clear();
    alphasSaved = false;
}

} // namespace pinvale
