#pragma once
// Sprites by name, made on first use from procedural shapes and from the icon and emoji fonts:
//
//   "rounded"        white rounded rectangle for nine-slicing (images with a corner radius)
//   "circle"         white disk
//   "coin"           gold coin
//   "heart", "star"  red heart, gold star
//   "icon/NAME"      a white Font Awesome icon to tint: heart, star, cog, refresh, play, pause,
//                    lock, unlock, times, check, home, volume-up, volume-off, music,
//                    shopping-cart, trophy, gift, video-camera, bolt, clock, plus, minus,
//                    chevron-left, chevron-right, arrow-left, info, question, bell, mobile,
//                    hand-pointer, paint-brush, shopping-bag, diamond, flag, ban, wifi, undo,
//                    repeat, th-large, list, user, users, share, tag, calendar, hourglass,
//                    magic, puzzle-piece, circle, square
//   "icon/uXXXX"     any Font Awesome codepoint, in hexadecimal
//   "emoji/XXXX"     a colour emoji by codepoint, in hexadecimal ("emoji/1f389" party popper)
//
// A game adds pictures of its own (procedural icons) with a SpriteRegistration: its makers are
// asked, in registration order, for every name the library does not make; their pictures keep
// their own colours.
//
// Rich-text labels show inline sprites by index (<sprite=0>); the inline table maps indices to
// names: 0 coin, 1 heart, 2 star, unless changed.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/ProceduralArt.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

class SpriteLibrary {
public:
    // The sprite of that name; null (one error per name) when there is none.
    static const Sprite* Find(std::string_view name);
    // The nine-slice rounded rectangle and the radius its corners were drawn at, in pixels.
    static const Sprite& Rounded();
    static constexpr int kRoundedRadius = 64;

    static const Sprite* Inline(int index);
    static void SetInline(int index, std::string name);

    // Returns nothing for names it does not know.
    using Maker = std::function<std::optional<RgbaImage>(std::string_view name)>;
    static void AddMaker(Maker maker);
};

struct SpriteRegistration {
    explicit SpriteRegistration(SpriteLibrary::Maker maker) {
        SpriteLibrary::AddMaker(std::move(maker));
    }
};

}  // namespace engine::ui
