#pragma once

#include "platform/services/RewardedAds.h"

namespace pinvale {

class AnswerQueue;

/// The game's own ad. It always loads, closes itself with the reward when its time is up, and earns nothing.
class HouseAds final : public RewardedAds {
public:
    static constexpr float duration = 3; ///< Seconds of real time.

    explicit HouseAds(AnswerQueue& answers) : answers_(answers) {}

    void start(const std::string& sdkKey) override;
    void load(const std::string& unit) override;
    bool isReady() const override { return loaded_ && !showing(); }
    void show(const std::string& placement) override;
    bool showing() const override { return secondsLeft_ > 0; }
    float secondsLeft() const override { return secondsLeft_; }
    void closeEarly() override;
    void update(float realSeconds) override;

private:
    void announce(AdEvent::Kind kind);
    void close();

    AnswerQueue& answers_;
    bool loaded_ = false;
    float secondsLeft_ = 0;
};

} // namespace pinvale
