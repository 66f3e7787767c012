/*
 * Turns a sprite name into a picture in one shared atlas and remembers the answer, failures
 * included. Find looks in the map of results and on a miss calls Make, which tries the built-in
 * names, then the two font prefixes, then the registered makers. Rounded and Inline both go
 * through Find, so they share its cache. Because a miss is remembered too, a maker has to be added
 * before the first lookup of a name it supplies.
 */
#include "engine/ui/SpriteLibrary.h"

#include <charconv>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Font.h"
#include "engine/ui/ProceduralArt.h"

namespace engine::ui {

namespace {

constexpr int kShapeSize = 128;
constexpr int kIconSize = 96;

Atlas& SpriteAtlas() {
    static Atlas atlas("sprites");
    return atlas;
}

std::optional<Sprite> FromImage(const RgbaImage& image, bool takesTint, glm::vec4 border = {}) {
    auto region = SpriteAtlas().Add(image.width, image.height, image.pixels.data());
    if (!region)
        return std::nullopt;
    return Sprite{*region, glm::vec2(image.width, image.height), border, takesTint};
}

// A procedural shape as a sprite, painted when its atlas page is first read: rich text lays
// inline sprites out by their size, and a headless run, which never draws, paints none.
std::optional<Sprite> PaintedShape(int size, bool takesTint, glm::vec4 border,
                                   std::function<RgbaImage()> paint) {
    // The region is reserved at once but the pixels come later, so `paint` has to produce an image
    // of exactly `size` by `size`. The closure owns its copy of `paint`, as it outlives this call.
    auto region =
        SpriteAtlas().AddLater(size, size, [paint = std::move(paint)] { return paint().pixels; });
    if (!region)
        return std::nullopt;
    return Sprite{*region, glm::vec2(size), border, takesTint};
}

std::optional<char32_t> ParseHex(std::string_view text) {
    unsigned value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // The whole text must be digits: "1f389" gives 0x1F389, while "1f38z" stops early and "" reads
    // nothing, so both fail. "110000" is past the last Unicode codepoint and fails too.
    if (ec != std::errc{} || end != text.data() + text.size() || value == 0 || value > 0x10FFFF)
        return std::nullopt;
    return static_cast<char32_t>(value);
}

std::optional<char32_t> IconCodepoint(std::string_view name) {
    static const std::map<std::string_view, char32_t, std::less<>> icons = {
        {"heart", 0xf004},       {"star", 0xf005},         {"cog", 0xf013},
        {"refresh", 0xf021},     {"play", 0xf04b},         {"pause", 0xf04c},
        {"lock", 0xf023},        {"unlock", 0xf09c},       {"times", 0xf00d},
        {"check", 0xf00c},       {"home", 0xf015},         {"volume-up", 0xf028},
        {"volume-off", 0xf026},  {"music", 0xf001},        {"shopping-cart", 0xf07a},
        {"trophy", 0xf091},      {"gift", 0xf06b},         {"video-camera", 0xf03d},
        {"bolt", 0xf0e7},        {"clock", 0xf017},        {"plus", 0xf067},
        {"minus", 0xf068},       {"chevron-left", 0xf053}, {"chevron-right", 0xf054},
        {"arrow-left", 0xf060},  {"info", 0xf129},         {"question", 0xf128},
        {"bell", 0xf0f3},        {"mobile", 0xf10b},       {"hand-pointer", 0xf25a},
        {"paint-brush", 0xf1fc}, {"shopping-bag", 0xf290}, {"diamond", 0xf219},
        {"flag", 0xf024},        {"ban", 0xf05e},          {"wifi", 0xf1eb},
        {"undo", 0xf0e2},        {"repeat", 0xf01e},       {"th-large", 0xf009},
        {"list", 0xf03a},        {"user", 0xf007},         {"users", 0xf0c0},
        {"share", 0xf064},       {"tag", 0xf02b},          {"calendar", 0xf073},
        {"hourglass", 0xf254},   {"magic", 0xf0d0},        {"puzzle-piece", 0xf12e},
        {"circle", 0xf111},      {"square", 0xf0c8},
    };
    if (name.size() > 1 && name[0] == 'u')
        return ParseHex(name.substr(1));
    auto it = icons.find(name);
    return it == icons.end() ? std::nullopt : std::optional<char32_t>(it->second);
}

// A glyph of `fontName` as a sprite: white to tint, or coloured by a gradient.
std::optional<Sprite> FromGlyph(std::string_view fontName, char32_t codepoint,
                                std::optional<std::pair<glm::vec4, glm::vec4>> gradient = {}) {
    Font* font = Font::Get(fontName);
    // A missing font or glyph gives no sprite, which Find then logs under the requested name.
    if (!font || !font->HasGlyph(codepoint))
        return std::nullopt;
    auto bitmap = font->Render(codepoint, kIconSize);
    if (!bitmap)
        return std::nullopt;
    if (gradient) {
        // The gradient is baked into the pixels, so the sprite does not take a tint on top.
        return FromImage(Colourise(bitmap->width, bitmap->height, bitmap->rgba, gradient->first,
                                   gradient->second),
                         false);
    }
    // Glyphs of a colour font keep their own colours; others can be tinted.
    return FromImage({bitmap->width, bitmap->height, std::move(bitmap->rgba)}, !font->isColor());
}

// Built on the first call, so a SpriteRegistration constructed during static initialisation in
// another source file still finds a live list.
std::vector<SpriteLibrary::Maker>& Makers() {
    static std::vector<SpriteLibrary::Maker> makers;
    return makers;
}

// Makers are asked last, so they cannot replace a built-in name. A name under "icon/" or "emoji/"
// returns before the makers are reached, even when its lookup fails.
std::optional<Sprite> Make(std::string_view name) {
    if (name == "rounded") {
        constexpr int kRadius = SpriteLibrary::kRoundedRadius;
        // The border is 66 pixels, the radius of 64 plus 2, which keeps the curved corners out of
        // the stretched middle.
        return PaintedShape(RoundedRectSize(kRadius), true, glm::vec4(kRadius + 2.0f),
                            [] { return RoundedRectImage(kRadius); });
    }
    if (name == "circle")
        return PaintedShape(kShapeSize, true, {}, [] { return DiskImage(kShapeSize); });
    if (name == "coin")
        return PaintedShape(kShapeSize, false, {}, [] { return CoinImage(kShapeSize); });
    if (name == "heart") {
        return FromGlyph(
            "FontAwesome", 0xf004,
            std::pair{glm::vec4(1.0f, 0.42f, 0.48f, 1.0f), glm::vec4(0.88f, 0.16f, 0.28f, 1.0f)});
    }
    if (name == "star") {
        return FromGlyph(
            "FontAwesome", 0xf005,
            std::pair{glm::vec4(1.0f, 0.88f, 0.35f, 1.0f), glm::vec4(0.98f, 0.62f, 0.1f, 1.0f)});
    }
    if (name.starts_with("icon/")) {
        // "icon/heart" loses its five-character prefix and looks up "heart", giving the plain
        // glyph 0xf004; the bare name "heart" above gives the same glyph in red.
        if (auto codepoint = IconCodepoint(name.substr(5)))
            return FromGlyph("FontAwesome", *codepoint);
        return std::nullopt;
    }
    if (name.starts_with("emoji/")) {
        if (auto codepoint = ParseHex(name.substr(6)))
            return FromGlyph("NotoColorEmoji", *codepoint);
        return std::nullopt;
    }
    // The first maker to return an image wins. Its picture is painted right here, not deferred as
    // the built-in shapes are.
    for (const SpriteLibrary::Maker& maker : Makers()) {
        if (std::optional<RgbaImage> image = maker(name))
            return FromImage(*image, false);
    }
    return std::nullopt;
}

// An empty optional records a name that could not be made. Map nodes stay put when others are
// inserted, so the pointers Find returns survive later lookups; erasing or replacing entries would
// break them.
std::map<std::string, std::optional<Sprite>, std::less<>>& Made() {
    static std::map<std::string, std::optional<Sprite>, std::less<>> sprites;
    return sprites;
}

std::vector<std::string>& InlineNames() {
    static std::vector<std::string> names{"coin", "heart", "star"};
    return names;
}

}  // namespace

const Sprite* SpriteLibrary::Find(std::string_view name) {
    auto& made = Made();
    auto it = made.find(name);
    if (it == made.end()) {
        std::optional<Sprite> sprite = Make(name);
        // The empty result is stored below, so a lookup repeated each frame logs a single error.
        if (!sprite)
            Log::Error("sprites: no sprite named '" + std::string(name) + "'");
        it = made.emplace(std::string(name), std::move(sprite)).first;
    }
    return it->second ? &*it->second : nullptr;
}

const Sprite& SpriteLibrary::Rounded() {
    // Procedural: it is always there.
    return *Find("rounded");
}

const Sprite* SpriteLibrary::Inline(int index) {
    const auto& names = InlineNames();
    // An empty name is a gap left by SetInline and gives null without reaching Find, so it logs no
    // error.
    if (index < 0 || static_cast<size_t>(index) >= names.size() || names[index].empty())
        return nullptr;
    return Find(names[static_cast<size_t>(index)]);
}

void SpriteLibrary::AddMaker(Maker maker) {
    Makers().push_back(std::move(maker));
}

void SpriteLibrary::SetInline(int index, std::string name) {
    if (index < 0)
        return;
    auto& names = InlineNames();
    // Grows the table just far enough: setting index 5 in the initial table of three makes six
    // entries and leaves 3 and 4 empty.
    if (static_cast<size_t>(index) >= names.size())
        names.resize(static_cast<size_t>(index) + 1);
    names[static_cast<size_t>(index)] = std::move(name);
}

}  // namespace engine::ui
