/*
 * Reads and writes the desktop's clipboard through SDL, or a string inside the process when there
 * is no video driver or it is the offscreen one.
 */
#include <SDL.h>

#include "platform/input/Input.h"

namespace pinvale {
namespace {

std::string ownClipboard;

bool hasDesktop() {
    const char* const driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) != "offscreen";
}

} // namespace

std::string clipboardText() {
    if (!hasDesktop()) return ownClipboard;
    // SDL hands over memory that must go back through SDL_free; the returned string is a copy made
    // before that.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void setClipboardText(const std::string& text) {
    if (hasDesktop()) {
        SDL_SetClipboardText(text.c_str());
    } else {
        ownClipboard = text;
    }
}

} // namespace pinvale
