/*
 * Opens fonts by name or path through SDL2_ttf, measures their glyphs and turns them into pictures
 * in one shared atlas. Get keeps one Font per requested name. Measurements come from a font opened
 * at one fixed size and are divided by that size, so callers get them in ems. Picture chooses a
 * raster size, has Render draw and crop the glyph, and stores the result in the atlas, remembering
 * failures as well as successes.
 */
#include "engine/ui/Font.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"

namespace engine::ui {

namespace {

// Metrics are read at this size; pictures at one of the raster sizes.
constexpr int kMetricSize = 64;
// Keep these ascending: Picture takes the first one that is large enough, and the last as its
// upper limit.
constexpr int kRasterSizes[] = {16, 24, 32, 48, 64, 96, 128};
// Noto Color Emoji is a bitmap font with a single size.
constexpr int kEmojiStrike = 109;

struct KnownFont {
    std::string_view name;
    std::string_view path;
};
constexpr KnownFont kKnownFonts[] = {
    {"Comfortaa-Bold", "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"},
    {"Comfortaa-Regular", "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf"},
    {"Comfortaa-Light", "/usr/share/fonts/truetype/comfortaa/Comfortaa-Light.ttf"},
    {"FontAwesome", "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf"},
    {"NotoColorEmoji", "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"},
};

bool EnsureTtf() {
    // The static runs the start-up once; a failure is logged once and not tried again.
    static const bool ready = [] {
        if (TTF_WasInit() || TTF_Init() == 0)
            return true;
        Log::Error(std::string("fonts: SDL2_ttf could not start: ") + TTF_GetError());
        return false;
    }();
    return ready;
}

}  // namespace

Atlas& GlyphAtlas() {
    // Made on first use and shared by all fonts, so their glyphs sit on the same pages.
    static Atlas atlas("glyphs");
    return atlas;
}

// Owns the SDL2_ttf fonts of one Font and its caches, which only grow while the Font lives.
struct Font::Impl {
    std::string path;
    bool bitmapOnly = false;
    TTF_Font* metrics = nullptr;
    std::map<int, TTF_Font*> rasters;  // by pixel size
    std::unordered_map<char32_t, float> advances;
    // Pictures by raster size and codepoint; a missing picture is remembered as empty.
    std::map<std::pair<int, char32_t>, std::optional<GlyphPicture>> pictures;

    ~Impl() {
        // An entry is null when its size could not be opened. The metric font is never in this
        // map, so it is not closed twice.
        for (auto& [size, font] : rasters) {
            if (font)
                TTF_CloseFont(font);
        }
        if (metrics)
            TTF_CloseFont(metrics);
    }

    int MetricSize() const { return bitmapOnly ? kEmojiStrike : kMetricSize; }

    // The font opened at `size` pixels an em; the metric font itself at its own size, and
    // when that size cannot be opened.
    TTF_Font* Raster(int size) {
        if (size == MetricSize())
            return metrics;
        auto it = rasters.find(size);
        if (it == rasters.end())
            it = rasters.emplace(size, TTF_OpenFont(path.c_str(), size)).first;
        // A failed opening stays in the map as null, so the file is not tried again for each
        // glyph.
        return it->second ? it->second : metrics;
    }
};

std::string Font::PathFor(std::string_view name) {
    for (const KnownFont& known : kKnownFonts) {
        if (known.name == name)
            return std::string(known.path);
    }
    // A name that is not in the table is taken as a path.
    return std::string(name);
}

Font* Font::Get(std::string_view nameOrPath) {
    // std::less<> lets find take the string_view without building a string. The key is the text as
    // requested, so a font asked for by name and by path is opened twice.
    static std::map<std::string, std::unique_ptr<Font>, std::less<>> fonts;
    auto it = fonts.find(nameOrPath);
    if (it != fonts.end())
        return it->second.get();
    std::unique_ptr<Font> font;
    if (EnsureTtf()) {
        auto impl = std::make_unique<Impl>();
        impl->path = PathFor(nameOrPath);
        // Must be set before MetricSize is called below, since it decides the size the font is
        // opened at.
        impl->bitmapOnly =
            nameOrPath == "NotoColorEmoji" || impl->path.find("ColorEmoji") != std::string::npos;
        impl->metrics = TTF_OpenFont(impl->path.c_str(), impl->MetricSize());
        if (impl->metrics) {
            font.reset(new Font(std::string(nameOrPath), std::move(impl)));
        } else {
            Log::Error("fonts: cannot read font '" + std::string(nameOrPath) + "' from " +
                       impl->path + ": " + TTF_GetError());
        }
    }
    Font* raw = font.get();
    // A font that failed is stored as null too: later calls return null at once and log nothing
    // more.
    fonts.emplace(std::string(nameOrPath), std::move(font));
    return raw;
}

Font::Font(std::string name, std::unique_ptr<Impl> impl)
    : name_(std::move(name)), impl_(std::move(impl)) {
    // Turns pixels into ems: at size 64, an ascent of 48 pixels becomes 0.75. The descent keeps
    // the sign SDL2_ttf gives it, normally negative for below the baseline.
    const float em = static_cast<float>(impl_->MetricSize());
    color_ = impl_->bitmapOnly;
    ascent_ = static_cast<float>(TTF_FontAscent(impl_->metrics)) / em;
    descent_ = static_cast<float>(TTF_FontDescent(impl_->metrics)) / em;
    lineHeight_ = static_cast<float>(TTF_FontLineSkip(impl_->metrics)) / em;
}

Font::~Font() = default;

bool Font::HasGlyph(char32_t codepoint) const {
    return TTF_GlyphIsProvided32(impl_->metrics, static_cast<Uint32>(codepoint)) != 0;
}

float Font::Advance(char32_t codepoint) const {
    auto it = impl_->advances.find(codepoint);
    if (it != impl_->advances.end())
        return it->second;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(impl_->metrics, static_cast<Uint32>(codepoint), &minx, &maxx, &miny,
                           &maxy, &advance) != 0) {
        // A glyph that cannot be measured takes no width, and that zero is cached like any other
        // advance.
        advance = 0;
    }
    const float value = static_cast<float>(advance) / static_cast<float>(impl_->MetricSize());
    impl_->advances.emplace(codepoint, value);
    return value;
}

