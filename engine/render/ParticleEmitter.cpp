/*
 * Simulates particle bursts on the CPU and turns the living particles into one mesh per frame.
 * Emit appends particles to particles_, Update ages and moves them and removes the dead, and
 * LateUpdate has RebuildMesh write a quad for each survivor into mesh_, which the MeshRenderer
 * shares. Awake has to run first, because RebuildMesh uses renderer_ and mesh_ without checking
 * them. The registration at the end fills an emitter's burst from its record's fields.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshData.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/art/ArtLibrary.h"

namespace engine {
namespace {

// A direction within `coneDegrees` of `axis`, uniform over the spherical cap.
glm::vec3 RandomDirection(std::mt19937& random, const glm::vec3& axis, float coneDegrees) {
    // The area of a spherical cap grows in proportion to 1 - cos(theta), so the cosine is drawn
    // evenly and not the angle, which would crowd directions around the axis. At 180 degrees
    // cosMax is -1 and cosTheta covers -1 to 1, the full sphere; at 0 degrees it is 1 and the
    // result is the axis itself.
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const float cosMax = std::cos(glm::radians(std::clamp(coneDegrees, 0.0f, 180.0f)));
    const float cosTheta = 1.0f - unit(random) * (1.0f - cosMax);
    // Rounding can take 1 - cosTheta * cosTheta just below zero, and the square root would then be
    // NaN.
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = unit(random) * glm::two_pi<float>();
    const glm::vec3 local(sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi));
    // Turn the cap from +y onto the axis.
    const glm::quat turn = glm::rotation(glm::vec3(0.0f, 1.0f, 0.0f), glm::normalize(axis));
    return turn * local;
}

}  // namespace

void ParticleEmitter::Awake() {
    // A MeshRenderer already on the object is reused, so its material, if set, is kept by
    // RebuildMesh.
    renderer_ = GetComponent<MeshRenderer>();
    if (!renderer_)
        renderer_ = &gameObject().AddComponent<MeshRenderer>();
    mesh_ = std::make_shared<MeshData>();
    // Both hold the same MeshData, so what RebuildMesh writes reaches the renderer without
    // assigning it again.
    renderer_->mesh = mesh_;
    // The vertices are already in world space; without this the object's transform would be
    // applied to them a second time.
    renderer_->worldSpace = true;
    renderer_->castShadows = false;
}

void ParticleEmitter::OnEnable() {
    if (playOnEnable)
        Play();
}

// Adds to the particles still alive, so bursts can overlap; a count of zero or less adds nothing.
// Every random value comes from random_, so adding or reordering draws changes what a given seed
// produces.
void ParticleEmitter::Emit(int count) {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    auto between = [&](float a, float b) {
        return a + (b - a) * unit(random_);
    };
    const glm::vec3 origin = transform().Position();
    const glm::vec3 up = transform().Up();
    for (int i = 0; i < count; ++i) {
        Particle p;
        const glm::vec3 direction = RandomDirection(random_, up, burst.coneAngle);
        // The cube root spreads the starts evenly through the sphere's volume: a draw of 0.125
        // gives half the radius, and that inner sphere holds one eighth of the volume. Without it
        // they would bunch at the centre.
        p.position = origin + RandomDirection(random_, up, 180.0f) * burst.shapeRadius *
                                  std::cbrt(unit(random_));
        p.velocity = direction * between(burst.speedMin, burst.speedMax);
        p.size = between(burst.sizeMin, burst.sizeMax);
        // The floor keeps the lifetime above zero, since RebuildMesh divides by it.
        p.lifetime = std::max(between(burst.lifetimeMin, burst.lifetimeMax), 1e-3f);
        p.spin = between(-burst.spinMax, burst.spinMax);
        p.spinAxis = RandomDirection(random_, up, 180.0f);
        p.rotation = glm::angleAxis(between(0.0f, glm::two_pi<float>()), p.spinAxis);
        // With no colours the particle keeps its default white. The check also protects size() -
        // 1, which would wrap round for an empty list; the distribution includes both of its ends.
        if (!burst.colors.empty()) {
            std::uniform_int_distribution<size_t> pick(0, burst.colors.size() - 1);
            p.color = burst.colors[pick(random_)];
        }
        particles_.push_back(p);
    }
}

void ParticleEmitter::Clear() {
    particles_.clear();
}

void ParticleEmitter::Update() {
    const float dt = Time::deltaTime();
    // Leaving here also means that deactivateWhenDone acts only in the update that removes the
    // last particle, not on an emitter that has yet to emit.
    if (particles_.empty())
        return;
    // Drag of 1 with a step of 0.02 s keeps 0.98 of the velocity. The clamp makes a long step stop
    // the particle: drag 4 over 0.5 s would otherwise give -1 and reverse it.
    const float keep = std::max(0.0f, 1.0f - burst.drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity is updated first, so the move below already uses this step's gravity and drag.
        p.velocity = (p.velocity + burst.gravity * dt) * keep;
        p.position += p.velocity * dt;
        p.rotation = glm::angleAxis(p.spin * dt, p.spinAxis) * p.rotation;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (particles_.empty() && deactivateWhenDone)
        gameObject().SetActive(false);
}

void ParticleEmitter::LateUpdate() {
    RebuildMesh();
}

void ParticleEmitter::RebuildMesh() {
    MeshData& mesh = *mesh_;
    // Emptied before the early return, so that the last quads of a finished burst do not stay on
    // screen.
    mesh.Clear();
    if (particles_.empty())
        return;
    // Chosen this late so that code setting up the burst after AddComponent gets the right look.
    if (!renderer_->sharedMaterial())
        renderer_->SetSharedMaterial(art::ArtLibrary::GetMaterial(
            burst.shape == ParticleShape::Flake ? "Particle/Flake" : "Particle/Spark"));
    // Sparks face the camera that shows the scene; without one they face up.
    glm::vec3 right(1.0f, 0.0f, 0.0f), up(0.0f, 0.0f, 1.0f);
    if (const Camera* camera = Camera::main()) {
        right = camera->transform().Right();
        up = camera->transform().Up();
    }
    mesh.positions.reserve(particles_.size() * 4);
    for (const Particle& p : particles_) {
        const float life = p.age / p.lifetime;
        // Goes in a straight line from the start size to its shrinkToward share: with 0.5, a
        // particle halfway through life has 0.75 of its size. This is half the quad's width, so a
        // size of 0.1 draws 0.2 across.
        const float size = p.size * (1.0f + (burst.shrinkToward - 1.0f) * life);
        glm::vec3 u = right, v = up;
        float halfLength = size;
        // A flake lies in its own xz plane, so its normal is its local y axis turned by the
        // rotation; the doubled half length runs along z.
        if (burst.shape == ParticleShape::Flake) {
            u = p.rotation * glm::vec3(1.0f, 0.0f, 0.0f);
            v = p.rotation * glm::vec3(0.0f, 0.0f, 1.0f);
            halfLength = size * 2.0f;
        }
        // A copy, so the fade below is worked out from the full alpha each frame: untouched at
        // half of life, 0.6 of it at 0.8.
        glm::vec4 color = p.color;
        // Fade over the last third of life.
        color.w *= std::clamp((1.0f - life) * 3.0f, 0.0f, 1.0f);
        const glm::vec3 normal = glm::normalize(glm::cross(v, u));
        // Read before this quad's corners are added, so its indices start at its own first vertex:
        // 8 for the third particle.
        const auto base = static_cast<uint32_t>(mesh.positions.size());
        const glm::vec3 corners[4] = {
            p.position - u * size - v * halfLength, p.position + u * size - v * halfLength,
            p.position + u * size + v * halfLength, p.position - u * size + v * halfLength};
        const glm::vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        for (int c = 0; c < 4; ++c) {
            mesh.positions.push_back(corners[c]);
            mesh.normals.push_back(normal);
            mesh.tangents.emplace_back(u, 1.0f);
            mesh.uvs.push_back(uvs[c]);
            mesh.colors.push_back(color);
        }
        // Wound to face along the normal: a spark's towards the camera (the other way round it was
        // culled, and sparks never showed).
        for (uint32_t index : {0u, 2u, 1u, 0u, 3u, 2u}) mesh.indices.push_back(base + index);
    }
}

static const ComponentRegistration<ParticleEmitter> registration(
    "ParticleEmitter", [](ParticleEmitter& emitter, const FieldReader& fields) {
        // Each read below passes the current value as the fallback, so a field left out keeps what
        // the named burst or the defaults gave.
        ParticleBurst& b = emitter.burst;
        // A named burst first; the fields below change it.
        if (fields.Has("burst")) {
            // The burst is copied, so the overrides below change this emitter alone. An unknown
            // name is reported and the burst stays as it was.
            if (const auto named = art::ArtLibrary::GetBurst(fields.String("burst")))
                b = *named;
            else
                fields.Error("burst", "the name of a burst in the art library");
        }
        b.count = fields.Int("count", b.count);
        b.lifetimeMin = fields.Float("lifetimeMin", b.lifetimeMin);
        b.lifetimeMax = fields.Float("lifetimeMax", b.lifetimeMax);
        b.speedMin = fields.Float("speedMin", b.speedMin);
        b.speedMax = fields.Float("speedMax", b.speedMax);
        b.sizeMin = fields.Float("sizeMin", b.sizeMin);
        b.sizeMax = fields.Float("sizeMax", b.sizeMax);
        b.coneAngle = fields.Float("coneAngle", b.coneAngle);
        b.shapeRadius = fields.Float("shapeRadius", b.shapeRadius);
        b.gravity = fields.Vec3("gravity", b.gravity);
        b.drag = fields.Float("drag", b.drag);
        b.shrinkToward = fields.Float("shrinkToward", b.shrinkToward);
        // A given list replaces the named burst's colours instead of adding to them.
        if (fields.Has("colors")) {
            b.colors.clear();
            for (size_t i = 0; i < fields.Count("colors"); ++i) {
                // Each entry is read like a "color" field of a record of its own.
                b.colors.push_back(fields.At("colors", i).Color("color"));
            }
        }
        const std::string shape = fields.String("shape", "Spark");
        if (shape == "Flake")
            b.shape = ParticleShape::Flake;
        else if (shape != "Spark")
            fields.Error("shape", "Spark or Flake");
        emitter.playOnEnable = fields.Bool("playOnEnable", emitter.playOnEnable);
        emitter.deactivateWhenDone = fields.Bool("deactivateWhenDone", emitter.deactivateWhenDone);
    });

}  // namespace engine
