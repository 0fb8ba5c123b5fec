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

/// Replaces files on a thread of its own, so that no frame waits for the disk; a failure goes to the log.
///
/// A write takes the place of the copy of the same file that still waits: however far the disk falls behind, only a
/// file's newest bytes wait, and the file ends up as if every write had been done in order. Files reach the disk in
/// the order of their newest writes, so a file written again goes after everything asked for in between; files that
/// must reach the disk in a given order are written again together, in that order, under one `Together`.
class FileWriter {
public:
    /// Makes a file's bytes. It may run on either thread, so it must own what it reads.
    using Content = std::function<std::string()>;
    /// Whether bytes read back are sound. Runs on the writing thread.
    using Check = std::function<bool(std::string_view)>;

    /// While one lives, the thread starts no further file, so that it never sees only part of a group of writes.
    class [[nodiscard]] Together {
    public:
        explicit Together(FileWriter& writer);
        ~Together();
        Together(const Together&) = delete;
        Together& operator=(const Together&) = delete;

    private:
        FileWriter& writer_;
    };

    FileWriter();
    ~FileWriter(); ///< Finishes every write.

    /// With `keepPrevious`, the file as it was, if it passes that check, is kept as NAME.previous before it is
    /// replaced; a NAME.previous that does not pass is set aside rather than replaced.
    void write(std::filesystem::path path, Content content, Check keepPrevious = {});

    /// What `path` will hold once the queue is through; nothing when no write to it waits.
    std::optional<std::string> pending(const std::filesystem::path& path) const;

    /// Returns when everything asked for is on disk, even while a `Together` lives.
    void drain();

private:
    struct Job {
        std::filesystem::path path;
        Content content;
        Check keepPrevious;
    };

    bool mayStart() const { return !jobs_.empty() && (togethers_ == 0 || hurry_ || stopping_); }
    void run();
    void writeFirst(std::unique_lock<std::mutex>& lock);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;       ///< What waits, at most one for each file.
    std::optional<Job> writing_; ///< Only the thread changes it, and only under the lock.
    bool hurry_ = false;
    bool stopping_ = false;
    int togethers_ = 0;
    std::thread thread_;
};

} // namespace pinvale
