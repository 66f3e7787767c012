/*
 * Collects the characters that template labels will show and has their pictures made through
 * Font::Picture in background jobs. A first job walks each template's JSON, gathering codepoints
 * into sets keyed by font and pixels per em, so labels that share a key also share one set and a
 * repeated character is requested once per key. It then splits each set into small drawing jobs
 * and adds them to the same Preparation. The drawing jobs hold plain Font pointers, which works
 * because fonts are kept for the run.
 */
#include "engine/ui/GlyphPreparation.h"

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "engine/core/Preparation.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {
namespace {

using json = nlohmann::json;

// Written into labels at run time whatever their authored text: counts, prices, levels, timers.
constexpr std::u32string_view kRunTimeCharacters = U"0123456789:,.+-x%/";
// Glyphs drawn by one job: a few milliseconds at the largest raster size.
constexpr size_t kGlyphsPerJob = 24;

// What a label draws, by font and picture size (pixels an em).
using GlyphSets = std::map<std::pair<Font*, float>, std::set<char32_t>>;

// A value of the wrong type counts as absent: get<std::string>() on a number would throw, so the
// type is tested first. The two readers below follow the same rule.
std::string StringOr(const json& object, const char* key, const std::string& fallback) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : fallback;
}
float NumberOr(const json& object, const char* key, float fallback) {
    const auto it = object.find(key);
    return it != object.end() && it->is_number() ? it->get<float>() : fallback;
}
bool BoolOr(const json& object, const char* key, bool fallback) {
    const auto it = object.find(key);
    return it != object.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

// Missing fields take their value from a default Label, so a label that authors nothing is
// prepared as it would be built. A label without a primary font adds nothing.
void AddLabel(const json& fields, const Label& defaults, float pixelsPerUnit, GlyphSets& sets) {
    Label label;  // the fields' fonts chained as the label chains them
    label.font = StringOr(fields, "font", defaults.font);
    const FontChain fonts = label.Fonts();
    if (!fonts.primary)
        return;
    std::vector<float> sizes{NumberOr(fields, "fontSize", defaults.fontSize)};
    if (BoolOr(fields, "autoSize", defaults.autoSize)) {
        sizes.push_back(NumberOr(fields, "fontSizeMin", defaults.fontSizeMin));
        sizes.push_back(NumberOr(fields, "fontSizeMax", defaults.fontSizeMax));
    }
    const std::string text = StringOr(fields, "text", defaults.text);
    const bool richText = BoolOr(fields, "richText", defaults.richText);
    for (const float size : sizes) {
        // Written as a negation so that NaN is skipped too; as part of a map key it would break
        // the ordering.
        if (!(size > 0.0f))
            continue;
        for (const TextItem& item : ParseRichText(text, richText, glm::vec4(1.0f), size)) {
            if (item.kind != TextItem::Kind::Glyph)
                continue;
            Font* font = fonts.For(item.codepoint);
            // Rich text can give an item its own size, so the key uses the item's size rather than
            // the label's. An item of size 20 in a font of scale 1, at 2 pixels per unit, goes
            // under 40.
            if (font)
                sets[{font, FontChain::ScaleOf(*font) * item.size * pixelsPerUnit}].insert(
                    item.codepoint);
        }
        // Runs once per size even when the text is empty, since a counter is often authored blank.
        auto& runTime = sets[{fonts.primary, size * pixelsPerUnit}];
        runTime.insert(kRunTimeCharacters.begin(), kRunTimeCharacters.end());
    }
}

// Every Label component anywhere in the tree, overrides of nested templates included.
void FindLabels(const json& node, const Label& defaults, float pixelsPerUnit, GlyphSets& sets) {
    if (node.is_object()) {
        const auto type = node.find("type");
        if (type != node.end() && type->is_string() && *type == "Label")
            AddLabel(node, defaults, pixelsPerUnit, sets);
        // The search continues inside a Label's own fields as well, so components nested below one
        // are still found.
        for (const auto& [key, value] : node.items()) FindLabels(value, defaults, pixelsPerUnit, sets);
    } else if (node.is_array()) {
        for (const json& value : node) FindLabels(value, defaults, pixelsPerUnit, sets);
    }
}

}  // namespace

void QueueGlyphPreparation(Preparation& preparation, std::vector<std::string> templates,
                           glm::vec2 screenPixels) {
    // The job keeps a reference to the Preparation and adds to it while running, so that object
    // must outlive its jobs.
    preparation.Add([&preparation, templates = std::move(templates), screenPixels] {
        const Label defaults;
        const float pixelsPerUnit = Canvas::ScaleFor(screenPixels, Canvas::kReferenceResolution,
                                                     ScreenMatchMode::Expand, 0.0f);
        GlyphSets sets;
        for (const std::string& name : templates) {
            if (const json* root = Resources::LoadJson(name))
                FindLabels(*root, defaults, pixelsPerUnit, sets);
        }
        for (const auto& [key, codepoints] : sets) {
            const std::vector<char32_t> all(codepoints.begin(), codepoints.end());
            // A set of 50 codepoints becomes jobs of 24, 24 and 2.
            for (size_t begin = 0; begin < all.size(); begin += kGlyphsPerJob) {
                const std::vector<char32_t> part(
                    all.begin() + static_cast<std::ptrdiff_t>(begin),
                    all.begin() + static_cast<std::ptrdiff_t>(std::min(all.size(), begin + kGlyphsPerJob)));
                // The slice is captured by value because the sets are local to the outer job and
                // gone once it returns.
                preparation.Add([font = key.first, pixelsPerEm = key.second, part] {
                    for (char32_t codepoint : part) font->Picture(codepoint, pixelsPerEm);
                });
            }
        }
    });
}

}  // namespace engine::ui
