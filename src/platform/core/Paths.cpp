#include "platform/core/Paths.h"

namespace pinvale {
namespace fs = std::filesystem;
namespace {

const fs::path& programFolder() {
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

// A program built outside the source tree finds no assets above it, and so uses those of the tree it was built from.
fs::path findAssets() {
    for (fs::path folder = programFolder(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::is_directory(folder / "assets")) return folder / "assets";
    }
    return PINVALE_SOURCE_ASSETS;
}

} // namespace

fs::path assetPath(std::string_view relative) {
    static const fs::path assets = findAssets();
    return assets / relative;
}

fs::path programPath(std::string_view name) {
    return programFolder() / name;
}

std::string_view programVersion() {
    return PINVALE_VERSION;
}

} // namespace pinvale
