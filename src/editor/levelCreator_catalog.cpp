/*
 * Opens and closes the catalog by sliding the camera sideways, places what the player picks from
 * it, and copies objects that are already in the level. `catalogOpen` is the state to reach:
 * slideCatalog moves the camera a step towards it on each call and hides the catalog once the
 * camera is back. New objects go to the end of `placables`, and that order matters, because links
 * and stack counts are worked out from the entries that come earlier.
 */
#include "levelcode/levelCreator.h"

#include "economy/background.h"
#include "economy/shop.h"
#include "editor/PlacableTeleport.h"
#include "editor/objectContainer.h"
#include "editor/placableParent.h"
#include "platform/storage/Preferences.h"
#include "shell/PopUp.h"
#include "shell/UIManager.h"

namespace pinvale {
namespace {

using enum ObjectKind;

constexpr int ornamentCount = 5;

/// The backdrop stays behind the camera.
void moveCameraTo(float x) {
    mainCamera().position.x = x;
    const Ref<background> backdrop = shop::Instance->selectedBackground;
    if (!backdrop) return;
    for (const Ref<Object>& part : backdrop->backgroundParts) part->setPosition(Vec2(x, part->position().y));
}

std::optional<ObjectKind> buttonOfPiece(ObjectKind kind) {
    if (kind == ActivationPiece) return ActivationButton;
    if (kind == DeactivationPiece) return DeactivationButton;
    return std::nullopt;
}

/// What the player is told on asking for a second one; null for a kind that may come many times.
const char* refusalOfSecond(ObjectKind kind) {
    if (kind == ActivationButton) return "There can be only one activation button";
    if (kind == DeactivationButton) return "There can be only one deactivation button";
    if (kind == GravityButton) return "There can be only one gravity button";
    return nullptr;
}

// Portals and switching walls pair in either order, but a key pairs with a door only when the key
// comes first. Callers must therefore pass the earlier object as `first`.
bool formPair(ObjectKind first, ObjectKind second) {
    const auto isPortal = [](ObjectKind kind) { return kind == Portal || kind == SecondPortal; };
    const auto switches = [](ObjectKind kind) { return kind == SwitchingWall || kind == SwitchingGhost; };
    return (isPortal(first) && isPortal(second)) || (switches(first) && switches(second)) ||
           (first == Key && second == Door);
}

} // namespace

void levelCreator::openCloseCatalog() {
    if (catalogOpen) return closeCatalog();

    hideHandles();
    // Runs from 0 to 4 and then back to 0. Closing returns above, so the examples change their
    // ornament once for each opening.
    nextOrnamentIndex = (nextOrnamentIndex + 1) % ornamentCount;
    for (const Ref<placableObject>& example : {swingingPlacableCreative, physicsPlacableCreative}) {
        example->setOrnament(nextOrnamentIndex);
    }
    openCatalog();
}

void levelCreator::openCatalog() {
    catalog->show();
    catalogOpen = true;
    showCatalogControls();
}

void levelCreator::closeCatalog() {
    // The slide back hides it.
    catalogOpen = false;
    showCatalogControls();
}

// Needed where the slide would take too long: the camera jumps back and the catalog is hidden at
// once, after which slideCatalog returns at its first test. moveCameraTo comes on top of setting
// the position because it also brings the backdrop back.
void levelCreator::immidiateCloseCatalog() {
    catalogOpen = false;
    showCatalogControls();
    catalog->hide();
    mainCamera().position = startCameraPos;
    mainCamera().size = startCameraSize;
    moveCameraTo(startCameraPos.x);
}

void levelCreator::showCatalogControls() {
    catalogButton->icon->picture = catalogOpen ? noCatalogSprite : catalogSprite;
    catalogButton->label->text = catalogOpen ? "Close" : "Add";
    editControls->setActive(!catalogOpen);
    obstaclePageObject->setActive(catalogOpen);
}

void levelCreator::slideCatalog() {
    if (!catalog->isActive()) return;
    Camera& camera = mainCamera();
    moveCameraTo(moveTowards(camera.position.x, catalogOpen ? catalogXPos : startCameraPos.x, catalogOpenSpeed));
    camera.size = moveTowards(camera.size, startCameraSize + (catalogOpen ? 1.0f : 0.0f), cameraSizeChangeSpeed);
    // The exact comparison needs moveTowards to land on the target itself; a camera that stopped
    // just short would leave the catalog active behind the edge.
    if (!catalogOpen && camera.position.x == startCameraPos.x && camera.size == startCameraSize) catalog->hide();
}

void levelCreator::switchObstaclePage(int dir) {
    constexpr const char* pageKey = "obstaclePage";
    const int lastPage = static_cast<int>(obstaclePages.size()) - 1;
    // The stored page is clamped before the step as well as after it, since it may lie beyond the
    // present pages. With 4 pages and a stored 9, a step of -1 goes from 3 to 2, where a single
    // clamp would stay on 3. A `dir` of 0 just shows the stored page.
    const int page = std::clamp(std::clamp(prefs().getInt(pageKey), 0, lastPage) + dir, 0, lastPage);
    prefs().setInt(pageKey, page);

    for (int i = 0; i <= lastPage; ++i) obstaclePages[i]->setActive(i == page);
    obstaclePageText->text = fmt::format("Page {}/{}", page + 1, obstaclePages.size());
    obstaclePageLeftBtn->setActive(page > 0);
    obstaclePageRightBtn->setActive(page < lastPage);
}

void levelCreator::chooseFromCatalog(objectContainer& entry) {
    UIManager& shell = *UIManager::instance;
    if (!catalogOpen || shell.messageObject->isActive()) return;

    const ObjectKind kind = entry.objects.front().kind;
    const std::optional<ObjectKind> button = buttonOfPiece(kind);
    if (refusalOfSecond(kind) && findPlacable(kind)) {
        shell.showMessage(refusalOfSecond(kind), ErrorMessage, true);
    } else if (button && !findPlacable(*button)) {
        (kind == ActivationPiece ? activationButtonContainer : deactivationButtonContainer)->place();
        entry.place();
        changes.pop_back(); // The piece leaves with its button.
    } else {
        entry.place();
    }
    immidiateCloseCatalog();
}

// Returns the last active match that comes before `before`. If `before` is null or not in the list
// yet, the whole list is searched. Inactive objects remain in `placables` and have to be skipped.
Ref<placableObject> levelCreator::findPlacable(ObjectKind kind, Ref<placableObject> before) const {
    Ref<placableObject> found;
    for (const Ref<placableObject>& placable : placables) {
        if (placable == before) break;
        if (placable->kind == kind && placable->isActive()) found = placable;
    }
    return found;
}

void levelCreator::addPlacable(Ref<placableObject> placable) {
    placable->object()->tag = draggableTag;
    placables.push_back(placable);
    warnOfWeightOnCrossing();
    select(placable);
}

// Makes two independent links: a piece joins the latest button of its kind, and an object pairs
// with `previous` if the two kinds belong together.
void levelCreator::linkToEarlier(placableObject& placable, Ref<placableObject> previous) {
    if (const auto buttonKind = buttonOfPiece(placable.kind)) {
        if (const auto button = findPlacable(*buttonKind, &placable)) {
            button->linkedGameObjects.push_back(placable.object());
        }
    }
    // A `previous` that already has a link is left alone, so of three portals in a row the third
    // stays without a partner.
    if (!previous || !previous->linkedGameObjects.empty() || !formPair(previous->kind, placable.kind)) return;

    previous->linkedGameObjects = {placable.object()};
    placable.linkedGameObjects = {previous->object()};
    if (const auto portal = placable.get<PlacableTeleport>()) {
        portal->otherPlacableTeleport = previous.as<PlacableTeleport>();
        portal->otherPlacableTeleport->otherPlacableTeleport = portal;
        // Both ends of a portal pair have the same size. The scale is remembered again afterwards,
        // as the remembered one is from before the size was taken over.
        portal->object()->setLocalScale(previous->object()->localScale());
        portal->remeberScale();
    }
}

void levelCreator::copyPlacable() {
    if (!selectedPlacable || !selectedPlacable->copyable) return;
    Refs<placableObject> sources = selectedPlacable->dependents();
    // The order decides the links, since each copy can pair only with the copy made just before
    // it: a key has to be copied ahead of its door.
    sources.insert(selectedPlacable->reverseCopyOrder ? sources.end() : sources.begin(), selectedPlacable);

    for (const Ref<placableObject>& source : sources) {
        const Ref<Object> parent = source->object()->parent();
        const auto group = parent->get<placableParent>();
        // Sources under the same parent are counted together, so two objects in one group need
        // room for two. All groups are checked before the first clone, and a refusal therefore
        // leaves the level unchanged.
        const auto joining =
            std::ranges::count(sources, parent, [](const auto& one) { return one->object()->parent(); });
        if (group && !group->checkRoomFor(static_cast<int>(joining))) return;
    }

    Ref<placableObject> previous;
    for (const Ref<placableObject>& source : sources) {
        const Ref<placableObject> copy = duplicate(*source);
        linkToEarlier(*copy, previous);
        addPlacable(copy);
        // Only the first copy gets an undo record; the others come along as its dependents did.
        if (!previous) addChange({changeType::Created, copy});
        previous = copy;
    }
    writeAndSave(false);
    const int stacked = copiesOnTop();
    showNotice(stacked > 1 ? fmt::format("{} copies on top: drag them aside", stacked)
                           : "Copied on top: drag it aside");
}

// Looks at the whole level and not just at the latest copy. An object counts once if an earlier
// active one has the same kind, parent, place, rotation and scale: an original with two copies on
// it gives 2. Places are compared in local coordinates, which is why the parents must match.
int levelCreator::copiesOnTop() const {
    constexpr float apart = 0.001f;
    const auto liesOn = [](const placableObject& copy, const placableObject& original) {
        const Object& one = *copy.object();
        const Object& other = *original.object();
        return copy.kind == original.kind && one.parent() == other.parent() &&
               glm::distance(Vec2(one.localPosition()), Vec2(other.localPosition())) < apart &&
               std::abs(copy.totalRot - original.totalRot) < apart &&
               glm::distance(Vec2(one.localScale()), Vec2(other.localScale())) < apart;
    };
    int count = 0;
    for (auto copy = placables.begin(); copy != placables.end(); ++copy) {
        if (!(*copy)->isActive()) continue;
        // The search ends before the object itself, so it does not match itself and the lowest of
        // a stack is not counted.
        const bool onTop = std::any_of(placables.begin(), copy, [&](const Ref<placableObject>& original) {
            return original->isActive() && liesOn(**copy, *original);
        });
        count += onTop ? 1 : 0;
    }
    return count;
}

// Clones under the same parent without checking the group's room, which copyPlacable has done by
// then. The partner is dropped so that linkToEarlier can pair the copy anew, while the
// synchronisation is kept: the copy follows the same object as its source. A group also keeps its
// own list of members, to which the copy must be added.
Ref<placableObject> levelCreator::duplicate(placableObject& source) {
    const Ref<Object> parent = source.object()->parent();
    const auto copy = source.object()->clone(parent)->get<placableObject>();
    copy->detachFromPartner();
    copy->resetMovementStats();
    copy->synchronizedObject = source.synchronizedObject;
    copy->synchronizedObjectID = source.synchronizedObjectID;
    if (const auto group = parent->get<placableParent>()) group->connectedPlacables.push_back(copy);
    return copy;
}

} // namespace pinvale
