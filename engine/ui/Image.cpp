/*
 * Turns an image's rectangle into textured or plain quads. Populate resolves the sprite,
 * optionally shrinks the area to the sprite's proportions, then picks one of three routes: a
 * radial fan, a nine-slice or a single quad. Horizontal and vertical fills are applied afterwards
 * by cropping the quads just appended, so they work on sliced and rounded shapes too. The radial
 * route returns before that step because its triangles are not axis-aligned. The resolved sprite
 * is cached between calls and looked up again when the name changes.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <numbers>

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiFields.h"

namespace engine::ui {

namespace {

// The texture coordinate of local point `p` of `rect` when the region covers the rectangle.
glm::vec2 UvAt(const UiRect& rect, const AtlasRegion* region, glm::vec2 p) {
    // An empty rectangle has no inside to interpolate over, so it maps to one corner instead of
    // dividing by zero.
    const glm::vec2 t =
        rect.size.x > 0.0f && rect.size.y > 0.0f ? (p - rect.min) / rect.size : glm::vec2(0.0f);
    const glm::vec2 uvMin = region ? region->uvMin : glm::vec2(0.0f);
    const glm::vec2 uvMax = region ? region->uvMax : glm::vec2(1.0f);
    // Texture rows run downwards, local y upwards.
    return {uvMin.x + (uvMax.x - uvMin.x) * t.x, uvMax.y + (uvMin.y - uvMax.y) * t.y};
}

// Cuts every quad of `quads` from `first` on down to `keep` (axis-aligned quads only), moving
// texture coordinates with the edges.
void CropQuads(std::vector<LocalQuad>& quads, size_t first, const UiRect& keep) {
    // Compacts in place: `write` never passes `i`, so a kept quad cannot overwrite one that is
    // still to be read.
    size_t write = first;
    for (size_t i = first; i < quads.size(); ++i) {
        LocalQuad q = quads[i];
        const glm::vec2 lo{q.corners[3]};  // bottom-left
        const glm::vec2 hi{q.corners[1]};  // top-right
        const glm::vec2 cutLo = glm::max(lo, keep.min);
        const glm::vec2 cutHi = glm::min(hi, keep.max());
        // Quads left without area are dropped, so a fill amount of 0 leaves none of them.
        if (cutHi.x <= cutLo.x || cutHi.y <= cutLo.y)
            continue;
        const glm::vec2 uvLo = q.uvs[3];  // at the bottom-left corner
        const glm::vec2 uvHi = q.uvs[1];  // at the top-right corner
        const auto uv = [&](glm::vec2 p) {
            // A quad from x = 0 to 100 with u from 0 to 1, cut at 40, gets u = 0.4 at its new
            // right edge, so the picture is cropped and not squeezed. The lower bound on the
            // divisor guards against a zero extent.
            const glm::vec2 t = (p - lo) / glm::max(hi - lo, glm::vec2(1e-6f));
            return uvLo + (uvHi - uvLo) * t;
        };
        // Corners run top-left, top-right, bottom-right, bottom-left; the reads of indices 3 and 1
        // above depend on this order.
        q.corners = {glm::vec2(cutLo.x, cutHi.y), cutHi, glm::vec2(cutHi.x, cutLo.y), cutLo};
        for (size_t k = 0; k < 4; ++k) q.uvs[k] = uv(q.corners[k]);
        quads[write++] = std::move(q);
    }
    quads.resize(write);
}

}  // namespace

// A failed lookup is cached like a successful one, so an unknown name is not searched for on every
// call. The pointer is held across frames, so the library's sprite has to stay at its address.
// Both names start empty, which matches the initial null.
const Sprite* Image::ResolvedSprite() {
    if (sprite != resolvedName_) {
        resolvedName_ = sprite;
        resolved_ = sprite.empty() ? nullptr : SpriteLibrary::Find(sprite);
    }
    return resolved_;
}

// The minimum is 0, so layout may squeeze an image below its sprite's natural size; without a
// sprite the preferred size is 0 as well.
AxisSizes Image::Measure(Axis axis, float /*width*/) {
    const Sprite* art = ResolvedSprite();
    const float natural = art ? art->size[AxisIndex(axis)] : 0.0f;
    return {0.0f, natural, 0.0f};
}

