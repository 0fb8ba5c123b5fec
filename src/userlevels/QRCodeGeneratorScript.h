#pragma once

#include "userlevels/userLevel.h"

namespace pinvale {

/// The poster of a level: its code as a QR code, a miniature and its creator's name. It covers the screen that it was
/// opened from, and leaves that as it is.
class QRCodeGeneratorScript : public Manager {
public:
    static inline Ref<QRCodeGeneratorScript> instance;

    Ref<Object> poster;
    Ref<Image> qrCodeImage;
    std::shared_ptr<userLevel> miniature;
    Ref<Text> counterText;
    Ref<Text> creditsText;

    /// Black on white, one pixel a module, with the quiet zone. Nothing for a text that no QR code can hold.
    static std::optional<Picture> GenerateQRCodeTexture(std::string_view text);

    /// For a code that is too long the poster stays closed, and the player is told.
    void showQRCode(const BackEnd::UGCLevel& level);
    void deactivateQRCode() { poster->hide(); }
};

} // namespace pinvale
