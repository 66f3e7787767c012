#pragma once
// The game's vibration taps (pins picked up and put down, ropes coming free, button presses),
// at most one per half second. One per scene, found among the scene's objects on first use.

#include "engine/core/Component.h"

class HapticsController final : public engine::Component {
public:
    // Minimum gap between taps, seconds.
    float hapticsDelay = 0.5f;
    // Time since the last tap; 0 when the component starts.
    float hapticsTimer = 0.0f;
    // The gap has passed (shared by every controller, as the tap is).
    static inline bool canVibrate = false;

    // A medium tap when a controller exists and the gap has passed. The gap restarts even when
    // the vibration setting keeps the tap silent.
    static void MediumHapticImpact();
    static HapticsController* Instance();

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;
};
