#pragma once
// How a rope skin scrolls its texture maps: speeds in texture repeats per second along U (the
// rope) and V (around it), and which maps move. Plain data copied from the skin's record, so the
// play ropes and the collection's preview ropes scroll the same way.

#include "engine/render/Material.h"

struct RopeScroll {
    float xScrollSpeed = 0.5f;  // base and normal maps
    float yScrollSpeed = 0.5f;
    float xEmissionScrollSpeed = 0.5f;
    float yEmissionScrollSpeed = 0.5f;
    bool scrollX = false;
    bool scrollY = false;
    bool scrollAlbedo = false;
    bool scrollNormal = false;
    bool scrollEmission = false;

    template <class Record>
    static RopeScroll Of(const Record& record, bool scrollEmission) {
        return {record.speedScrollX,         record.speedScrollY, record.speedEmissionScrollX,
                record.speedEmissionScrollY, record.scrollX,      record.scrollY,
                record.scrollAlbedo,         record.scrollNormal, scrollEmission};
    }
};

// The current texture offsets, `time` seconds of game time in: each the remainder of time ×
// speed after dividing by 1 (keeping the sign), 0 on an axis that does not scroll.
struct RopeScrollOffsets {
    float offsetX = 0.0f, offsetY = 0.0f;
    float offsetEmissionX = 0.0f, offsetEmissionY = 0.0f;
};
RopeScrollOffsets ScrollOffsetsAt(const RopeScroll& scroll, float time);

// Sets the scrolling maps' offsets of `material` for `time`; a skin scrolling along neither
// axis leaves the material as it is.
void ApplyScroll(const RopeScroll& scroll, float time, engine::Material& material);
