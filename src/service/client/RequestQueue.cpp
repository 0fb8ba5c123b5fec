/*
 * Moves requests from the game's thread to a worker and their outcomes back. `submit` keeps the
 * callbacks under an id and queues a job with that id; the worker carries jobs out one by one and
 * leaves each outcome in `arrived_`; `deliverAnswers` finds the callbacks again by id. The mutex
 * guards `jobs_`, `arrived_` and `stopping_`, and is released during an exchange and during
 * callbacks. The session token and the arguments to renew it belong to the worker.
 */
#include "service/client/RequestQueue.h"

#include <utility>

#include "platform/core/Log.h"
#include "service/Refusal.h"
#include "service/wire/Calls.h"

namespace pinvale::service {
namespace {

using online::Fault;

constexpr const char* unreachableMessage = "The server could not be reached";

online::Error unreachable(std::string_view call, const std::string& cause) {
    return Refusal(ErrorCode::Unreachable, unreachableMessage, {{"cause", {cause}}}).toError(call);
}

bool is(const std::optional<Fault>& fault, Fault::Kind kind) {
    return fault && fault->kind == kind;
}

} // namespace

// `worker_` is declared last, so everything that `work` uses exists before the thread starts.
RequestQueue::RequestQueue(std::unique_ptr<Transport> transport, const Clock& clock)
    : clock_(clock), transport_(std::move(transport)), worker_([this] { work(); }) {}

RequestQueue::~RequestQueue() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

void RequestQueue::submit(std::string_view call, Encode encode, Decode decode, Callbacks callbacks) {
    const std::uint64_t id = nextId_++;
    callbacks_.emplace(id, std::move(callbacks));
    // The job and its outcome keep `call` as a view, so its text must outlive both. The fault is
    // drawn here, on the game's thread, which spares Faults a lock.
    Job job{id, call, std::move(encode), decode, clock_.now(), Transport::Instant::clock::now(), faults_.onCall(call)};
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    changed_.notify_all();
}

void RequestQueue::deliverAnswers(const online::OnlineService::OnException& onException) {
    // Delayed outcomes go ahead of those that have just arrived.
    std::vector<Outcome> outcomes = std::exchange(delayed_, {});
    {
        const std::lock_guard lock(mutex_);
        std::ranges::move(arrived_, std::back_inserter(outcomes));
        arrived_.clear();
    }
    for (Outcome& outcome : outcomes) {
        // With 2 to skip, the outcome is put back by two deliveries and runs in the third.
        if (outcome.deliveriesToSkip-- > 0) {
            delayed_.push_back(std::move(outcome));
            continue;
        }
        try {
            runCallback(outcome);
        } catch (const std::exception& failure) {
            if (onException) {
                onException(outcome.call, failure);
            } else {
                logging::error("exception in a callback of {}: {}", outcome.call, failure.what());
            }
        }
    }
}

void RequestQueue::runCallback(const Outcome& outcome) {
    // Taken out before it runs, so that a callback may call `dropPendingCallbacks` without
    // destroying itself. No entry means that it was dropped.
    const auto entry = callbacks_.extract(outcome.id);
    if (!entry) return;
    const auto& [onAnswer, onError] = entry.mapped();
    if (!outcome.error) {
        onAnswer(outcome.answer);
    } else if (onError) {
        onError(*outcome.error);
    }
}

void RequestQueue::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    // Idle means that the outcomes have arrived, not that their callbacks have run.
    changed_.wait(lock, [&] { return jobs_.empty(); });
}

void RequestQueue::dropPendingCallbacks() {
    callbacks_.clear();
    delayed_.clear();
}

void RequestQueue::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
        // Reached with no jobs only when stopping, so the jobs still queued are carried out first.
        if (jobs_.empty()) break;
        const Job job = std::move(jobs_.front());
        lock.unlock();
        Outcome outcome = carryOut(job);
        lock.lock();
        arrived_.push_back(std::move(outcome));
        jobs_.pop_front();
        changed_.notify_all();
    }
    // Destroyed on the worker, where the embedded transport takes its last copy.
    transport_.reset();
}

RequestQueue::Outcome RequestQueue::carryOut(const Job& job) {
    Outcome outcome{job.id, job.call, is(job.fault, Fault::Kind::Delay) ? job.fault->frames : 0};
    try {
        exchange(job, outcome);
    } catch (const Refusal& refusal) {
        outcome.error = refusal.toError(job.call);
    } catch (const std::exception& failure) {
        outcome.error = unreachable(job.call, failure.what());
    }
    return outcome;
}

void RequestQueue::exchange(const Job& job, Outcome& outcome) {
    // Fail strikes before the service sees the request; Drop, below, after it was carried out, so
    // that its effects stand and only the reply is lost.
    if (is(job.fault, Fault::Kind::Fail)) throw Refusal(job.fault->code, unreachableMessage);
    const std::string arguments = job.encode();
    wire::Reply reply =
        transport_->exchange({std::string(job.call), sessionToken_, arguments, job.madeAt}, job.queuedAt);
    // Tried once. The repeat keeps the arguments, the time and the deadline of the first attempt.
    if (reply.error && reply.error->code == ErrorCode::NotSignedIn && signInAgain(job)) {
        reply = transport_->exchange({std::string(job.call), sessionToken_, arguments, job.madeAt}, job.queuedAt);
    }
    if (is(job.fault, Fault::Kind::Drop)) throw std::runtime_error("timed out");

    outcome.error = std::move(reply.error);
    if (outcome.error) return;
    outcome.answer = job.decode(reply.answer);
    if (const auto* session = std::any_cast<Session>(&outcome.answer)) {
        sessionToken_ = session->token;
        // A session that ends is renewed for the same account, never by making a new one.
        const auto [titleId, deviceId, createAccount] = calls::signIn.decodeArguments(arguments);
        signInArguments_ = calls::signIn.encodeArguments(titleId, deviceId, false);
    }
}

bool RequestQueue::signInAgain(const Job& job) {
    if (!signInArguments_) return false;
    const wire::Reply reply =
        transport_->exchange({std::string(calls::signIn.name), "", *signInArguments_, job.madeAt}, job.queuedAt);
    // The caller then gets the first NotSignedIn error.
    if (reply.error) return false;
    sessionToken_ = wire::decode<Session>(reply.answer).token;
    return true;
}

} // namespace pinvale::service
