/*
 * Fills the profile's tabs and moves between them. openTab shows a kept list or begins a new one
 * and picks its loader, and the loaders carry that list along so that a late answer stays tied to
 * the tab that asked. leaveTab marks an empty tab and moves on to its fallback. The rest places
 * the header, tab menu and selection line while the player swipes.
 */
#include "userlevels/swipePageLogic.h"

#include "backend/BackEndManager.h"
#include "backend/LikesManager.h"
#include "shell/SoundMaker.h"
#include "userlevels/FeedFilters.h"
#include "userlevels/ProfileHeader.h"

namespace pinvale {

using BackEnd::BackEndManager;

namespace {

constexpr float lineSeconds = 0.2f;
constexpr float glidePause = 0.5f;
constexpr float glideSeconds = 1;

/// Where a tab leads when it has nothing to show.
SearchTypes fallbackOf(SearchTypes kind) {
    // The fallbacks form a ring: creator tabs lead to Liked, Liked to LastPlayed, and LastPlayed
    // back to ByCreator. If each is found empty in turn, leaveTab meets the false flag of the
    // first and stops at onNoLevels instead of going round again.
    if (isCreatorTab(kind)) return SearchTypes::Liked;
    return kind == SearchTypes::Liked ? SearchTypes::LastPlayed : SearchTypes::ByCreator;
}

} // namespace

bool& swipePageLogic::hasLevels(SearchTypes tab) {
    if (tab == SearchTypes::Liked) return hasLikedLevels;
    return tab == SearchTypes::LastPlayed ? hasLastLevel : hasCreatedLevels;
}

void swipePageLogic::selectTab(SearchTypes tab) {
    if (inSwipeCourutine || shownList().isLoading) return;
    SoundMaker::instance->playClickSound();
    openTab(tab, false);
}

void swipePageLogic::openTab(SearchTypes tab, bool refresh) {
    const SearchTypes kind = isCreatorTab(tab) ? filters->accountFilter() : tab;
    if (refresh) hasLevels(kind) = true;

    // A refresh passes over the kept list. The second condition begins a new list before it looks
    // at the flag, so onNoLevels too runs after a new list was begun.
    if (const List kept = reusableList(kind); kept && !refresh) {
        show(kept);
        displayList();
    } else if (const List fresh = beginList(kind); !hasLevels(kind)) {
        emptyLoad = true;
        onNoLevels();
    } else if (kind == SearchTypes::Liked) {
        loadLikedLevels(fresh);
    } else if (kind == SearchTypes::LastPlayed) {
        loadLastPlayedLevel(fresh);
    } else {
        loadCreatedLevels(fresh);
    }
    // A line still moving from an earlier tap is stopped first, or two sequences would set its
    // position.
    stopSequence(lineMove_);
    lineMove_ = run(MoveSelectionLine(lineSeconds));
}

void swipePageLogic::leaveTab(bool foundEmpty) {
    if (!accountPanel->isActive()) return;
    if (foundEmpty) hasLevels(currentSearchType()) = false;

    const SearchTypes next = fallbackOf(currentSearchType());
    if (!hasLevels(next)) return onNoLevels();
    openTab(next, false);
}

void swipePageLogic::loadCreatedLevels(const List& tab) {
    search(tab);
    // The recently created codes belong to the player's own ByCreator tab alone, and go after
    // whatever the search has already put in the list.
    if (tab->kind != SearchTypes::ByCreator || !accountHeader->isOwn() || myRecentlyCreatedLevels.empty()) return;
    tab->codes.insert(tab->codes.end(), myRecentlyCreatedLevels.begin(), myRecentlyCreatedLevels.end());
    displayList();
}

void swipePageLogic::loadLikedLevels(const List& tab) {
    BackEnd::LikesManager::instance->LoadOtherPlayerLikes(
        std::make_shared<BackEnd::UGCLevels>(), accountHeader->nickname(), pageReceiver(tab),
        [this, tab](const std::string& error) { onLevelsLoadedError(tab, error); });
}

void swipePageLogic::loadLastPlayedLevel(const List& tab) {
    tab->isLoading = true;
    BackEndManager::instance->GetUserData(
        accountHeader->accountID(), [this, tab](const online::DataMap& data) { OnGetLastlevel(tab, data); },
        [this, tab](const online::Error&) { onLevelsLoaded(tab, {}, true); });
}

void swipePageLogic::OnGetLastlevel(const List& tab, const online::DataMap& data) {
    const auto valueOf = [&](const char* key) { return data.contains(key) ? data.at(key).value : std::string(); };
    const BackEnd::OnLevelPage deliver = pageReceiver(tab);

    // A level with an item ID is fetched from the catalog. When the ID is absent or empty, the
    // stored code is wrapped in an entry of its own instead.
    if (const std::string itemID = valueOf("LastLevelPlayedID"); !itemID.empty()) {
        return BackEndManager::instance->GetItem(
            itemID, [deliver](const online::Item& item) { deliver(BackEnd::levelsOf({item}), true); },
            [deliver](const online::Error&) { deliver({}, true); });
    }
    const auto unpublished = std::make_shared<BackEnd::UGCLevel>();
    unpublished->code = valueOf("LastLevelPlayed");
    deliver({unpublished}, true);
}

void swipePageLogic::onAccountContentLoaded() {
    positionSwipeContent();
    swipeText->show();
    if (list->currentCode == 1 && list->hasNext()) slide(1, glideSeconds, glidePause);
}

void swipePageLogic::setLevelCanvases() {
    SwipePage::setLevelCanvases();
    if (!accountPanel->isActive()) return;

    // The header is raised by one screen height for each level passed: none at currentCode 1, two
    // at currentCode 3.
    const float headerHeight = slots().cameraShift + slots().screenHeight * static_cast<float>(list->currentCode - 1);
    const Vec2 header = mainCamera().worldToScreen({0, headerHeight});
    accountHeader->object()->setPosition(header);
    levelsTypeMenuTransform->setPosition(header);

    // The menu follows the header until its button would pass the ceiling, then is held there: a
    // button 30 above it lowers the menu by 30. The button is measured after the menu was placed
    // because it moves with it.
    const float overshoot = lastPlayedButton->object()->position().y - ceiling;
    if (overshoot > 0) levelsTypeMenuTransform->setPosition(header - Vec2(0, overshoot));
    accountLevelButtons->setActive(overshoot > 0);
    accountFilterButton->setActive(isCreatorTab(currentSearchType()));
}

Ref<Button> swipePageLogic::tabButton(SearchTypes tab) const {
    if (isCreatorTab(tab)) return createdLevelsButton;
    return tab == SearchTypes::Liked ? likedLevelsButton : lastPlayedButton;
}

Sequence swipePageLogic::MoveSelectionLine(float duration) {
    const float from = selectionLine->position().x;
    const float to = tabButton(currentSearchType())->object()->position().x;
    for (float t = 0; t < 1;) {
        co_await nextFrame();
        // A frame of 0.05 s in a move of 0.2 s adds 0.25, so four such frames finish it.
        t += frameSeconds / duration;
        selectionLine->setPosition(Vec2(blend(from, to, smoothStep(t)), selectionLine->position().y));
    }
}

} // namespace pinvale
