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
void loadColumn(std::string_view file, StoredLevels& levels, T StoredLevel::*field) {
    if (file.empty()) return;
    const std::vector<T> column = loadList<T>(dataFolder().shared(), file);
    for (std::size_t i = 0; i < std::min(column.size(), levels.size()); ++i) levels[i].*field = column[i];
}

template <class T>
void saveColumn(std::string_view file, const StoredLevels& levels, T StoredLevel::*field) {
    if (file.empty()) return;
    std::vector<T> column;
    for (const StoredLevel& level : levels) column.push_back(level.*field);
    saveList(dataFolder().shared(), file, column);
}

StoredLevels load(const ListFiles& files) {
    StoredLevels levels;
    for (std::string& code : loadList<std::string>(dataFolder().shared(), files.codes)) {
        levels.push_back({std::move(code)});
    }
    loadColumn(files.names, levels, &StoredLevel::name);
    loadColumn(files.solved, levels, &StoredLevel::solved);
    loadColumn(files.published, levels, &StoredLevel::published);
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

StoredLevels LoadCodes() {
    return load(codeFiles);
}

void SaveCodes(const StoredLevels& levels) {
    save(codeFiles, levels);
}

StoredLevels LoadCodesCreative() {
    return load(creativeFiles);
}

void SaveCodesCreative(const StoredLevels& levels) {
    save(creativeFiles, levels);
}

} // namespace pinvale::SaveSystem
