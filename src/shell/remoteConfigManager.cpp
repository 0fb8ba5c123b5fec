/*
 * Brings server values into the game settings and the lives settings through a chain of callbacks:
 * availability check, defaults, fetch, activation, apply. Each step starts the next from its own
 * callback, and a failed check or fetch ends the chain before any field is written. One list of
 * keys per group serves both the defaults and the applying, so the two cannot drift apart.
 */
#include "shell/remoteConfigManager.h"

#include "economy/CurrencyManager.h"
#include "platform/core/Numbers.h"
#include "platform/services/OutsideServices.h"
#include "platform/storage/Preferences.h"
#include "shell/GameSettings.h"

namespace pinvale {
namespace {

/// Calls `visit(key, field)` for each field of the game's settings that has a remote key.
template <class Visit>
void forEachGameSetting(Visit visit) {
    // The fields are passed as they are, not as copies, so a visitor that takes a reference can
    // write to them.
    GameSettings& settings = *GameSettings::Instance;
    visit("selectionStyle", settings.selectionStyle);
    visit("scrollEnabled", settings.scrollEnabled);
    visit("adTime", settings.adTime);
    visit("sessionAdStartTime", settings.sessionAdStartTime);
    visit("firstAdTime", settings.firstAdTime);
    visit("firstBannerTime", settings.firstBannerTime);
    visit("bannersEnabled", settings.bannersEnabled);
    visit("reviewTime", settings.reviewTime);
    visit("multiplyFrequency", settings.multiplyFrequency);
    visit("inGameAds", settings.inGameAds);
}

/// The same for the wallet's lives settings.
template <class Visit>
void forEachLivesSetting(Visit visit) {
    // The wallet is const here: its fields supply defaults, but a visitor cannot change them.
    const CurrencyManager& wallet = *CurrencyManager::Instance;
    visit("livesMode", wallet.livesMode);
    visit("startLives", wallet.startLives);
    visit("maxLives", wallet.maxLives);
    visit("livesRefreshTime", wallet.livesRefreshTime);
    visit("adLivesAmount", wallet.adLivesAmount);
}

// The type of the field picks the read overload, and with it the getter used on the remote
// settings. A setting of another type needs its own overload.
void read(const char* key, bool& value) {
    value = services().remoteSettings->flag(key);
}

void read(const char* key, int& value) {
    value = truncateToInt(static_cast<double>(services().remoteSettings->wholeNumber(key)));
}

void read(const char* key, float& value) {
    value = static_cast<float>(services().remoteSettings->number(key));
}

void store(const char* key, int value) {
    prefs().setInt(key, value);
}

void store(const char* key, float value) {
    prefs().setFloat(key, value);
}

} // namespace

void remoteConfigManager::onStart() {
    services().remoteSettings->checkAvailable([this](bool available) {
        if (!available) return logging::error("the remote settings service is not available");
        // Must come before registerDefaults, which works through app, as do fetch and apply's
        // callers.
        app = &services();
        registerDefaults();
    });
}

void remoteConfigManager::registerDefaults() {
    RemoteSettings::Values defaults;
    // Takes the values in force as defaults, so a key that the server does not set keeps its
    // present value.
    const auto addDefault = [&](const char* key, auto value) { defaults[key] = value; };
    forEachGameSetting(addDefault);
    forEachLivesSetting(addDefault);
    app->remoteSettings->setDefaults(std::move(defaults), [this] { fetch(); });
}

void remoteConfigManager::fetch() {
    app->remoteSettings->fetch([this] {
        // Returns before activate, which leaves the settings untouched.
        if (!app->remoteSettings->lastFetchSucceeded()) return logging::warning("the remote settings were not fetched");
        app->remoteSettings->activate([this] { apply(); });
    });
}

void remoteConfigManager::apply() {
    forEachGameSetting([](const char* key, auto& field) { read(key, field); });
    // Called after the loop, when all the fields hold their new values.
    GameSettings::Instance->ApplySettings(true);
    // The wallet takes these from the preferences once it has the server's time.
    forEachLivesSetting([](const char* key, auto value) {
        // value is a copy that only gives the type and is then overwritten; the result goes to the
        // preferences, not to the wallet.
        read(key, value);
        store(key, value);
    });
}

void remoteConfigManager::UpdateTotalTime(float totalTime) {
    // Uses services() and not app, so it does not wait for the availability check. The minutes are
    // sent without decimals, 15 as "15".
    services().analytics->setUserProperty("play_time", formatFixed(totalTime, 0));
}

} // namespace pinvale
