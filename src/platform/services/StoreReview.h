#pragma once

#include "platform/core/Result.h"
#include "platform/services/AnswerQueue.h"

#include <functional>

namespace pinvale {

/// The store's own review prompt. The game never learns whether it was shown, or what the player did.
class StoreReview {
public:
    /// What the store hands out for one prompt.
    using Ticket = std::string;

    virtual ~StoreReview() = default;

    virtual void request(std::function<void(const Result<Ticket>&)> done) = 0;
    virtual void launch(const Ticket& ticket) = 0;
};

/// For a copy of the game that came from no store.
class NoStoreReview final : public StoreReview {
public:
    explicit NoStoreReview(AnswerQueue& answers) : answers_(answers) {}

    void request(std::function<void(const Result<Ticket>&)> done) override {
        answers_.post([done = std::move(done)] { done(Failure{"no store is present"}); });
    }
    void launch(const Ticket&) override {}

private:
    AnswerQueue& answers_;
};

} // namespace pinvale
