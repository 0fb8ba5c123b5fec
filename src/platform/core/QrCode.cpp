/*
 * Encodes the bytes with libqrencode and copies the symbol, row by row, into a list of dark and
 * light modules, while a unique_ptr frees the library's own copy on every return.
 */
#include "platform/core/QrCode.h"

#include <qrencode.h>

#include <memory>

namespace pinvale {

Result<QrCode> QrCode::encode(std::string_view text) {
    constexpr int smallestVersionThatFits = 0;
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> symbol(
        QRcode_encodeData(static_cast<int>(text.size()), reinterpret_cast<const unsigned char*>(text.data()),
                          smallestVersionThatFits, QR_ECLEVEL_L),
        QRcode_free);
    if (!symbol) return Failure{"the text does not fit a QR code"};

    QrCode code{.size = symbol->width};
    // The lowest bit of each byte means dark; the others tell the module's role.
    for (int i = 0; i < code.size * code.size; ++i) code.modules.push_back(symbol->data[i] & 1);
    return code;
}

} // namespace pinvale
