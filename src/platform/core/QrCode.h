#pragma once

#include "platform/core/Result.h"

#include <string_view>
#include <vector>

namespace pinvale {

/// The square of modules of a QR code, without its quiet zone.
struct QrCode {
    /// The width, in modules, of the light border that a scanner needs.
    static constexpr int quietZone = 4;

    /// Byte mode at the lowest error correction. Fails on an empty text and above 2,953 bytes.
    static Result<QrCode> encode(std::string_view text);

    /// Rows count from the top. Everything outside the square is light.
    bool isDark(int column, int row) const {
        return column >= 0 && column < size && row >= 0 && row < size && modules[row * size + column];
    }

    int size = 0;
    std::vector<bool> modules;
};

} // namespace pinvale
