#include "editor/SaveSystem.h"

#include "platform/host/Environment.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/ListFile.h"

namespace pinvale::SaveSystem {
namespace {

struct ListFiles {
    std::string_view codes, names, solved, published;
};

constexpr ListFiles codeFiles{"/levelCodes.fun", "/levelNames.fun", "/levelsSolvedList.fun", {}};
constexpr ListFiles creativeFiles{"/levelCodesCreative.fun", "/levelNamesCreative.fun", "/levelsSolvedListCreative.fun",
                                  "/isPublishedList.fun"};

template <class T>
void loadColumn(std::string_view file, StoredLevels& levels, T StoredLevel::*field, bool& previous) {
    if (file.empty()) return;
    const auto column = loadListOrPrevious<T>(dataFolder().shared(), file);
    previous = previous || column.previous;
    for (std::size_t i = 0; i < std::min(column.list.size(), levels.size()); ++i) levels[i].*field = column.list[i];
}

template <class T>
void saveColumn(std::string_view file, const StoredLevels& levels, T StoredLevel::*field) {
    if (file.empty()) return;
    std::vector<T> column;
    for (const StoredLevel& level : levels) column.push_back(level.*field);
    saveList(dataFolder().shared(), file, column);
}

StoredLevels load(const ListFiles& files, bool& previous) {
    StoredLevels levels;
    auto codes = loadListOrPrevious<std::string>(dataFolder().shared(), files.codes);
    previous = codes.previous;
    for (std::string& code : codes.list) levels.push_back({std::move(code)});
    loadColumn(files.names, levels, &StoredLevel::name, previous);
    loadColumn(files.solved, levels, &StoredLevel::solved, previous);
    loadColumn(files.published, levels, &StoredLevel::published, previous);
    return levels;
}

void save(const ListFiles& files, const StoredLevels& levels) {
    // The codes go last: were the game killed in between, a changed level must not keep its old marks.
    const auto together = dataFolder().shared().together();
    saveColumn(files.names, levels, &StoredLevel::name);
    saveColumn(files.solved, levels, &StoredLevel::solved);
    saveColumn(files.published, levels, &StoredLevel::published);
    saveColumn(files.codes, levels, &StoredLevel::code);
}

} // namespace

StoredLevels LoadCodes(bool& previous) {
    return load(codeFiles, previous);
}

StoredLevels LoadCodes() {
    bool previous = false;
    return LoadCodes(previous);
}

void SaveCodes(const StoredLevels& levels) {
    save(codeFiles, levels);
}

StoredLevels LoadCodesCreative(bool& previous) {
    return load(creativeFiles, previous);
}

StoredLevels LoadCodesCreative() {
    bool previous = false;
    return LoadCodesCreative(previous);
}

void SaveCodesCreative(const StoredLevels& levels) {
    save(creativeFiles, levels);
}

} // namespace pinvale::SaveSystem
