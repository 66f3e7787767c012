/*
 * Turns a label's text into a flat list of glyphs, sprites and line breaks, each with its colour
 * and size. TokenizeRichText cuts the text into characters and tags, and accepts a tag only if
 * Understood does, so other angle brackets stay visible as plain characters. ParseRichText walks
 * those tokens with one stack of colours and one of sizes. It dereferences parsed values
 * unchecked, because Understood has already run the same parsers on them; a new tag has to be
 * added in both places.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <optional>

#include "engine/core/HexColor.h"
#include "engine/platform/TextEncoding.h"
#include "engine/ui/SpriteLibrary.h"

namespace engine::ui {

namespace {

// Both are views into the text being parsed, so a Tag must not outlive it.
struct Tag {
    std::string_view name;   // "color", "/color", "sprite", ...
    std::string_view value;  // after '=' (quotes removed), or of name=... for sprites
};

std::string_view Unquote(std::string_view v) {
    // The length check stops a lone quote from counting as both the opening and the closing one,
    // where size() - 2 would wrap around.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// Splits "<name=value>" or "<sprite name=value>"; the text between the angle brackets.
Tag SplitTag(std::string_view inside) {
    Tag tag;
    const size_t equals = inside.find('=');
    const size_t space = inside.find(' ');
    // A space separates the name only if it comes before the first '=': "sprite name=x" is split
    // here, while "color=a b" goes on below and keeps the space in its value.
    if (space != std::string_view::npos && (equals == std::string_view::npos || space < equals)) {
        tag.name = inside.substr(0, space);
        std::string_view rest = inside.substr(space + 1);
        // An empty name matches nothing in Understood, so <sprite index=1> stays in the text as
        // written.
        if (rest.starts_with("name="))
            tag.value = Unquote(rest.substr(5));
        else
            tag.name = {};  // attributes other than name= are not understood
        return tag;
    }
    if (equals == std::string_view::npos) {
        tag.name = inside;
    } else {
        tag.name = inside.substr(0, equals);
        tag.value = Unquote(inside.substr(equals + 1));
    }
    return tag;
}

std::optional<glm::vec4> ParseColor(std::string_view v) {
    struct Named {
        std::string_view name;
        glm::vec4 color;
    };
    static constexpr Named kNamed[] = {
        {"white", {1, 1, 1, 1}},         {"black", {0, 0, 0, 1}},
        {"red", {1, 0, 0, 1}},           {"green", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}},          {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.5f, 0, 1}},     {"purple", {0.63f, 0.13f, 0.94f, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gold", {1, 0.84f, 0, 1}},
    };
    // Names match exactly, in lower case; anything else has to parse as a hex colour.
    for (const Named& n : kNamed) {
        if (n.name == v)
            return n.color;
    }
    return ParseHexColor(v);
}

std::optional<float> ParseNumber(std::string_view v) {
    float value = 0.0f;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
    // The whole view must be consumed, so "12px" fails. The negated comparison rejects NaN along
    // with zero and negative numbers.
    if (ec != std::errc{} || end != v.data() + v.size() || !(value > 0.0f))
        return std::nullopt;
    return value;
}

std::optional<int> ParseIndex(std::string_view v) {
    int value = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
    // A name that merely starts with digits, such as "2coins", is not an index: parsing stops
    // after the 2, and TagSprite looks it up by name.
    if (ec != std::errc{} || end != v.data() + v.size())
        return std::nullopt;
    return value;
}

const Sprite* TagSprite(const Tag& tag) {
    if (tag.name != "sprite")
        return nullptr;
    // <sprite name=...> leaves the name in value with the tag name "sprite".
    if (auto index = ParseIndex(tag.value))
        return SpriteLibrary::Inline(*index);
    // Reached only when the value is not a whole number; an index without a sprite does not fall
    // back to a lookup by name.
    return tag.value.empty() ? nullptr : SpriteLibrary::Find(tag.value);
}

// Whether `inside` (between < and >) is a tag this parser understands.
bool Understood(std::string_view inside) {
    const Tag tag = SplitTag(inside);
    // These take no value, so <br=1> is shown as text.
    if (tag.name == "/color" || tag.name == "/size" || tag.name == "br")
        return tag.value.empty();
    if (tag.name == "color")
        return ParseColor(tag.value).has_value();
    if (tag.name == "size") {
        std::string_view v = tag.value;
        // Only the number before the percent sign is checked here; ParseRichText strips the sign
        // in the same way.
        if (v.ends_with('%'))
            v.remove_suffix(1);
        return ParseNumber(v).has_value();
    }
    if (tag.name == "sprite")
        return TagSprite(tag) != nullptr;
    return false;
}

}  // namespace

std::vector<RichToken> TokenizeRichText(std::string_view text, bool richText) {
    std::vector<RichToken> tokens;
    // The header has no step: the body advances by a whole tag or by one decoded character.
    for (size_t i = 0; i < text.size();) {
        if (richText && text[i] == '<') {
            const size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                const std::string_view inside = text.substr(i + 1, close - i - 1);
                // In "a<b <br>" the first '<' finds the '>' at the very end, and the second '<' in
                // between rules it out. It becomes a plain character, and <br> is still recognised
                // when the loop gets there.
                if (inside.find('<') == std::string_view::npos && Understood(inside)) {
                    tokens.push_back({RichToken::Kind::Tag, text.substr(i, close - i + 1), 0});
                    i = close + 1;
                    continue;
                }
            }
        }
        const Utf8Char d = DecodeUtf8At(text, i);
        tokens.push_back({RichToken::Kind::Character, text.substr(i, d.length), d.codepoint});
        i += d.length;
    }
    return tokens;
}

std::vector<TextItem> ParseRichText(std::string_view text, bool richText, glm::vec4 baseColor,
                                    float baseSize) {
    std::vector<TextItem> items;
    // The base entries are never popped, so back() is always valid and surplus closing tags do
    // nothing.
    std::vector<glm::vec4> colors{baseColor};
    std::vector<float> sizes{baseSize};
    for (const RichToken& token : TokenizeRichText(text, richText)) {
        if (token.kind == RichToken::Kind::Character) {
            TextItem item;
            item.kind = token.codepoint == U'\n' ? TextItem::Kind::Break : TextItem::Kind::Glyph;
            item.codepoint = token.codepoint;
            item.color = colors.back();
            item.size = sizes.back();
            items.push_back(item);
            continue;
        }
        // Drops the angle brackets, which the token's text includes.
        const Tag tag = SplitTag(token.text.substr(1, token.text.size() - 2));
        if (tag.name == "color") {
            glm::vec4 color = *ParseColor(tag.value);
            // Scales by the base alpha, not by an enclosing tag's: a base of 0.5 and a tag alpha
            // of 0.5 give 0.25 at any depth of nesting.
            color.w *= baseColor.w;  // the label's own fade still applies
            colors.push_back(color);
        } else if (tag.name == "/color") {
            if (colors.size() > 1)
                colors.pop_back();
        } else if (tag.name == "size") {
            std::string_view v = tag.value;
            const bool relative = v.ends_with('%');
            if (relative)
                v.remove_suffix(1);
            const float n = *ParseNumber(v);
            // A percentage refers to the enclosing size: on a base of 40, <size=50%> gives 20, and
            // another one inside it gives 10.
            sizes.push_back(relative ? sizes.back() * n / 100.0f : n);
        } else if (tag.name == "/size") {
            if (sizes.size() > 1)
                sizes.pop_back();
        } else if (tag.name == "br") {
            items.push_back({TextItem::Kind::Break, U'\n', nullptr, colors.back(), sizes.back()});
        } else if (tag.name == "sprite") {
            // The lookup is repeated because the token keeps only its text; Understood let the tag
            // through only if it found a sprite.
            items.push_back(
                {TextItem::Kind::Sprite, 0, TagSprite(tag), colors.back(), sizes.back()});
        }
    }
    return items;
}

}  // namespace engine::ui
