#include "game/features/rope/RopeActors.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/rope/RopeActor.h"
#include "game/core/GameScenes.h"

std::vector<engine::RopeActor*> PlaySceneRopeActors(bool includeInactive) {
    std::vector<engine::RopeActor*> ropes;
    engine::Engine::Current().scenes().ForEachRoot([&](engine::GameObject& root) {
        // Other scenes may hold ropes that are no level's (the collection's preview board).
        const engine::Scene* scene = root.scene();
        if (!scene || scene->name() != kPlayScene)
            return;
        for (engine::RopeActor* rope :
             root.GetComponentsInChildren<engine::RopeActor>(includeInactive))
            ropes.push_back(rope);
    });
    return ropes;
}

int CountActiveRopeActors() {
    return static_cast<int>(PlaySceneRopeActors(false).size());
}

void AddRopeVolume(engine::RopeActor& rope) {
    if (rope.GetComponent<engine::ConvexCollider>())
        return;
    engine::ConvexCollider& volume = rope.gameObject().AddComponent<engine::ConvexCollider>();
    volume.isTrigger = true;
    volume.radius = rope.radius();
    const std::vector<glm::vec3> points = rope.ParticlePositions();
    volume.SetPoints(points);
}

void RemoveRopeVolume(engine::RopeActor& rope) {
    engine::ConvexCollider* volume = rope.GetComponent<engine::ConvexCollider>();
    if (!volume)
        return;
    // Destruction waits for the end of the frame; switched off, the volume is out of the very
    // next physics step even when that step runs in the same frame.
    volume->SetEnabled(false);
    engine::Destroy(volume);
}
