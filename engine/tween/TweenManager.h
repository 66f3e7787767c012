#pragma once
// Owns every tween and advances them once a frame: scaled tweens by the frame's game time, real
// ones by its real time. It is an engine system, reached through Engine::Current().System<>(),
// and the handles (Tween.h) and shortcuts (Tweens.h) find it by themselves; game code does not
// normally talk to it. Tools and tests may also drive one without an engine through Update().
//
// A tween made during a frame starts counting at the next one: the frame's time passed before it
// existed. So a delayed call of 1.5 s made in frame N runs in the first frame at least 1.5 s
// after frame N, wherever in frame N it was made.
//
// Killing never frees at once: a killed tween stays (dead to its handles) until the end of the
// next Advance, so that a callback may kill anything, itself included, while tweens are running.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/TweenState.h"

namespace engine {

class TweenManager final : public EngineSystem {
public:
    // A manager driven by Update(), for tools and tests without an engine loop.
    TweenManager();
    // The engine's own (what Engine::System<TweenManager>() makes): it runs in the loop's frame
    // phase and counts frames by the engine's frame count.
    explicit TweenManager(Engine& engine);
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager in use, or null when none exists (one at a time, like the Engine).
    static TweenManager* Active();
    // The manager in use, created in the current engine when there is none yet.
    static TweenManager& Get();

    void Frame() override;

    // One frame of a manager without an engine: BeginFrame, then Advance.
    void Update(float scaledDelta, float realDelta);
    void BeginFrame() { ++frame_; }
    // Moves every playing top-level tween by the frame's time on its clock.
    void Advance(float scaledDelta, float realDelta);

    // A new tween, playing, its clock at 0; it takes part from the next frame.
    TweenState& Create(TweenKind kind);
    // The live tween with this id, or null when it was killed, freed or never existed. A tween
    // whose linked object has gone is killed here and reads as null.
    TweenState* Find(TweenId id);

    // Controls for top-level tweens (the handles refuse them for tweens inside a sequence).
    void Kill(TweenState& tween, bool complete);
    void Complete(TweenState& tween);
    void Rewind(TweenState& tween);
    void Restart(TweenState& tween);
    void Pause(TweenState& tween);
    void Play(TweenState& tween);

    // Kills every top-level tween with this target; returns how many.
    int KillTarget(const void* target, bool complete);
    void KillAll(bool complete);
    bool IsTweening(const void* target);
    // Live top-level tweens (sequences count once, with what they hold).
    size_t ActiveCount() const;

private:
    struct Slot {
        std::unique_ptr<TweenState> state;
        uint32_t nextFree = 0;
    };
    // False (and the tween killed silently) when it is dead or its linked objects have gone.
    bool Alive(TweenState& tween);
    void Reap();
    void Free(TweenState& tween);

    std::vector<Slot> slots_{1};  // slot 0 stays unused
    uint32_t firstFree_ = 0;
    // The frame being run: the engine's frame count, or the count of BeginFrame calls.
    uint64_t CurrentFrame() const;

    std::vector<TweenState*> roots_;  // top-level tweens, in creation order
    Engine* engine_ = nullptr;
    uint64_t frame_ = 0;
    bool advancing_ = false;
};

}  // namespace engine
