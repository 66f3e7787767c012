/*
 * Computes texture offsets straight from the game time, without keeping anything between frames,
 * and puts them on the maps the skin selects.
 */
#include "game/features/rope/RopeScroll.h"

#include <cmath>

RopeScrollOffsets ScrollOffsetsAt(const RopeScroll& scroll, float time) {
    RopeScrollOffsets o;
    if (scroll.scrollX) {
        // At 3 s and speed 0.5 the product 1.5 leaves 0.5; at speed -0.5 it leaves -0.5.
        o.offsetX = std::fmod(time * scroll.xScrollSpeed, 1.0f);
        o.offsetEmissionX = std::fmod(time * scroll.xEmissionScrollSpeed, 1.0f);
    }
    if (scroll.scrollY) {
        o.offsetY = std::fmod(time * scroll.yScrollSpeed, 1.0f);
        o.offsetEmissionY = std::fmod(time * scroll.yEmissionScrollSpeed, 1.0f);
    }
    return o;
}

void ApplyScroll(const RopeScroll& scroll, float time, engine::Material& material) {
    if (!scroll.scrollX && !scroll.scrollY)
        return;
    const RopeScrollOffsets o = ScrollOffsetsAt(scroll, time);
    // The emission map moves at its own speeds, while the normal and base maps share one pair of
    // offsets and stay aligned.
    if (scroll.scrollEmission)
        material.SetTextureOffset(engine::Material::EmissionMapId(),
                                  {o.offsetEmissionX, o.offsetEmissionY});
    if (scroll.scrollNormal)
        material.SetTextureOffset(engine::Material::BumpMapId(), {o.offsetX, o.offsetY});
    if (scroll.scrollAlbedo)
        material.SetTextureOffset(engine::Material::BaseMapId(), {o.offsetX, o.offsetY});
}
