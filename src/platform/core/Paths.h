#pragma once

#include <filesystem>
#include <string_view>

namespace pinvale {

/// The path of `relative` in the shipped assets folder, which is found from the running program, not from the
/// working folder.
std::filesystem::path assetPath(std::string_view relative);

/// The path of another of our programs, such as "pinvale-server", beside the running one.
std::filesystem::path programPath(std::string_view name);

std::string_view programVersion();

} // namespace pinvale
