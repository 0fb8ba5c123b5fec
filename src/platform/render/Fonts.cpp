#include "platform/render/Fonts.h"

#include <SDL_ttf.h>

#include <charconv>

#include "platform/core/Strings.h"
#include "platform/render/Sdl.h"
#include "platform/storage/Files.h"

namespace pinvale::fonts {
namespace {

struct FaceFile {
    const char* path;
    long index = 0; ///< Of the face within a collection.
};

constexpr std::array faceFiles{
    FaceFile{"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"},
    FaceFile{"/usr/share/fonts/opentype/inter/Inter-Bold.otf"},
    FaceFile{"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"},
    FaceFile{"/usr/share/fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf"},
};
constexpr const char* iconNamesFile = "/usr/share/fonts-materialdesignicons-webfont/scss/_variables.scss";

/// Text is measured once, this large, so that its layout is the same at every window size.
constexpr int measuringSize = 1000;
/// At this point size, a resolution in dots per inch is the em in pixels.
constexpr int pointsPerInch = 72;

class Typeface {
public:
    explicit Typeface(Face face) {
        if (TTF_Init() != 0) sdl::fail("start the font library");
        const FaceFile& file = faceFiles[static_cast<std::size_t>(face)];
        forMeasuring = TTF_OpenFontIndex(file.path, measuringSize, file.index);
        forDrawing = TTF_OpenFontIndex(file.path, pointsPerInch, file.index);
        if (!forMeasuring || !forDrawing) sdl::fail(fmt::format("open the font {}", file.path));
        TTF_SetFontHinting(forMeasuring, TTF_HINTING_NONE);
        TTF_SetFontHinting(forDrawing, face == Face::Icons ? TTF_HINTING_NONE : TTF_HINTING_LIGHT);
        if (face == Face::Scripts) {
            // It has one weight; emboldened, it sits beside the bold Latin faces.
            TTF_SetFontStyle(forMeasuring, TTF_STYLE_BOLD);
            TTF_SetFontStyle(forDrawing, TTF_STYLE_BOLD);
        }
    }
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    ~Typeface() {
        TTF_CloseFont(forMeasuring);
        TTF_CloseFont(forDrawing);
        TTF_Quit();
    }

    bool has(char32_t character) const { return TTF_GlyphIsProvided32(forMeasuring, character) != 0; }

    float advance(char32_t character) const {
        int pixels = 0;
        TTF_GlyphMetrics32(forMeasuring, character, nullptr, nullptr, nullptr, nullptr, &pixels);
        return static_cast<float>(pixels) / measuringSize;
    }

    float shapedWidth(std::u32string_view text) const {
        int pixels = 0;
        TTF_SizeUTF8(forMeasuring, toUtf8(text).c_str(), &pixels, nullptr);
        return static_cast<float>(pixels) / measuringSize;
    }

    TTF_Font* forMeasuring;
    TTF_Font* forDrawing;
};

const Typeface& typeface(Face face) {
    static std::array<std::optional<Typeface>, faceFiles.size()> opened;
    std::optional<Typeface>& slot = opened[static_cast<std::size_t>(face)];
    return slot ? *slot : slot.emplace(face);
}

/// The font's list has one line for each icon: `"account": F004,`.
std::map<std::string, char32_t, std::less<>> readIconNames() {
    const auto list = readFile(iconNamesFile);
    if (!list) throw std::runtime_error(list.failure().message);

    std::map<std::string, char32_t, std::less<>> names;
    for (const std::string& line : split(*list, '\n')) {
        const auto pieces = split(line, '"');
        if (pieces.size() != 3 || !pieces[2].starts_with(": ")) continue;
        std::uint32_t code = 0;
        std::from_chars(pieces[2].data() + 2, pieces[2].data() + pieces[2].size(), code, 16);
        names.emplace(pieces[1], code);
    }
    return names;
}

/// The corner and the size of the smallest rectangle around all that is not clear.
std::pair<Pixels, Pixels> inkBounds(const Bitmap& bitmap) {
    Pixels from = bitmap.size();
    Pixels to(0);
    for (int y = 0; y < bitmap.size().y; ++y) {
        for (int x = 0; x < bitmap.size().x; ++x) {
            if (bitmap.at(x, y).a == 0) continue;
            from = glm::min(from, {x, y});
            to = glm::max(to, {x + 1, y + 1});
        }
    }
    return {from, glm::max(to - from, 0)};
}

} // namespace

Glyph glyphFor(char32_t character) {
    static std::unordered_map<char32_t, Glyph> known;
    if (const auto found = known.find(character); found != known.end()) return found->second;

    const char32_t shown = std::max(character, U' ');
    // A character that no face has is drawn as the text face's box.
    constexpr std::array order{Face::Text, Face::Fallback, Face::Scripts};
    const auto found = std::ranges::find_if(order, [&](Face face) { return typeface(face).has(shown); });
    const Face face = found == order.end() ? Face::Text : *found;
    return known[character] = {face, shown, typeface(face).advance(shown)};
}

std::optional<Glyph> iconNamed(std::string_view name) {
    static const auto names = readIconNames();
    const auto found = names.find(name);
    if (found == names.end()) return std::nullopt;
    return Glyph{Face::Icons, found->second, 1};
}

float kerning(const Glyph& left, const Glyph& right) {
    // Only the Latin letters are kerned, which also bounds the table.
    constexpr char32_t latinEnd = 0x180;
    if (left.face != right.face || left.character >= latinEnd || right.character >= latinEnd) return 0;

    static std::unordered_map<std::uint32_t, float> known;
    const auto [entry, isNew] = known.try_emplace(left.character * latinEnd + right.character);
    if (isNew) {
        // The library applies these fonts' kerning only as it shapes a text. The bar keeps overhangs out of it.
        const Typeface& face = typeface(left.face);
        entry->second = face.shapedWidth(std::u32string{left.character, right.character, U'|'}) -
                        face.shapedWidth(std::u32string{left.character, U'|'}) - right.advance;
    }
    return entry->second;
}

Raster rasterise(const Glyph& glyph, Pixels em) {
    TTF_Font* const font = typeface(glyph.face).forDrawing;
    TTF_SetFontSizeDPI(font, pointsPerInch, em.x, em.y);
    const sdl::Owned<SDL_Surface> surface(TTF_RenderGlyph32_Blended(font, glyph.character, {255, 255, 255, 255}));
    if (!surface) return {}; // It has no width.

    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, glyph.character, &left, nullptr, nullptr, &top, nullptr);
    const Pixels pen(std::max(0, -left), std::max(TTF_FontAscent(font), top));

    const Bitmap line = Bitmap::fromSurface(*surface);
    const auto [corner, size] = inkBounds(line);
    const Vec2 bottomLeft(corner.x - pen.x, pen.y - corner.y - size.y);
    return {line.part(corner, size), {bottomLeft / Vec2(em), (bottomLeft + Vec2(size)) / Vec2(em)}};
}

} // namespace pinvale::fonts
