#pragma once
// A level root with a rope solver and ropes strung between pairs of attachment objects, stepped
// one fixed step per frame.

#include <glm/geometric.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/rope/RopeActor.h"
#include "engine/rope/RopeSolver.h"
#include "support/EngineFixture.h"

namespace testing_support {

class RopeFixture : public EngineFixture {
protected:
    struct Rope {
        engine::RopeActor& actor;
        engine::GameObject& start;
        engine::GameObject& end;
    };

    void Step(int count = 1) { RunFrames(count, engine::Time::fixedDeltaTime()); }

    // A rope object (tagged "Rope") under the root with two attachment children.
    Rope MakeRope(const std::string& name, const glm::vec3& from, const glm::vec3& to,
                  float restLength = 0.0f) {
        engine::GameObject& go = engine::GameObject::Create(name, &root.transform());
        go.SetTag("Rope");
        go.SetActive(false);
        engine::GameObject& a = engine::GameObject::Create(name + " start", &go.transform());
        engine::GameObject& b = engine::GameObject::Create(name + " end", &go.transform());
        a.transform().SetPosition(from);
        b.transform().SetPosition(to);
        auto& actor = go.AddComponent<engine::RopeActor>();
        actor.startAttachment = &a;
        actor.endAttachment = &b;
        actor.definition.restLength = restLength;
        go.SetActive(true);
        return {actor, a, b};
    }

    static glm::vec3 StartParticle(const engine::RopeActor& actor) {
        return actor.ParticlePositions().front();
    }
    static glm::vec3 EndParticle(const engine::RopeActor& actor) {
        return actor.ParticlePositions().back();
    }

    engine::GameObject& root = engine::GameObject::Create("Level");
    engine::RopeSolver& solver = root.AddComponent<engine::RopeSolver>();
};

}  // namespace testing_support
