#include "content/GameScene.h"

#include "content/Areas.h"
#include "content/Stage.h"

namespace pinvale::content {
namespace {

struct Area {
    void (*build)(Stage&);
    void (*wire)(Stage&);
};

// This is also the start-up order: the shop reads its records before the wallet can unlock anything.
constexpr Area areas[] = {
    {buildShell, wireShell},   {buildBackend, wireBackend},         {buildCosmetics, wireCosmetics},
    {buildWallet, wireWallet}, {buildLevels, wireLevels},           {buildPlay, wirePlay},
    {buildModes, wireModes},   {buildClassic, wireClassic},         {buildEditor, wireEditor},
    {buildFeed, wireFeed},     {buildCollections, wireCollections}, {buildBoards, wireBoards},
    {buildRooms, wireRooms},
};

void buildLoader(Ref<Object> root) {
    Stage stage(root);
    buildLoaderScene(stage);
}

void buildGame(Ref<Object> root) {
    Stage stage(root);
    for (const Area& area : areas) area.build(stage);
    for (const Area& area : areas) area.wire(stage);
}

} // namespace

std::vector<SceneBuilder> gameScenes() {
    return {buildLoader, buildGame};
}

} // namespace pinvale::content
