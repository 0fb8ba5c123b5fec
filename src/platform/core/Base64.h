#pragma once

#include "platform/core/Result.h"

#include <string>
#include <string_view>

namespace pinvale {

/// The standard alphabet, with padding and without line breaks.
std::string toBase64(std::string_view bytes);

/// Skips white space; fails on any other stray character and on wrong padding.
Result<std::string> fromBase64(std::string_view text);

} // namespace pinvale
