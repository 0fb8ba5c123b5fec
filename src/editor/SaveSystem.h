#pragma once

#include <string>
#include <vector>

/// The two lists of levels on the device, oldest first. Each is kept as parallel list files, of which the codes decide
/// how many levels there are.
namespace pinvale::SaveSystem {

struct StoredLevel {
    std::string code;
    std::string name;
    bool solved = false;
    bool published = false; ///< Of creative levels only.
};
using StoredLevels = std::vector<StoredLevel>;

/// `previous` is set when a file was damaged and had to be loaded as it was before its last save.
StoredLevels LoadCodes(bool& previous);
StoredLevels LoadCodes();
void SaveCodes(const StoredLevels& levels);

StoredLevels LoadCodesCreative(bool& previous);
StoredLevels LoadCodesCreative();
void SaveCodesCreative(const StoredLevels& levels);

} // namespace pinvale::SaveSystem
