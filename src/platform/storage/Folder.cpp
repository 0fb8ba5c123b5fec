/*
 * Maps plain names to paths in one folder and puts the writer's pending content in front of the
 * disk: a lookup asks the writer first and turns to the file only when it has nothing. A file that
 * cannot be read is set aside, and the caller sees it as absent.
 */
#include "platform/storage/Folder.h"

#include "platform/core/Log.h"
#include "platform/storage/FileWriter.h"
#include "platform/storage/Files.h"

namespace pinvale {
namespace fs = std::filesystem;

fs::path Folder::pathOf(std::string_view name) const {
    // Joining an absolute path would replace path_ altogether, so only the last part is joined:
    // "/a.fun" gives a.fun inside path_.
    return path_ / fs::path(name).filename();
}

bool Folder::exists(std::string_view name) const {
    std::error_code ignored;
    return writer_.pending(pathOf(name)) || fs::exists(pathOf(name), ignored);
}

std::optional<std::string> Folder::read(std::string_view name) {
    if (auto content = writer_.pending(pathOf(name))) return content;
    if (!exists(name)) return std::nullopt;
    auto content = readFile(pathOf(name));
    if (content) return std::move(*content);
    setAside(name, content.failure().message);
    return std::nullopt;
}

void Folder::write(std::string_view name, std::string content) {
    writeLater(name, [content = std::move(content)] { return content; });
}

void Folder::writeLater(std::string_view name, std::function<std::string()> content, FileWriter::Check keepPrevious) {
    writer_.write(pathOf(name), std::move(content), std::move(keepPrevious));
}

std::optional<std::filesystem::path> Folder::setAside(std::string_view name, std::string_view reason) {
    // Drained before the rename, so that the rename meets the file as earlier writes leave it.
    writer_.drain();
    const auto aside = setAsideFile(pathOf(name));
    logging::warning("{} is damaged ({}); {}", pathOf(name).string(), reason,
                     aside ? "kept as " + aside->filename().string() : aside.failure().message);
    return aside ? std::optional(*aside) : std::nullopt;
}

} // namespace pinvale
