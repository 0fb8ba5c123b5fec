/*
 * Queues file replacements under one mutex and carries them out on a background thread, with the
 * lock released while the disk works. One condition variable serves both sides: callers signal new
 * work, the end of a group, a drain or the stop, and the thread signals the end of a round. A job
 * moves from the queue to `writing_` and is cleared only when done, so pending() and drain() can
 * see it all the way.
 */
#include "platform/storage/FileWriter.h"

#include "platform/core/Log.h"
#include "platform/storage/Files.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace pinvale {
namespace {

/// Spares the disk when a file changes every frame, yet is shorter than the time between two edits by hand.
constexpr std::chrono::milliseconds restBetweenBatches(50);

/// A link, so that the file itself stays in place until its replacement is.
void keepPrevious(const std::filesystem::path& path, const FileWriter::Check& isSound) {
    const auto current = readFile(path);
    // With no sound current file there is nothing worth keeping, and the older NAME.previous stays
    // as it is.
    if (!current || !isSound(*current)) return;
    const std::filesystem::path previous = path.string() + ".previous";
    std::error_code absent;
    if (std::filesystem::exists(previous, absent)) {
        const auto kept = readFile(previous);
        if (!kept || !isSound(*kept)) {
            const auto aside = setAsideFile(previous);
            logging::warning("{} is damaged; {}", previous.string(),
                             aside ? "kept as " + aside->filename().string() : aside.failure().message);
            if (!aside) return;
        }
    }
    const std::filesystem::path draft = previous.string() + ".new";
    ::unlink(draft.c_str());
    // link() fails when the new name exists, so the link is made under a draft name and renamed
    // over the old copy, which stays in place until then.
    if (::link(path.c_str(), draft.c_str()) != 0 || ::rename(draft.c_str(), previous.c_str()) != 0) {
        logging::error("cannot keep {}: {}", previous.string(), std::generic_category().message(errno));
        ::unlink(draft.c_str());
    }
}

} // namespace

// The thread uses the other members at once, so `thread_` must stay the last one declared: members
// are built in that order.
FileWriter::FileWriter() : thread_([this] { run(); }) {}

FileWriter::~FileWriter() {
    {
        const std::scoped_lock lock(mutex_);
        // Lets waiting files start even while a `Together` lives; run() returns only once the
        // queue is empty, so join() waits for all of them.
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

FileWriter::Together::Together(FileWriter& writer) : writer_(writer) {
    const std::scoped_lock lock(writer_.mutex_);
    // A count, not a flag, so groups may overlap: files wait until the last one ends.
    ++writer_.togethers_;
}

FileWriter::Together::~Together() {
    {
        const std::scoped_lock lock(writer_.mutex_);
        --writer_.togethers_;
    }
    writer_.changed_.notify_all();
}

void FileWriter::write(std::filesystem::path path, Content content, Check keepPrevious) {
    {
        const std::scoped_lock lock(mutex_);
        // The older copy gives way, so the file goes after everything asked for in between.
        const auto waiting = std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& job) { return job.path == path; });
        // With A and B waiting, a new write of A leaves the order B, A.
        if (waiting != jobs_.end()) jobs_.erase(waiting);
        jobs_.push_back({std::move(path), std::move(content), std::move(keepPrevious)});
    }
    changed_.notify_all();
}

std::optional<std::string> FileWriter::pending(const std::filesystem::path& path) const {
    const std::scoped_lock lock(mutex_);
    const auto waiting = std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& job) { return job.path == path; });
    // The waiting copy is newer than the one being written, so it is looked for first. The content
    // runs under the lock here, so it must not call back into this writer.
    if (waiting != jobs_.end()) return waiting->content();
    if (writing_ && writing_->path == path) return writing_->content();
    return std::nullopt;
}

void FileWriter::drain() {
    std::unique_lock lock(mutex_);
    hurry_ = true;
    changed_.notify_all();
    // An empty queue is not enough, as the last job has left it while its file is still being
    // written.
    changed_.wait(lock, [this] { return jobs_.empty() && !writing_; });
    hurry_ = false;
}

void FileWriter::run() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return mayStart() || (stopping_ && jobs_.empty()); });
        // The wait ends with an empty queue only when stopping, so this is the thread's one way
        // out.
        if (jobs_.empty()) return;
        // A round writes as many files as wait now; a file asked for meanwhile may still join it.
        for (std::size_t round = jobs_.size(); round > 0 && mayStart(); --round) writeFirst(lock);
        changed_.notify_all();
        // Writes that arrive during the rest gather for the next round; stopping, or a drain with
        // files waiting, cuts it short.
        changed_.wait_for(lock, restBetweenBatches, [this] { return stopping_ || (hurry_ && !jobs_.empty()); });
    }
}

void FileWriter::writeFirst(std::unique_lock<std::mutex>& lock) {
    writing_ = std::move(jobs_.front());
    jobs_.pop_front();
    // Read without the lock below, which holds because no other thread changes `writing_`.
    const Job& job = *writing_;
    lock.unlock();
    // Must come before the replacement, while the old bytes still stand under the file's name.
    if (job.keepPrevious) keepPrevious(job.path, job.keepPrevious);
    // A failed write is logged and not tried again; the job counts as done, so drain() returns all
    // the same.
    if (const auto failure = replaceFile(job.path, job.content())) logging::error("{}", failure->message);
    lock.lock();
    writing_.reset();
}

} // namespace pinvale
