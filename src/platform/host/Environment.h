#pragma once

#include <string>

#include "platform/core/Clock.h"

// What game code may ask of the running engine, besides the scene, physics, camera and pointer.
namespace pinvale {

class DataFolder;
class Preferences;
class Random;
struct OutsideServices;

namespace online {
class OnlineService;
}

Preferences& prefs();
DataFolder& dataFolder();
OutsideServices& services();
online::OnlineService& onlineService();

/// The one source of chance, seeded by the host.
Random& rng();

const Clock& deviceClock();

/// Seconds since the engine started. Unlike game time it runs on during an ad.
float realTime();

/// Whether the game was started with the developer switch.
bool developerMode();

/// Opens an address in the player's browser. False when no browser could be asked to.
bool openLink(const std::string& address);

/// Replaces the scene with the host's scene of that index, at the end of this frame.
void loadScene(int index);

} // namespace pinvale
