/*
 * Puts a catalog entry into the level by instantiating its objects in order, linking each to what
 * came before, and saving once at the end.
 */
#include "editor/objectContainer.h"

#include "editor/placableObject.h"
#include "levelcode/levelCreator.h"

namespace pinvale {

void objectContainer::place() {
    levelCreator& editor = *levelCreator::instance;
    Ref<placableObject> prevObstacle;
    for (const Item& item : objects) {
        const Template& source = editor.creativePrefabs[typeDigit(item.kind)];
        const auto placable = instantiate(source, editor.obstacleHolder)->get<placableObject>();
        placable->object()->setLocalPosition(item.position);
        placable->setOrnament(editor.nextOrnamentIndex);
        // The first object gets an empty reference here; each later one gets the object just
        // before it, which is why the order of the list matters.
        editor.linkToEarlier(*placable, prevObstacle);
        editor.addPlacable(placable);

        // The others are linked to the first, and leave with it.
        if (!prevObstacle) editor.pushChange({changeType::Created, placable});
        prevObstacle = placable;
    }
    editor.writeAndSave(false);
}

} // namespace pinvale
