#pragma once
// Label text with markup (UTF-8 itself: engine/platform/TextEncoding.h).
//
// With rich text on, these tags are understood; anything else that looks like a tag is shown as
// it is written, so a typo is visible on screen rather than silently eaten:
//
//   <color=#RGB>, <color=#RRGGBB>, <color=#RRGGBBAA>, <color=NAME> ... </color>
//       NAME: white, black, red, green, blue, yellow, orange, purple, grey, gold
//   <size=N> or <size=N%> ... </size>      absolute in canvas units, or relative
//   <sprite=N>                              inline sprite N of the inline table (SpriteLibrary)
//   <sprite name=NAME> or <sprite name="NAME">
//   <br>                                    line break (as is "\n")
//
// Closing tags pop the innermost open one of their kind; a closing tag with nothing open is
// dropped. Quotes around values are optional.

#include <glm/vec4.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

struct Sprite;


// One piece of label text: a character (its UTF-8 bytes) or a tag that rich text understands.
struct RichToken {
    enum class Kind { Character, Tag } kind;
    std::string_view text;   // the bytes in the source
    char32_t codepoint = 0;  // characters only
};
// With richText off every character is a Character token.
std::vector<RichToken> TokenizeRichText(std::string_view text, bool richText);

// What a label lays out: characters, inline sprites and line breaks, with their colour and size.
struct TextItem {
    enum class Kind { Glyph, Sprite, Break } kind = Kind::Glyph;
    char32_t codepoint = 0;
    const Sprite* sprite = nullptr;
    glm::vec4 color{1.0f};
    float size = 0.0f;  // font size in canvas units
};

std::vector<TextItem> ParseRichText(std::string_view text, bool richText, glm::vec4 baseColor,
                                    float baseSize);

}  // namespace engine::ui
