#pragma once

#include <SDL.h>
#include <fmt/core.h>

#include <memory>
#include <stdexcept>
#include <string_view>

// Ownership and errors for SDL's C interface. For the platform's own sources only.
namespace pinvale::sdl {

struct Deleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using Owned = std::unique_ptr<T, Deleter>;

/// Throws "cannot `action`: " and SDL's reason.
[[noreturn]] inline void fail(std::string_view action) {
    throw std::runtime_error(fmt::format("cannot {}: {}", action, SDL_GetError()));
}

template <class T>
Owned<T> own(T* made, std::string_view action) {
    if (!made) fail(action);
    return Owned<T>(made);
}

} // namespace pinvale::sdl