void Image::PopulateSliced(const UiRect& rect, const Sprite& art, float borderScale,
                           std::vector<LocalQuad>& out) const {
    // Borders in canvas units, scaled down together when the rectangle is too small for them.
    glm::vec4 border = art.border * borderScale;  // left, bottom, right, top
    // Left and right borders of 20 each in a width of 30 give 30 / 40 = 0.75. The sum is also
    // tested against zero so that a border-free axis is not divided by it.
    const float fitX = border.x + border.z > rect.size.x && border.x + border.z > 0.0f
                           ? rect.size.x / (border.x + border.z)
                           : 1.0f;
    const float fitY = border.y + border.w > rect.size.y && border.y + border.w > 0.0f
                           ? rect.size.y / (border.y + border.w)
                           : 1.0f;
    // One factor for both axes keeps the corners in proportion; scaling each axis by its own would
    // distort them.
    border *= std::min(fitX, fitY);
    const float xs[4] = {rect.min.x, rect.min.x + border.x, rect.max().x - border.z, rect.max().x};
    const float ys[4] = {rect.min.y, rect.min.y + border.y, rect.max().y - border.w, rect.max().y};
    const AtlasRegion& r = art.region;
    // Texture cuts use the sprite's unscaled border, while the cuts on screen use the scaled one.
    // A 16-pixel border on a 64-pixel region covers a quarter of its texture width at any drawn
    // size.
    const glm::vec2 perPixel = (r.uvMax - r.uvMin) / glm::vec2(r.pixelSize);
    const float us[4] = {r.uvMin.x, r.uvMin.x + art.border.x * perPixel.x,
                         r.uvMax.x - art.border.z * perPixel.x, r.uvMax.x};
    // Texture v runs downwards: the bottom border sits at the far end.
    const float vs[4] = {r.uvMax.y, r.uvMax.y - art.border.y * perPixel.y,
                         r.uvMin.y + art.border.w * perPixel.y, r.uvMin.y};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Cells collapse when a border is zero or when the borders use up the whole rectangle,
            // and then add no quad.
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y])
                continue;
            const UiRect cell{{xs[x], ys[y]}, {xs[x + 1] - xs[x], ys[y + 1] - ys[y]}};
            // The cell's top edge is ys[y + 1], so its texture coordinates start at vs[y + 1], the
            // smaller v.
            out.push_back(RectQuad(cell, color, r.texture, {us[x], vs[y + 1]}, {us[x + 1], vs[y]}));
        }
    }
}

// Builds a fan of triangles around the centre. The outline points are the start of the sweep, the
// rectangle corners it passes and its end, so the outer edge follows the rectangle and not a
// circle. A quarter fill of a square from the bottom, clockwise, has points at 0, 45 and 90
// degrees and makes two triangles.
void Image::PopulateRadial(const UiRect& rect, const AtlasRegion* region,
                           std::vector<LocalQuad>& out) const {
    constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
    const float total = std::clamp(fillAmount, 0.0f, 1.0f) * kTau;
    if (total <= 0.0f)
        return;
    const glm::vec2 centre = rect.center();
    const glm::vec2 half = rect.size * 0.5f;
    // Origins 0 to 3 start at -90, 0, 90 and 180 degrees.
    const float start = glm::radians(-90.0f + 90.0f * static_cast<float>(fillOrigin % 4));
    const float sign = fillClockwise ? -1.0f : 1.0f;  // y is up: clockwise turns negative
    // Where a ray from the centre at `angle` leaves the rectangle.
    const auto boundary = [&](float angle) {
        const glm::vec2 d{std::cos(angle), std::sin(angle)};
        // The side met first is the one with the larger ratio. For half sizes 50 and 25, a ray at
        // 45 degrees has ratios of about 0.014 and 0.028, so it stops at the top edge, at (25, 25)
        // from the centre.
        const float reach = std::max(std::abs(d.x) / std::max(half.x, 1e-6f),
                                     std::abs(d.y) / std::max(half.y, 1e-6f));
        return centre + d / reach;
    };
    struct Point {
        float along;
        glm::vec2 position;
    };
    std::vector<Point> points{{0.0f, boundary(start)}};
    const glm::vec2 corners[4] = {
        rect.min, {rect.max().x, rect.min.y}, rect.max(), {rect.min.x, rect.max().y}};
    for (const glm::vec2& corner : corners) {
        const glm::vec2 d = corner - centre;
        // Measures how far the sweep travels before it meets the corner. Starting at the bottom
        // and going clockwise, the bottom-left corner of a square lies at -135 degrees, giving
        // (-135 + 90) * -1 = 45. fmod keeps the sign of its input, so negative results are moved
        // up by one turn.
        float along = std::fmod((std::atan2(d.y, d.x) - start) * sign, kTau);
        if (along < 0.0f)
            along += kTau;
        // Both bounds are strict because the start and end have points of their own; a corner
        // exactly there would add an empty triangle.
        if (along > 0.0f && along < total)
            points.push_back({along, corner});
    }
    // The corners are listed in a fixed order, not in sweep order, and unsorted points would make
    // the triangles overlap. The start point stays out of the sort so that it remains first.
    std::sort(points.begin() + 1, points.end(),
              [](const Point& a, const Point& b) { return a.along < b.along; });
    points.push_back({total, boundary(start + sign * total)});
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        // A triangle from the centre, as a quad with its last corner doubled.
        LocalQuad q;
        q.corners = {centre, points[i].position, points[i + 1].position, points[i + 1].position};
        for (size_t k = 0; k < 4; ++k) q.uvs[k] = UvAt(rect, region, q.corners[k]);
        q.color = color;
        if (region)
            q.texture = region->texture;
        out.push_back(std::move(q));
    }
}

