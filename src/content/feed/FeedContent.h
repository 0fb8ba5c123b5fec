#pragma once

#include "content/feed/SwipeContent.h"
#include "content/play/PlayContent.h"
#include "userlevels/swipePageLogic.h"

namespace pinvale::content {

/// Heights of the buttons on a rail, from the bottom.
constexpr float railY(int index) {
    return 164 + 72 * static_cast<float>(index);
}

void buildFeedScreen(Stage& stage, swipePageLogic& feed);
void buildFeedDialogs(Stage& stage, swipePageLogic& feed);
void buildFilterMenus(Stage& stage, swipePageLogic& feed);
void buildProfileScreen(Stage& stage, swipePageLogic& feed);
void buildPoster(Stage& stage, swipePageLogic& feed);
void buildSearch(Stage& stage, swipePageLogic& feed);
void buildCuratorTools(Stage& stage, swipePageLogic& feed);

/// The rails that the feed and the profile both have: lock, restart and refresh; copying and the poster. A copy shows
/// that it was done; the rest is for the feed to wire.
struct LevelButtons {
    Ref<Button> lock, refresh, qrCode, copyCode, copyForEditor;
};
LevelButtons addLevelButtons(const Ui& panel, const Stage& stage, swipePageLogic& feed);

} // namespace pinvale::content
