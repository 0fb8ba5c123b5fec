#pragma once

#include <string>
#include <vector>

#include "play/LevelList.h"

// The service's starting catalog (assets/service/README.md).
namespace pinvale::levels {

class Designer;

struct Catalog {
    std::string json;
    std::vector<ListedLevel> levels; ///< All that it holds, with their solutions.
};

Catalog designCatalog(Designer& designer);

/// The codes of the playable levels in a catalog file.
std::vector<std::string> levelCodesIn(const std::string& catalogJson);

} // namespace pinvale::levels
