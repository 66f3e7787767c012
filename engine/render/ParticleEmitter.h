#pragma once
// Particle bursts (the level-win confetti, the burst when a rope comes free): a number of
// particles thrown out at once from the object's position, falling under gravity, slowed by drag,
// fading and shrinking as they age. They live in world space, so moving the emitter afterwards
// does not drag its particles along.
//
// The emitter draws through a MeshRenderer on its object (added when missing), whose mesh it
// rebuilds every frame: camera-facing squares for sparks, or tumbling paper flakes for confetti.

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

struct MeshData;
class MeshRenderer;

enum class ParticleShape {
    Spark,  // a soft square turned towards the camera
    Flake,  // a flat rectangle (twice as long as wide) tumbling as it falls
};

struct ParticleBurst {
    int count = 40;
    float lifetimeMin = 0.6f;
    float lifetimeMax = 1.2f;
    float speedMin = 1.5f;
    float speedMax = 4.0f;
    float sizeMin = 0.05f;
    float sizeMax = 0.10f;
    float spinMax = 12.0f;     // radians per second, either way
    float coneAngle = 180.0f;  // degrees from the object's up axis (180: every direction)
    float shapeRadius = 0.0f;  // particles start anywhere in this sphere
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    float drag = 1.0f;          // share of speed lost per second
    float shrinkToward = 1.0f;  // size at the end of life, as a share of the start size
    std::vector<glm::vec4> colors{glm::vec4(1.0f)};  // each particle picks one
    ParticleShape shape = ParticleShape::Spark;
};

struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 spinAxis{0.0f, 1.0f, 0.0f};
    float spin = 0.0f;
    float size = 0.1f;
    float age = 0.0f;
    float lifetime = 1.0f;
    glm::vec4 color{1.0f};
};

class ParticleEmitter final : public Component {
public:
    ParticleBurst burst;
    bool playOnEnable = false;
    // Deactivates the object once the last particle has died: a pooled effect is then free to
    // be spawned again (EffectPool).
    bool deactivateWhenDone = false;

    // Emits one burst of `burst.count` particles.
    void Play() { Emit(burst.count); }
    void Emit(int count);
    void Clear();
    bool isAlive() const { return !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Seeds the emitter's own generator (bursts are otherwise different every run).
    void Seed(uint32_t seed) { random_.seed(seed); }

    void Awake() override;
    void OnEnable() override;
    // Particles do not outlive their emitter's activity (a pooled burst starts clean).
    void OnDisable() override { Clear(); }
    void Update() override;
    void LateUpdate() override;

private:
    void RebuildMesh();

    std::vector<Particle> particles_;
    std::shared_ptr<MeshData> mesh_;
    MeshRenderer* renderer_ = nullptr;
    std::mt19937 random_{std::random_device{}()};
};

}  // namespace engine
