#pragma once

#include "platform/storage/Folder.h"

#include <nlohmann/json_fwd.hpp>

namespace pinvale {

/// The JSON object in a file. Empty when the file is absent, or holds something else and has been set aside.
nlohmann::json readJsonObject(Folder& folder, std::string_view name);

} // namespace pinvale
