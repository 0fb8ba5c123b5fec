#pragma once

#include <any>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/services/OnlineService.h"
#include "service/client/Faults.h"
#include "service/client/Transport.h"

namespace pinvale::service {

/// Carries requests out in order on a worker thread and hands their outcomes back on the game's.
///
/// Callbacks never leave the game's thread, not even to be destroyed: they hold handles into the scene.
class RequestQueue {
public:
    /// Both run on the worker, so that no frame pays for JSON.
    using Encode = std::function<std::string()>;
    using Decode = std::any (*)(std::string_view answer);

    struct Callbacks {
        std::function<void(const std::any&)> onAnswer;
        online::OnError onError;
    };

    RequestQueue(std::unique_ptr<Transport> transport, const Clock& clock);
    /// Waits for the requests already made: the last thing a game does may be to save.
    ~RequestQueue();

    void submit(std::string_view call, Encode encode, Decode decode, Callbacks callbacks);
    void deliverAnswers(const online::OnlineService::OnException& onException);
    void waitUntilIdle();
    void dropPendingCallbacks();
    std::optional<online::DataNotice> takeDataNotice() { return transport_->takeDataNotice(); }

    Faults& faults() { return faults_; }
    const Faults& faults() const { return faults_; }

private:
    struct Job {
        std::uint64_t id;
        std::string_view call;
        Encode encode;
        Decode decode;
        TimePoint madeAt; ///< Read on the game's thread, so that the worker's pace cannot change an answer.
        Transport::Instant queuedAt;
        std::optional<online::Fault> fault;
    };

    struct Outcome {
        std::uint64_t id;
        std::string_view call;
        int deliveriesToSkip = 0;
        std::any answer;
        std::optional<online::Error> error;
    };

    void work();
    Outcome carryOut(const Job& job);
    void exchange(const Job& job, Outcome& outcome);
    void runCallback(const Outcome& outcome);
    /// Opens a new session as the last sign-in did, when the server has ended the one in hand.
    bool signInAgain(const Job& job);

    // The game's thread
    const Clock& clock_;
    Faults faults_;
    std::uint64_t nextId_ = 0;
    std::map<std::uint64_t, Callbacks> callbacks_;
    std::vector<Outcome> delayed_;

    // Shared
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_; ///< The first stays here while it is carried out.
    std::vector<Outcome> arrived_;
    bool stopping_ = false;

    // The worker's
    std::unique_ptr<Transport> transport_;
    std::string sessionToken_;
    std::optional<std::string> signInArguments_; ///< Those of the last sign-in that succeeded.
    std::thread worker_;
};

} // namespace pinvale::service
