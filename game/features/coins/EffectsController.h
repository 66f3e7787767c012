#pragma once
// The play scene's celebration effects: the confetti of a won level and the burst where a freed
// rope's pins meet. One instance, reached through the static calls.

#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class EffectPool;
class Transform;
}  // namespace engine

class EffectsController final : public engine::Component {
public:
    std::string mergeFx;  // template of the untangle burst
    engine::Handle<engine::GameObject> levelWinConfettiFx;

    // Each does nothing when its effect is not set or no controller exists.
    static void SpawnConfettiFx();
    // Drops `point` to just under the board (the burst starts from below the pins) and plays the
    // burst there for 2 s; bursts come from a pool, so frequent untangles reuse their objects.
    static void SpawnMergeFx(engine::Transform& point);

    EffectsController();
    ~EffectsController() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static EffectsController* Find();
    void StopConfetti();
    void MergeEffect(const glm::vec3& position);

    std::unique_ptr<engine::EffectPool> mergePool_;
};
