#include "engine/ui/UiShine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/ComponentRegistry.h"

namespace engine::ui {

namespace {

// Strips per soft edge: enough that the fade reads as smooth on a button.
constexpr int kSoftSteps = 8;

struct Vertex {
    glm::vec2 position;
    glm::vec2 uv;
};

// A convex polygon on the stack: a quad cut by the two parallel edges of a strip keeps at most
// six corners. The band is cut from every quad of the graphic every frame it is over it, so no
// cut may touch the heap.
struct Polygon {
    std::array<Vertex, 8> corners;
    size_t count = 0;
};

// Keeps the part of `polygon` where dot(position, direction) * sign >= limit * sign.
Polygon ClipHalfPlane(const Polygon& polygon, glm::vec2 direction, float limit, float sign) {
    Polygon out;
    const size_t n = polygon.count;
    for (size_t i = 0; i < n; ++i) {
        const Vertex& a = polygon.corners[i];
        const Vertex& b = polygon.corners[(i + 1) % n];
        const float da = (glm::dot(a.position, direction) - limit) * sign;
        const float db = (glm::dot(b.position, direction) - limit) * sign;
        if (da >= 0.0f)
            out.corners[out.count++] = a;
        if ((da >= 0.0f) != (db >= 0.0f)) {
            const float t = da / (da - db);
            out.corners[out.count++] = {a.position + (b.position - a.position) * t,
                                        a.uv + (b.uv - a.uv) * t};
        }
    }
    return out;
}

// A convex polygon of up to six corners as quads (a triangle repeats its last corner).
void EmitPolygon(const Polygon& polygon, const LocalQuad& source, glm::vec4 color,
                 std::vector<LocalQuad>& out) {
    if (polygon.count < 3)
        return;
    for (size_t start = 1; start + 1 < polygon.count; start += 2) {
        LocalQuad q;
        const size_t idx[4] = {0, start, start + 1, std::min(start + 2, polygon.count - 1)};
        for (size_t k = 0; k < 4; ++k) {
            q.corners[k] = polygon.corners[idx[k]].position;
            q.uvs[k] = polygon.corners[idx[k]].uv;
        }
        q.color = color;
        q.texture = source.texture;
        out.push_back(std::move(q));
    }
}

}  // namespace

void UiShine::Apply(const UiRect& rect, std::vector<LocalQuad>& quads) const {
    if (brightness <= 0.0f || width <= 0.0f)
        return;
    const float angle = glm::radians(rotation);
    const glm::vec2 direction{std::cos(angle), std::sin(angle)};
    // The rectangle's extent along the sweep.
    const glm::vec2 lo = rect.min;
    const glm::vec2 hi = rect.max();
    const float projections[4] = {
        glm::dot(lo, direction), glm::dot(glm::vec2(hi.x, lo.y), direction),
        glm::dot(hi, direction), glm::dot(glm::vec2(lo.x, hi.y), direction)};
    const float start = *std::min_element(projections, projections + 4);
    const float end = *std::max_element(projections, projections + 4);
    const float range = end - start;
    if (range <= 0.0f)
        return;
    const float half = width * range * 0.5f;
    // From fully before the rectangle at 0 to fully past it at 1.
    const float centre = start - half + location * (range + 2.0f * half);
    // Before it enters and after it has left (most of a shine loop's time), nothing to cut.
    const float bandFrom = centre - half;
    const float bandTo = centre + half;
    if (bandTo <= start || bandFrom >= end)
        return;
    const float core = half * (1.0f - std::clamp(softness, 0.0f, 1.0f));

    // The band as strips of even light: the core, then fading steps on either side.
    struct Strip {
        float from, to, light;
    };
    std::array<Strip, 1 + 2 * kSoftSteps> strips;
    size_t stripCount = 0;
    strips[stripCount++] = {centre - core, centre + core, 1.0f};
    const float edge = half - core;
    if (edge > 0.0f) {
        for (int i = 0; i < kSoftSteps; ++i) {
            const float a = core + edge * static_cast<float>(i) / kSoftSteps;
            const float b = core + edge * static_cast<float>(i + 1) / kSoftSteps;
            const float light = 1.0f - (static_cast<float>(i) + 0.5f) / kSoftSteps;
            strips[stripCount++] = {centre + a, centre + b, light};
            strips[stripCount++] = {centre - b, centre - a, light};
        }
    }

    const size_t sourceCount = quads.size();
    for (size_t s = 0; s < sourceCount; ++s) {
        Polygon polygon;
        float nearest = glm::dot(quads[s].corners[0], direction);
        float farthest = nearest;
        for (size_t k = 0; k < 4; ++k) {
            polygon.corners[k] = {quads[s].corners[k], quads[s].uvs[k]};
            const float along = glm::dot(quads[s].corners[k], direction);
            nearest = std::min(nearest, along);
            farthest = std::max(farthest, along);
        }
        polygon.count = 4;
        if (farthest <= bandFrom || nearest >= bandTo)
            continue;  // a part of the graphic the band is not over
        // Copied: emitting grows `quads` under the reference.
        const LocalQuad source = quads[s];
        for (size_t i = 0; i < stripCount; ++i) {
            const Strip& strip = strips[i];
            // A strip that only touches the quad (the band just before entering or just after
            // leaving) would cut it to a sliver of no area: nothing to light.
            if (strip.to <= strip.from || strip.to <= nearest || strip.from >= farthest)
                continue;
            const glm::vec4 light{color.x, color.y, color.z,
                                  color.w * brightness * strip.light * source.color.w};
            const Polygon cut = ClipHalfPlane(ClipHalfPlane(polygon, direction, strip.from, 1.0f),
                                              direction, strip.to, -1.0f);
            EmitPolygon(cut, source, light, quads);
        }
    }
}

namespace {

const ComponentRegistration<UiShine> registration("UiShine", [](UiShine& s, const FieldReader& f) {
    s.location = f.Float("location", s.location);
    s.width = f.Float("width", s.width);
    s.rotation = f.Float("rotation", s.rotation);
    s.softness = f.Float("softness", s.softness);
    s.brightness = f.Float("brightness", s.brightness);
    s.color = f.Color("color", s.color);
});

}  // namespace
}  // namespace engine::ui
