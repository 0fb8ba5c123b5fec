#include "platform/storage/FileWriter.h"

#include "platform/core/Log.h"
#include "platform/storage/Files.h"

#include <algorithm>

namespace pinvale {
namespace {

/// Spares the disk when a file changes every frame, yet is shorter than the time between two edits by hand.
constexpr std::chrono::milliseconds restBetweenBatches(50);

} // namespace

FileWriter::FileWriter() : thread_([this] { run(); }) {}

FileWriter::~FileWriter() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void FileWriter::write(std::filesystem::path path, Content content) {
    const std::scoped_lock lock(mutex_);
    // Only the last job may be overtaken: dropping an earlier one would let other files pass it.
    const bool lastWaits = jobs_.size() > (writing_ ? 1 : 0);
    if (lastWaits && jobs_.back().path == path) jobs_.pop_back();
    jobs_.push_back({std::move(path), std::move(content)});
    if (jobs_.size() == 1 && !lastWaits) changed_.notify_all();
}

std::optional<std::string> FileWriter::pending(const std::filesystem::path& path) const {
    const std::scoped_lock lock(mutex_);
    const auto last = std::find_if(jobs_.rbegin(), jobs_.rend(), [&](const Job& job) { return job.path == path; });
    if (last == jobs_.rend()) return std::nullopt;
    return last->content();
}

void FileWriter::drain() {
    std::unique_lock lock(mutex_);
    hurry_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this] { return jobs_.empty(); });
    hurry_ = false;
}

void FileWriter::run() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;
        for (std::size_t batch = jobs_.size(); batch > 0; --batch) writeFirst(lock);
        changed_.notify_all();
        changed_.wait_for(lock, restBetweenBatches, [this] { return stopping_ || (hurry_ && !jobs_.empty()); });
    }
}

void FileWriter::writeFirst(std::unique_lock<std::mutex>& lock) {
    const Job& job = jobs_.front(); // Appending to a deque moves nothing.
    writing_ = true;
    lock.unlock();
    if (const auto failure = replaceFile(job.path, job.content())) logging::error("{}", failure->message);
    lock.lock();
    writing_ = false;
    jobs_.pop_front();
}

} // namespace pinvale
