#pragma once

// Each area of the game comes in two steps. `build` creates its components and objects and sets the references among
// them. `wire` runs once every area is built, and sets the references that lead into other areas.
namespace pinvale::content {

class Stage;

void buildLoaderScene(Stage& stage);

void buildShell(Stage& stage);
void wireShell(Stage& stage);

void buildBackend(Stage& stage);
void wireBackend(Stage& stage);

void buildCosmetics(Stage& stage);
void wireCosmetics(Stage& stage);

void buildWallet(Stage& stage);
void wireWallet(Stage& stage);

void buildLevels(Stage& stage);
void wireLevels(Stage& stage);

void buildPlay(Stage& stage);
void wirePlay(Stage& stage);

void buildModes(Stage& stage);
void wireModes(Stage& stage);

void buildClassic(Stage& stage);
void wireClassic(Stage& stage);

void buildEditor(Stage& stage);
void wireEditor(Stage& stage);

void buildFeed(Stage& stage);
void wireFeed(Stage& stage);

void buildCollections(Stage& stage);
void wireCollections(Stage& stage);

void buildBoards(Stage& stage);
void wireBoards(Stage& stage);

void buildRooms(Stage& stage);
void wireRooms(Stage& stage);

} // namespace pinvale::content
