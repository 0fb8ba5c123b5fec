/*
 * Draws a level's code as a QR picture and opens the poster with it. The two steps that can fail,
 * the encoding and the miniature, come first, so a failure leaves the poster's picture and texts
 * untouched.
 */
#include "userlevels/QRCodeGeneratorScript.h"

#include "backend/UGCLevel.h"
#include "levelcode/levelCreator.h"
#include "platform/core/QrCode.h"
#include "shell/Messages.h"

namespace pinvale {
namespace {

constexpr std::uint32_t black = 0x000000FF;
constexpr std::uint32_t white = 0xFFFFFFFF;

} // namespace

std::optional<Picture> QRCodeGeneratorScript::GenerateQRCodeTexture(std::string_view text) {
    const auto code = QrCode::encode(text);
    if (!code) return std::nullopt;

    const int end = code->size + QrCode::quietZone;
    std::vector<std::uint32_t> pixels;
    // Coordinates start below 0, so the margin is asked of `isDark` too. A code of 21 modules with
    // a margin of 4 runs from -4 to 24, a side of 29.
    for (int row = -QrCode::quietZone; row < end; ++row) {
        for (int column = -QrCode::quietZone; column < end; ++column) {
            pixels.push_back(code->isDark(column, row) ? black : white);
        }
    }
    const int side = end + QrCode::quietZone;
    return Picture::pixels(side, side, std::move(pixels));
}

void QRCodeGeneratorScript::showQRCode(const BackEnd::UGCLevel& level) {
    const auto texture = GenerateQRCodeTexture(level.code);
    if (!texture) return messages::error("This level is too large for a QR code. Copy its code instead");
    const auto bounceCount = levelCreator::instance->readCodeJustSprites(level.code, *miniature);
    // Here the poster stays closed without a message from this method.
    if (!bounceCount) return;

    qrCodeImage->picture = *texture;
    counterText->text = std::to_string(*bounceCount);
    creditsText->text = level.displayProperty.creatorDisplayName;
    poster->show();
}

} // namespace pinvale