float Font::Kerning(char32_t left, char32_t right) const {
    const int k = TTF_GetFontKerningSizeGlyphs32(impl_->metrics, static_cast<Uint32>(left),
                                                 static_cast<Uint32>(right));
    return static_cast<float>(k) / static_cast<float>(impl_->MetricSize());
}

std::optional<GlyphBitmap> Font::Render(char32_t codepoint, int pixelSize) {
    // A bitmap font ignores the requested size, having just the one.
    const int size = impl_->bitmapOnly ? impl_->MetricSize() : pixelSize;
    TTF_Font* font = impl_->Raster(size);
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(codepoint),
                                                      SDL_Color{255, 255, 255, 255});
    // RGBA32 fixes the byte order as r, g, b, a on any platform, so the crop below can read alpha
    // at byte 3.
    SDL_Surface* rgba =
        rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (rendered)
        SDL_FreeSurface(rendered);
    if (!rgba)
        return std::nullopt;
    std::optional<GlyphBitmap> bitmap;
    if (SDL_LockSurface(rgba) == 0) {
        // Crop the line-high cell SDL2_ttf renders to what the glyph covers.
        const auto* bytes = static_cast<const uint8_t*>(rgba->pixels);
        // Rows are stepped by pitch, which may be larger than width × 4.
        const auto at = [&](int x, int y) {
            return bytes + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch) +
                   static_cast<size_t>(x) * 4;
        };
        // The bounds start inside out. If no pixel has any alpha, as for a space, right stays
        // below left and no bitmap is made.
        int left = rgba->w, right = -1, top = rgba->h, bottom = -1;
        for (int y = 0; y < rgba->h; ++y) {
            for (int x = 0; x < rgba->w; ++x) {
                if (at(x, y)[3] != 0) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        if (right >= left) {
            GlyphBitmap b;
            b.width = right - left + 1;
            b.height = bottom - top + 1;
            b.rgba.resize(static_cast<size_t>(b.width) * static_cast<size_t>(b.height) * 4);
            for (int y = 0; y < b.height; ++y) {
                // Copied row by row, because the result is packed without the surface's row
                // padding.
                std::memcpy(&b.rgba[static_cast<size_t>(y) * static_cast<size_t>(b.width) * 4],
                            at(left, top + y), static_cast<size_t>(b.width) * 4);
            }
            // The cell starts at the pen, or at the glyph's left edge when it reaches back.
            int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
            TTF_GlyphMetrics32(font, static_cast<Uint32>(codepoint), &minx, &maxx, &miny, &maxy,
                               &advance);
            // Measured from the pen on the baseline, y up. With minx = -3 and left = 0 the picture
            // starts 3 pixels before the pen; with an ascent of 50 and top = 12 its upper edge is
            // 38 pixels above the baseline.
            b.topLeft = {static_cast<float>(std::min(0, minx) + left),
                         static_cast<float>(TTF_FontAscent(font) - top)};
            bitmap = std::move(b);
        }
        SDL_UnlockSurface(rgba);
    }
    SDL_FreeSurface(rgba);
    return bitmap;
}

const GlyphPicture* Font::Picture(char32_t codepoint, float pixelsPerEm) {
    int size = impl_->MetricSize();
    if (!impl_->bitmapOnly) {
        // Starts from the largest size and then looks for the smallest that is enough, so glyphs
        // are scaled down where possible: 40 pixels an em takes 48, while 200 stays at 128.
        size = kRasterSizes[std::size(kRasterSizes) - 1];
        for (int candidate : kRasterSizes) {
            if (static_cast<float>(candidate) >= pixelsPerEm) {
                size = candidate;
                break;
            }
        }
    }
    const auto key = std::make_pair(size, codepoint);
    auto it = impl_->pictures.find(key);
    if (it == impl_->pictures.end()) {
        std::optional<GlyphPicture> picture;
        if (auto bitmap = Render(codepoint, size)) {
            // The picture stays empty when nothing was rendered or when the bitmap is larger than
            // an atlas page.
            if (auto region =
                    GlyphAtlas().Add(bitmap->width, bitmap->height, bitmap->rgba.data())) {
                const float em = static_cast<float>(size);
                // Stored in ems, so text layout need not know the raster size: 24 pixels at size
                // 48 is 0.5.
                picture = GlyphPicture{*region, bitmap->topLeft / em,
                                       glm::vec2(bitmap->width, bitmap->height) / em};
            }
        }
        it = impl_->pictures.emplace(key, std::move(picture)).first;
    }
    // The pointer stays good as more pictures are added, because std::map does not move its
    // elements.
    return it->second ? &*it->second : nullptr;
}

}  // namespace engine::ui
