#pragma once

#include <functional>
#include <string>
#include <vector>

namespace pinvale {

struct AdRevenue {
    std::string network;
    std::string unit;
    std::string format;
    double amount = 0; ///< US dollars.
};

struct AdEvent {
    enum class Kind { Initialised, Loaded, LoadFailed, Displayed, DisplayFailed, Rewarded, Hidden, RevenuePaid };

    Kind kind{};
    AdRevenue revenue; ///< With RevenuePaid.
};

/// Ads that a player chooses to watch for a reward. Events come in a later frame than their cause; Rewarded comes
/// before Hidden, and not at all for an ad that was closed early.
class RewardedAds {
public:
    using Listener = std::function<void(const AdEvent&)>;

    virtual ~RewardedAds() = default;

    /// Listeners stay for good, so one that can outlive its owner must hold it weakly.
    void addListener(Listener listener) { listeners_.push_back(std::move(listener)); }

    virtual void start(const std::string& sdkKey) = 0;
    virtual void load(const std::string& unit) = 0;
    virtual bool isReady() const = 0;
    virtual void show(const std::string& placement) = 0;

    /// Game time stands still while this is true.
    virtual bool showing() const = 0;

    /// For the ad's panel: the time until the reward, and the way out before it.
    virtual float secondsLeft() const = 0;
    virtual void closeEarly() = 0;

    virtual void update(float realSeconds) = 0;

protected:
    void notify(const AdEvent& event) const {
        for (const Listener& listener : std::vector(listeners_)) listener(event);
    }

private:
    std::vector<Listener> listeners_;
};

} // namespace pinvale
