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

/// Returns false when the column had to go back a save that took a level out, so that its rows no longer match.
template <class T>
bool loadColumn(std::string_view file, StoredLevels& levels, T StoredLevel::*field, bool& previous) {
    if (file.empty()) return true;
    const auto column = loadListOrPrevious<T>(dataFolder().shared(), file);
    previous = previous || column.previous;
    for (std::size_t i = 0; i < std::min(column.list.size(), levels.size()); ++i) levels[i].*field = column.list[i];
    return !column.previous || column.list.size() <= levels.size();
}

template <class T>
void saveColumn(std::string_view file, const StoredLevels& levels, T StoredLevel::*field) {
    if (file.empty()) return;
    std::vector<T> column;
    for (const StoredLevel& level : levels) column.push_back(level.*field);
    saveList(dataFolder().shared(), file, column);
}

/// Puts the column as it was before its last save back in its place, if that version is sound.
template <class T>
void putBackPrevious(std::string_view file) {
    if (file.empty()) return;
    Folder& folder = dataFolder().shared();
    const std::string previous = std::string(file) + ".previous";
    if (!folder.exists(previous)) return;
    auto bytes = folder.read(previous);
    if (bytes && decodeList<T>(*bytes)) folder.write(file, std::move(*bytes));
}

/// Returns false when the rows of the columns no longer match.
bool loadColumns(const ListFiles& files, StoredLevels& levels, bool& previous) {
    auto codes = loadListOrPrevious<std::string>(dataFolder().shared(), files.codes);
    previous = codes.previous;
    for (std::string& code : codes.list) levels.push_back({std::move(code)});
    const bool names = loadColumn(files.names, levels, &StoredLevel::name, previous);
    const bool solved = loadColumn(files.solved, levels, &StoredLevel::solved, previous);
    const bool published = loadColumn(files.published, levels, &StoredLevel::published, previous);
    return !codes.previous && names && solved && published;
}

StoredLevels load(const ListFiles& files, bool& previous) {
    StoredLevels levels;
    if (loadColumns(files, levels, previous)) return levels;
    // Each save writes every column. Levels are added at the end, so a column a save behind still fits the rows
    // before the new one; but where the codes went back, or the last save took a level out, every column goes back
    // with them, so that each level keeps its own name and marks.
    putBackPrevious<std::string>(files.codes);
    putBackPrevious<std::string>(files.names);
    putBackPrevious<bool>(files.solved);
    putBackPrevious<bool>(files.published);
    levels.clear();
    bool again = false;
    loadColumns(files, levels, again);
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
