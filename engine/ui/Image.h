#pragma once
// A picture or a coloured shape: a sprite (SpriteLibrary.h) stretched over the rectangle,
// nine-sliced so its borders keep their size, or partly filled (progress bars, round timers);
// without a sprite, a plain rectangle, or with a corner radius a rounded panel.
//
// Fill crops the picture without squeezing it: horizontally from the left or right edge,
// vertically from the bottom or top, or radially around the centre starting at the bottom,
// right, top or left, clockwise or not.

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image final : public Graphic {
public:
    std::string sprite;  // a SpriteLibrary name; empty for a plain shape
    ImageType type = ImageType::Simple;
    float cornerRadius = 0.0f;  // canvas units; rounds a plain shape (at most half its height)
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right,
    // 2 top, 3 left.
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    bool fillClockwise = true;

    void Populate(const UiRect& rect, float pixelsPerUnit, std::vector<LocalQuad>& out) override;
    // A sprite's natural size is what the image prefers.
    AxisSizes Measure(Axis axis, float width) override;

    // The sprite named by `sprite`, or null.
    const Sprite* ResolvedSprite();

private:
    void PopulateSliced(const UiRect& rect, const Sprite& art, float borderScale,
                        std::vector<LocalQuad>& out) const;
    void PopulateRadial(const UiRect& rect, const AtlasRegion* region,
                        std::vector<LocalQuad>& out) const;

    std::string resolvedName_;
    const Sprite* resolved_ = nullptr;
};

}  // namespace engine::ui
