#pragma once

#include "platform/core/Result.h"

#include <string>
#include <string_view>

namespace pinvale {

/// Compresses at zlib's default level. The header holds no time, so equal inputs give equal outputs.
std::string gzip(std::string_view bytes);

/// Fails on a damaged or cut stream, and as soon as the output passes `maxBytes`.
Result<std::string> gunzip(std::string_view bytes, std::size_t maxBytes = 1 << 20);

/// The same for a zlib stream, which is what HTTP calls "deflate".
Result<std::string> unzlib(std::string_view bytes, std::size_t maxBytes);

} // namespace pinvale
