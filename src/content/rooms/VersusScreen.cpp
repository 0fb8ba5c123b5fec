/*
 * Builds the versus screen, which holds two faces in one place: matchmaking against a stranger,
 * and the list of private rooms. Matchmaking shows at first and the private face starts hidden.
 * Each contestant has a clipped window with a playerShuffleAnimation, and the strip of skins for
 * it is cloned from the shop, which must therefore be set up before. The widgets go to the two
 * managers, and most buttons are handed over without an action.
 */
#include "competitions/ChallangeManager.h"
#include "competitions/MatchmakingManager.h"
#include "competitions/RoomUIElement.h"
#include "content/cosmetics/Cosmetics.h"
#include "content/play/PlayContent.h"
#include "content/rooms/RoomsContent.h"
#include "economy/skin.h"

namespace pinvale::content {
namespace {

using BackEnd::ChallangeManager;
using BackEnd::MatchmakingManager;

constexpr Vec2 windowSize{184, 184};

/// The first place shows a question mark, and so does the last, where the strip starts over.
void fillTrack(Ref<Object> track) {
    // The loop includes the last place, so 26 steps give 27 pictures, from y = 0 up to exactly
    // trackLength. Places 0 and 26 look alike, so a jump from the end of the strip back to its
    // start does not show.
    constexpr int places = 26;
    constexpr float pitch = playerShuffleAnimation::trackLength / places;
    const Refs<skin>& skins = shop::Instance->skins;
    for (int place = 0; place <= places; ++place) {
        const Vec2 at{0, pitch * static_cast<float>(place)};
        if (place % places == 0) {
            Ui(track).at(at).width(96).tint(theme::dim).icon("help");
            continue;
        }
        // The skins repeat when there are fewer than places: with 10 of them, place 12 shows
        // skins[2]. At least one skin is needed, as the remainder is taken by their number. The
        // picture is cloned, so moving and scaling it leaves the shop's own alone.
        const auto picture = skins[place % skins.size()]->skinImage->clone(track);
        picture->setLocalPosition(at);
        picture->setLocalScale(playerShuffleAnimation::skinScale);
    }
}

/// Returns the text for the player's name.
Ref<Text> addContestant(const Ui& row, Ref<playerShuffleAnimation>& strip) {
    const auto column = row.width(windowSize.x).column("contestant");
    const auto box = column.box("window", windowSize);
    box.plate("plate", windowSize);

    const auto view = box.content()->addChild("view");
    // The clip cuts the strip down to the window, as the track is far longer than what should be
    // seen.
    view->add<Clip>(windowSize);
    // This sets the manager's own reference, which the caller passed in. fillTrack reads it right
    // after both contestants are added, so it cannot run earlier.
    strip = view->add<playerShuffleAnimation>();
    strip->track = view->addChild("track");
    strip->animationTransform = view->addChild("found");
    // The face is a clone too, and hangs beside the track and not in it, so it does not move along
    // with the strip.
    strip->expression = shop::Instance->face->clone(view);
    strip->expression->setLocalScale(previewRadius * playerShuffleAnimation::skinScale);
    return column.height(32).heading("", "nickname");
}

void buildMatchmakingFace(const Ui& screen, ChallangeManager& rooms, MatchmakingManager& matchmaking) {
    const auto face = screen.grow().column("matchmaking");
    rooms.normalPanel = face.root();
    face.caption("One level, two players: the faster takes the pot");
    face.space(theme::margin);

    const auto contestants = face.row("contestants");
    matchmaking.leftNicknameText = addContestant(contestants, matchmaking.playerAnimationLeft);
    contestants.tint(theme::coral).hero("vs");
    matchmaking.rightNicknameText = addContestant(contestants, matchmaking.playerAnimationRight);
    // Only the right window gets a strip of skins; the track on the left stays empty here.
    fillTrack(matchmaking.playerAnimationRight->track);
    // The status heading and the searching row share a box of fixed size, so the parts below keep
    // their place when one gives way to the other.
    const Ui status = face.box("status", {theme::contentWidth, 48});
    matchmaking.gameStatusText = status.heading("");
    matchmaking.goodNewsColor = theme::mint;
    matchmaking.badNewsColor = theme::coral;
    const Ui searching = status.row("searching");
    searching.spinner();
    searching.text("Looking for an opponent…");
    matchmaking.searchingIndicator = searching.root();

    const auto queue = face.box("queue", {theme::contentWidth, 128});
    queue.plate("plate", {theme::contentWidth, 128});
    matchmaking.prizeText = queue.at(0, 20).tint(theme::gold).title("");
    matchmaking.entryText = queue.at(0, -26).tint(theme::dim).text("");
    matchmaking.prevMatchButton = queue.at(-194, 0).iconButton("previousQueue", "chevron-left");
    matchmaking.nextMatchButton = queue.at(194, 0).iconButton("nextQueue", "chevron-right");

    face.spacer();
    // No action is bound to these three buttons here. The one for private rooms goes to the rooms'
    // manager, which also holds the roots of both faces, while the other two belong to the search.
    matchmaking.findMatchButton = face.primary("findMatch", "Find an opponent", "sword");
    rooms.privateButton = face.secondary("privateRooms", "Play with friends", "account-multiple");
    matchmaking.stopSearchButton = face.secondary("stopSearch", "Stop searching", "close");
}

// The card is made without a parent, so whoever asks for an entry has to place it. Its texts start
// empty and its button has no action yet; the RoomUIElement on the card holds them all, ready to
// be filled for one room.
Ref<Object> makeRoomEntry() {
    const auto card = Ui().card("roomEntry");
    auto& entry = *card.root()->add<BackEnd::RoomUIElement>();
    const auto top = card.row();
    entry.nameText = top.grow().heading("", "host");
    entry.amountText = top.coins("fee").text;
    const auto facts = card.row();
    entry.playersText = facts.grow().caption("", "players");
    entry.rewardTypeText = facts.caption("", "rewards");
    entry.joinButton = card.primary("joinRoom", "Join");
    return card.root();
}

void buildPrivateFace(const Ui& screen, ChallangeManager& rooms) {
    const auto face = screen.grow().column("private");
    rooms.privatePanel = face.root();
    rooms.privatePanel->hide();
    face.caption("Type a friend's name to find their room");
    rooms.hostNameInputField = face.field("hostName", "Host's name");
    // Its place is kept, so that the list does not move as a wait begins and ends.
    const Ui waits = face.box("waits", {theme::contentWidth, theme::minTarget});
    // Both waits sit in the same box and start hidden, so only one of them should be shown at a
    // time.
    const Ui looking = waits.row("lookingForRoom");
    looking.spinner();
    looking.caption("Looking for the room…");
    rooms.roomsSearchIndicator = looking.root();
    rooms.roomsSearchIndicator->hide();
    const Ui joining = waits.row("joiningRoom");
    joining.spinner();
    joining.caption("Joining the room…");
    rooms.joiningIndicator = joining.root();
    rooms.joiningIndicator->hide();
    rooms.roomContent = face.scrollList("rooms", "Open rooms show here").content();
    // The function itself is stored, so that each open room can get a card of its own.
    rooms.roomUIPrefab = makeRoomEntry;
    onTap(face.primary("newRoom", "Create a room", "plus"), [&rooms] { rooms.OpenCreateRoomPanel(); });
    rooms.backFromPrivateButton = face.secondary("matchmaking", "Play a stranger", "sword");
}

} // namespace

void buildVersusScreen(const Ui& layer, ChallangeManager& rooms, MatchmakingManager& matchmaking) {
    const auto screen = layer.screen("versusScreen", "Versus", "home");
    // buildSingleLevelPanels later copies this root into Movement2, so it must be set before the
    // play area is wired.
    rooms.challangePanel = screen.root();
    rooms.homeButton = screen.back;
    buildMatchmakingFace(screen, rooms, matchmaking);
    buildPrivateFace(screen, rooms);
}

} // namespace pinvale::content