void Image::Populate(const UiRect& rect, float /*pixelsPerUnit*/, std::vector<LocalQuad>& out) {
    const Sprite* art = ResolvedSprite();
    UiRect area = rect;
    if (art && preserveAspect && art->size.x > 0.0f && art->size.y > 0.0f) {
        // The smaller ratio fits the whole sprite inside: 200 by 100 in a 100 by 100 rectangle
        // scales by 0.5 to 100 by 50, centred.
        const float scale = std::min(rect.size.x / art->size.x, rect.size.y / art->size.y);
        const glm::vec2 size = art->size * scale;
        area = {rect.center() - size * 0.5f, size};
    }
    // Sprite borders and the corner radius have no effect on a radial fill, which maps the whole
    // region over the area.
    if (type == ImageType::Filled && fillMethod == FillMethod::Radial360) {
        PopulateRadial(area, art ? &art->region : nullptr, out);
        return;
    }

    // `out` may already hold quads of other graphics; remembering its length keeps the crop below
    // to this image's own.
    const size_t first = out.size();
    // Opposite corners may meet but not overlap, hence the cap at half the shorter side.
    const float radius = std::min(cornerRadius, std::min(area.size.x, area.size.y) * 0.5f);
    if (!art && radius > 0.0f) {
        // A rounded panel is a nine-slice of a shared sprite, its borders scaled by the wanted
        // radius over the sprite's own radius.
        const Sprite& rounded = SpriteLibrary::Rounded();
        PopulateSliced(area, rounded, radius / SpriteLibrary::kRoundedRadius, out);
    } else if (art && type != ImageType::Simple && art->border != glm::vec4(0.0f)) {
        // Filled counts here as well as Sliced, so a progress bar with borders is sliced at full
        // size first and then cropped, which keeps its caps from shrinking as it empties.
        PopulateSliced(area, *art, 1.0f, out);
    } else {
        out.push_back(
            art ? RectQuad(area, color, art->region.texture, art->region.uvMin, art->region.uvMax)
                : RectQuad(area, color));
    }

    if (type == ImageType::Filled) {
        const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
        UiRect keep = area;
        // Radial fills have already returned, so anything but Horizontal is Vertical here.
        const int a = fillMethod == FillMethod::Horizontal ? 0 : 1;
        keep.size[a] *= amount;
        // Origin 1 keeps the far end: for x from 0 to 200 and an amount of 0.25, the kept part is
        // 50 wide and starts at 150. Other values keep the left or bottom end.
        if (fillOrigin == 1)
            keep.min[a] = area.max()[a] - keep.size[a];
        CropQuads(out, first, keep);
    }
}

namespace {

// The present values are passed as fallbacks, so the member initialisers in the class serve as the
// template defaults. fillAmount and fillOrigin are stored unchecked; the drawing code clamps the
// amount.
const ComponentRegistration<Image> registration("Image", [](Image& image, const FieldReader& f) {
    image.ReadGraphicFields(f);
    image.sprite = f.String("sprite", image.sprite);
    // "type" names the component itself in a template, so the image's type is "imageType".
    image.type = ReadEnum<ImageType>(f, "imageType",
                                     {{"Simple", ImageType::Simple},
                                      {"Sliced", ImageType::Sliced},
                                      {"Filled", ImageType::Filled}},
                                     image.type);
    image.cornerRadius = f.Float("cornerRadius", image.cornerRadius);
    image.preserveAspect = f.Bool("preserveAspect", image.preserveAspect);
    image.fillMethod = ReadEnum<FillMethod>(f, "fillMethod",
                                            {{"Horizontal", FillMethod::Horizontal},
                                             {"Vertical", FillMethod::Vertical},
                                             {"Radial360", FillMethod::Radial360}},
                                            image.fillMethod);
    image.fillOrigin = f.Int("fillOrigin", image.fillOrigin);
    image.fillAmount = f.Float("fillAmount", image.fillAmount);
    image.fillClockwise = f.Bool("fillClockwise", image.fillClockwise);
});

}  // namespace
}  // namespace engine::ui
