#pragma once

#include "platform/storage/FileWriter.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace pinvale {

/// A folder of the game's own files. Writing returns at once and is atomic; reading sees every earlier write.
/// A name is a plain file name; a leading slash is ignored.
class Folder {
public:
    Folder(std::filesystem::path path, FileWriter& writer) : path_(std::move(path)), writer_(writer) {}

    const std::filesystem::path& path() const { return path_; }

    /// For a folder that has been moved or replaced: later reads and writes go to `path`. Every earlier write must
    /// be on the disk.
    void moveTo(std::filesystem::path path) { path_ = std::move(path); }
    std::filesystem::path pathOf(std::string_view name) const;

    bool exists(std::string_view name) const;

    /// Nothing when the file is absent, or cannot be read and has been set aside.
    std::optional<std::string> read(std::string_view name);

    void write(std::string_view name, std::string content);

    /// Leaves the making of the bytes to the writing thread; `content` must own what it reads. With `keepPrevious`,
    /// the file as it was is kept as NAME.previous if sound (FileWriter::write).
    void writeLater(std::string_view name, std::function<std::string()> content, FileWriter::Check keepPrevious = {});

    /// Files written while it lives reach the disk in the order they were written, however often they are written.
    FileWriter::Together together() { return FileWriter::Together(writer_); }

    /// Logs `reason` and keeps the file as NAME.damaged, so that the next write does not destroy it. Returns where
    /// it was kept, if it could be moved.
    std::optional<std::filesystem::path> setAside(std::string_view name, std::string_view reason);

private:
    std::filesystem::path path_;
    FileWriter& writer_;
};

} // namespace pinvale
