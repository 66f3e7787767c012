#include "game/features/rope/RopeCollision.h"

#include <random>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/rope/RopeActor.h"
#include "engine/rope/RopeExtrudedRenderer.h"
#include "engine/rope/RopeSolver.h"
#include "engine/tween/Tweens.h"
#include "game/features/pin/PinEvents.h"
#include "game/features/pin/PinMovementController.h"
#include "game/features/rope/RopeEvents.h"
#include "kit/events/Handler.h"

using VeskKit::Events::Bind;
namespace Events = VeskKit::Events::EventManager;

void RopeCollision::Awake() {
    collisionTimer = collisionTimeThreshold;
    if (!solver)
        solver = engine::RopeSolver::FindFor(gameObject());
    if (!ropeExtrudedRenderer)
        ropeExtrudedRenderer = GetComponent<engine::RopeExtrudedRenderer>();
    for (PinMovementController* pin :
         gameObject().GetComponentsInChildren<PinMovementController>(true))
        pins.emplace_back(pin);
}

void RopeCollision::OnEnable() {
    if (engine::RopeSolver* s = solver.Get())
        contactToken_ =
            s->OnParticleCollision.Add([this](engine::RopeSolver& r) { HandleContacts(r); });
    Events::OnCheckCollision += Bind<&RopeCollision::ResetContact>(this);
}

void RopeCollision::OnDisable() {
    if (engine::RopeSolver* s = solver.Get())
        s->OnParticleCollision.Remove(contactToken_);
    Events::OnCheckCollision -= Bind<&RopeCollision::ResetContact>(this);
}

void RopeCollision::HandleContacts(engine::RopeSolver& ropeSolver) {
    const engine::RopeActor* self = GetComponent<engine::RopeActor>();
    const auto& solverData = ropeSolver.solver();
    const auto simplices = solverData.Simplices();
    bool anyContact = false;
    bool touchesAnotherRope = false;
    for (const auto& contact : solverData.ParticleContacts()) {
        if (contact.distance >= kContactDistance)
            continue;
        anyContact = true;
        const auto actorOf = [&](int simplex) -> engine::RopeActor* {
            if (simplex < 0 || simplex >= static_cast<int>(simplices.size()))
                return nullptr;
            return ropeSolver.ActorOf(simplices[simplex]);
        };
        engine::RopeActor* a = actorOf(contact.simplexA);
        engine::RopeActor* b = actorOf(contact.simplexB);
        if (!a || !b || a == b)
            continue;
        if (!a->gameObject().CompareTag("Rope") || !b->gameObject().CompareTag("Rope"))
            continue;
        if (a == self || b == self)
            touchesAnotherRope = true;
    }
    if (anyContact)
        isColliding = touchesAnotherRope;
}

void RopeCollision::Update() {
    if (isColliding) {
        collisionTimer = collisionTimeThreshold;
        return;
    }
    collisionTimer -= engine::Time::deltaTime();
    if (collisionTimer <= 0.0f && !collisionFree) {
        collisionFree = true;
        ClearRope();
    }
}

void RopeCollision::ClearRope() {
    if (engine::RopeExtrudedRenderer* renderer = ropeExtrudedRenderer.Get())
        renderer->SetEnabled(false);
    if (pins.size() >= 2 && pins[0] && pins[1]) {
        static std::mt19937 random{std::random_device{}()};
        // One of the two pins checked above flies to the other; a rope with a third pin
        // reference keeps it out of the animation rather than following a null handle.
        const int picked = std::uniform_int_distribution<int>(0, 1)(random);
        PinMovementController& mover = *pins[picked];
        PinMovementController& other = *pins[picked == 0 ? 1 : 0];
        engine::Transform& moving = mover.transform();
        const glm::vec3 grown = moving.LocalScale() + glm::vec3(pinClearScale);
        engine::Handle<PinMovementController> first = pins[0], second = pins[1];
        engine::Tweens::Sequence()
            .Append(engine::Tweens::Move(moving, other.transform().Position(), 0.25f))
            .Append(engine::Tweens::Scale(moving, grown, pinClearDur))
            .AppendInterval(0.1f)
            .AppendCallback([this, first, second] {
                // Deactivated pins never leave their slots' volumes, so the slots are freed here,
                // as the trigger test does; otherwise they would stay taken for the whole level.
                for (const auto& pin : {first, second}) {
                    if (PinMovementController* p = pin.Get()) {
                        p->ClearCurrentSlot();
                        p->gameObject().SetActive(false);
                    }
                }
                gameObject().SetActive(false);
            })
            .SetLink(gameObject());
    }
    Events::DoFireRopeUntangle();
}

namespace {
const engine::ComponentRegistration<RopeCollision> registration(
    "RopeCollision", [](RopeCollision& rope, const engine::FieldReader& fields) {
        rope.collisionTimeThreshold =
            fields.Float("collisionTimeThreshold", rope.collisionTimeThreshold);
        rope.pinClearScale = fields.Float("pinClearScale", rope.pinClearScale);
        rope.pinClearDur = fields.Float("pinClearDur", rope.pinClearDur);
    });
}  // namespace
