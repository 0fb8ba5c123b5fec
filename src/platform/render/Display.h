#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/render/Bitmap.h"

namespace pinvale {

/// Where the logical screen lies in a window: as large as fits, centred, with bars on two sides.
struct Letterbox {
    explicit Letterbox(Vec2 windowSize);

    Rect area; ///< In the window, from its top left.
    Affine screenToWindow;
};

/// Draws the scene, to a window or off screen. Both take the same road through OpenGL, and so give the same picture.
class Display {
public:
    struct Options {
        bool offscreen = true;
        std::string title;
        Color background{0, 0, 0, 1};          ///< Behind the scene, and the bars beside it.
        Pixels size{540, 960};                 ///< A window opens smaller on a desktop that is not this tall.
        std::size_t textureBudget = 128 << 20; ///< Bytes of rasters to keep.
    };

    struct Statistics {
        int batches; ///< In the last frame.
        std::int64_t picturesShown;
        std::int64_t rastersMade; ///< Glyphs and pictures, so far.
        std::size_t textureBytes;
    };

    /// Throws one line, fit to show the user, when there is nothing to draw on.
    explicit Display(const Options& options);
    ~Display();

    /// Draws the scene as it stands and shows it, unless that would be the picture already shown: a still screen
    /// costs the building of its triangles and no drawing. Returns whether it showed a new picture.
    bool present();
    /// Has the next present show a picture whatever, as after the window was uncovered.
    void invalidate() { shown_.reset(); }
    /// Draws the scene as it stands and reads it back.
    Bitmap capture();

    /// In the units of mouse events, which on a dense display are larger than pixels.
    Vec2 windowSize() const;
    bool isMinimised() const;
    Statistics statistics() const;

private:
    struct Device;

    /// What a picture was made of, besides its triangles.
    struct Shown {
        Pixels size;
        std::int64_t rastersMade;
        bool operator==(const Shown&) const = default;
    };

    Pixels draw();
    Pixels paintScene();
    void submit();

    std::unique_ptr<Device> device_;
    Color background_;
    std::optional<Shown> shown_;
    std::int64_t picturesShown_ = 0;
};

} // namespace pinvale
