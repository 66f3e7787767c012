/*
 * Decides when a rope has come clear of the other ropes and then takes it off the board. The
 * solver's contact callback records whether the rope touches another, Update turns that into a
 * countdown which every touching frame restarts, and when it runs out ClearRope starts the leaving
 * and announces the untangling.
 */
#include "game/features/rope/RopeCollision.h"

#include <random>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/rope/RopeActor.h"
#include "engine/rope/RopeExtrudedRenderer.h"
#include "engine/rope/RopeSolver.h"
#include "game/features/pin/PinEvents.h"
#include "game/features/pin/PinMovementController.h"
#include "game/features/rope/RopeEvents.h"
#include "game/features/rope/RopeLeaving.h"
#include "kit/events/Handler.h"

using VeskKit::Events::Bind;
namespace Events = VeskKit::Events::EventManager;

void RopeCollision::Awake() {
    // Starts full, so a rope that has touched nothing yet still waits out the whole threshold
    // before it is cleared.
    collisionTimer = collisionTimeThreshold;
    // Has to be settled before OnEnable, which subscribes to contacts only when a solver is set.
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
        // Set before the rope checks below, so a close contact of whatever kind, even one between
        // two other ropes, makes this step's result count.
        anyContact = true;
        // Contacts name simplices, not ropes; an index outside the list gives null, and the
        // contact is then passed over.
        const auto actorOf = [&](int simplex) -> engine::RopeActor* {
            if (simplex < 0 || simplex >= static_cast<int>(simplices.size()))
                return nullptr;
            return ropeSolver.ActorOf(simplices[simplex]);
        };
        engine::RopeActor* a = actorOf(contact.simplexA);
        engine::RopeActor* b = actorOf(contact.simplexB);
        // A rope lying across itself is not tangled with another, so its own contacts don't hold
        // it back.
        if (!a || !b || a == b)
            continue;
        if (!a->gameObject().CompareTag("Rope") || !b->gameObject().CompareTag("Rope"))
            continue;
        if (a == self || b == self)
            touchesAnotherRope = true;
    }
    // A step without any close contact leaves the last result standing. The flag falls only in a
    // step that has close contacts, none of them between this rope and another.
    if (anyContact)
        isColliding = touchesAnotherRope;
}

void RopeCollision::Update() {
    if (isColliding) {
        collisionTimer = collisionTimeThreshold;
        return;
    }
    // The clear time must be unbroken. With a threshold of 0.5 s and frames of 0.25 s, the second
    // clear frame in a row brings the timer to zero, while one touching frame puts it back to 0.5.
    collisionTimer -= engine::Time::deltaTime();
    if (collisionTimer <= 0.0f && !collisionFree) {
        // The timer goes on falling below zero, so without this latch ClearRope would run again on
        // every later frame.
        collisionFree = true;
        ClearRope();
    }
}

// One of the two pins, picked at random, moves onto the other over 0.25 s (the rope seen leaving,
// RopeLeaving.h), both swell by pinClearScale over pinClearDur, and 0.1 s later all is gone.
void RopeCollision::ClearRope() {
    // Both handles must still point to living pins, since each is dereferenced below. Otherwise
    // nothing can travel, and the rope's renderer is just switched off.
    if (pins.size() >= 2 && pins[0] && pins[1]) {
        static std::mt19937 random{std::random_device{}()};
        const int picked = std::uniform_int_distribution<int>(0, 1)(random);
        RopeLeaving leaving;
        leaving.rope = &gameObject();
        leaving.renderer = ropeExtrudedRenderer.Get();
        leaving.mover = pins[static_cast<size_t>(picked)].Get();
        // The pin not picked: 0 leaves pins[1] standing, 1 leaves pins[0]. Its position at this
        // moment becomes the landing point.
        leaving.stays = pins[picked == 0 ? 1 : 0].Get();
        leaving.landing = leaving.stays->transform().Position();
        leaving.travelSeconds = kTravelSeconds;
        leaving.swellScale = pinClearScale;
        leaving.swellSeconds = pinClearDur;
        PlayRopeLeaving(leaving);
    } else if (engine::RopeExtrudedRenderer* renderer = ropeExtrudedRenderer.Get()) {
        renderer->SetEnabled(false);
    }
    // Fired on both paths, so a rope without two pins is still reported as untangled.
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
