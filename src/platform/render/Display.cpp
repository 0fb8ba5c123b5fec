/*
 * Turns the scene into a picture in two steps: painting fills a draw list with triangles, and
 * submitting clears the renderer and draws that list. Showing a frame compares the new list with
 * the one on the screen between the two steps and may stop there, while capturing goes through
 * both and reads the pixels back. Both work on one Device, which owns the window, the renderer and
 * the lists.
 */
#include "platform/render/Display.h"

#include "platform/render/Camera.h"
#include "platform/render/DrawOrder.h"
#include "platform/render/Painter.h"
#include "platform/scene/Scene.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace pinvale {
namespace {

/// The share of the desktop's height that a new window may take.
constexpr float tallestWindow = 0.92f;

// Mesa does not free all that it allocates before it is unloaded.
#ifdef __SANITIZE_ADDRESS__
using IgnoreLeaks = __lsan::ScopedDisabler;
#else
struct IgnoreLeaks {};
#endif

// Copying is deleted because each instance quits the subsystem once, to match its own start.
class VideoSystem {
public:
    // The hints must be set before the subsystem starts, which is when SDL picks its driver. The
    // override priority beats an SDL_VIDEODRIVER variable in the environment, whereas the default
    // priority gives way to it.
    explicit VideoSystem(bool offscreen) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Left to itself, SDL would fall back on a driver that shows nothing.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : desktopDrivers(),
                                offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) sdl::fail("open a display");
    }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

private:
    static const char* desktopDrivers() { return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11"; }
};

// Shrinks to fit the desktop's height and keeps the proportions: for 540x960 on 900 usable pixels
// the factor is 0.92 * 900 / 960 = 0.8625, which gives 466x828. If the desktop's bounds can't be
// read, the requested size stands.
sdl::Owned<SDL_Window> openWindow(const Display::Options& options) {
    Pixels size = options.size;
    if (SDL_Rect desktop; !options.offscreen && SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        size = glm::round(Vec2(size) * std::min(1.0f, tallestWindow * desktop.h / size.y));
    }
    const Uint32 flags = SDL_WINDOW_OPENGL | (options.offscreen ? 0 : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    auto window = sdl::own(
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags),
        "open a window");
    if (!options.offscreen) SDL_SetWindowMinimumSize(window.get(), screenSize.x / 3, screenSize.y / 3);
    return window;
}

} // namespace

// A window of 1000x960 gives scale 1 and an area from (230, 0) to (770, 960). The logical origin
// then maps to (230, 960), as y is flipped. Without the max, a rounding error just below zero
// would be floored to -1.
Letterbox::Letterbox(Vec2 windowSize) {
    const float scale = std::min(windowSize.x / screenSize.x, windowSize.y / screenSize.y);
    const Vec2 corner = glm::floor(glm::max(windowSize - screenSize * scale, 0.0f) / 2.0f);
    area = {corner, corner + screenSize * scale};
    screenToWindow = {{scale, 0}, {0, -scale}, {area.min.x, area.max.y}};
}

// The order of the members matters: each is built from those above it, and destruction runs
// backwards, so the textures go before the renderer, the renderer before the window, and the video
// system last.
struct Display::Device {
    explicit Device(const Options& options)
        : video(options.offscreen),
          window(openWindow(options)),
          renderer(sdl::own(
              SDL_CreateRenderer(window.get(), -1,
                                 SDL_RENDERER_ACCELERATED | (options.offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC)),
              "draw with OpenGL")),
          textures(*renderer, options.textureBudget) {}

    VideoSystem video;
    sdl::Owned<SDL_Window> window;
    sdl::Owned<SDL_Renderer> renderer;
    TextureCache textures;
    DrawList list;
    DrawList shownList; ///< Of the picture on the screen.
    Painter painter{list, textures};
    DrawOrder order;
};

Display::Display(const Options& options) : background_(options.background) {
    [[maybe_unused]] const IgnoreLeaks inTheDriver;
    device_ = std::make_unique<Device>(options);
}

// Defined here because unique_ptr can delete a Device only where that type is complete.
Display::~Display() = default;

bool Display::present() {
    [[maybe_unused]] const IgnoreLeaks inTheDriver;
    // Braces evaluate from left to right, so the count includes rasters made while painting this
    // very frame.
    const Shown picture{paintScene(), device_->textures.rastersMade()};
    // The raster count is compared too because the list knows its texture pages by address, not by
    // content. An empty shown_ equals no picture, so the first call and one after invalidate() go
    // on to draw.
    if (picture == shown_ && device_->list == device_->shownList) return false;
    submit();
    SDL_RenderPresent(device_->renderer.get());
    shown_ = picture;
    device_->shownList = device_->list;
    ++picturesShown_;
    return true;
}

Bitmap Display::capture() {
    [[maybe_unused]] const IgnoreLeaks inTheDriver;
    Bitmap picture(draw());
    // Reads before any present, after which SDL no longer guarantees what the back buffer holds.
    // shown_ and shownList stay as they were, since nothing new reached the screen.
    if (SDL_RenderReadPixels(device_->renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.data(),
                             picture.size().x * sizeof(Rgba)) != 0) {
        sdl::fail("read the screen");
    }
    return picture;
}

Pixels Display::draw() {
    const Pixels size = paintScene();
    submit();
    return size;
}

Pixels Display::paintScene() {
    Pixels size;
    SDL_GetRendererOutputSize(device_->renderer.get(), &size.x, &size.y);
    device_->textures.beginFrame();
    device_->list.clear();
    device_->order.paint(*scene().root(), Letterbox(size), device_->painter);
    return size;
}

void Display::submit() {
    SDL_Renderer& renderer = *device_->renderer;
    const Rgba background = Rgba::premultiplied(background_);
    SDL_SetRenderDrawColor(&renderer, background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&renderer);
    device_->list.submit(renderer);
}

Vec2 Display::windowSize() const {
    Pixels size;
    SDL_GetWindowSize(device_->window.get(), &size.x, &size.y);
    return size;
}

bool Display::isMinimised() const {
    return (SDL_GetWindowFlags(device_->window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

// The batch count is that of the list last painted, even if it was not shown.
Display::Statistics Display::statistics() const {
    return {device_->list.batchCount(), picturesShown_, device_->textures.rastersMade(), device_->textures.bytes()};
}

} // namespace pinvale
