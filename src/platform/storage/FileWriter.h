#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace pinvale {

/// Replaces files on a thread of its own, so that no frame waits for the disk. Files reach the disk in the order
/// asked for; a failure goes to the log.
class FileWriter {
public:
    /// Makes a file's bytes. It may run on either thread, so it must own what it reads.
    using Content = std::function<std::string()>;

    FileWriter();
    ~FileWriter(); ///< Finishes every write.

    void write(std::filesystem::path path, Content content);

    /// What `path` will hold once the queue is through; nothing when no write to it waits.
    std::optional<std::string> pending(const std::filesystem::path& path) const;

    /// Returns when everything asked for is on disk.
    void drain();

private:
    struct Job {
        std::filesystem::path path;
        Content content;
    };

    void run();
    void writeFirst(std::unique_lock<std::mutex>& lock);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_; ///< The first stays here while it is written.
    bool writing_ = false;
    bool hurry_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace pinvale
