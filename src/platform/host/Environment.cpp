/*
 * Forwards each call to the engine that Engine::current() gives, so that game code needs no
 * reference to it; nothing is stored here.
 */
#include "platform/host/Environment.h"

#include "platform/host/Engine.h"

namespace pinvale {

Preferences& prefs() {
    return Engine::current().preferences();
}

DataFolder& dataFolder() {
    return Engine::current().dataFolder();
}

OutsideServices& services() {
    return Engine::current().services();
}

online::OnlineService& onlineService() {
    online::OnlineService* const client = Engine::current().online();
    // A reference cannot stand for a missing client, so this throws instead.
    if (!client) throw std::logic_error("this engine has no online service");
    return *client;
}

Random& rng() {
    return Engine::current().random();
}

const Clock& deviceClock() {
    return Engine::current().clock();
}

float realTime() {
    return Engine::current().realTime();
}

bool developerMode() {
    return Engine::current().options().developerMode;
}

bool openLink(const std::string& address) {
    const auto& open = Engine::current().options().openLink;
    // Calling an empty std::function would throw, so a host without a link opener gives false.
    return open && open(address);
}

// Returns with the old scene still in place, so the caller can finish its work.
void loadScene(int index) {
    Engine::current().requestScene(index);
}

} // namespace pinvale
