/*
 * A hand object is moved in an endless tutorial loop until a task-complete event stops it. Start
 * places the hand, records its resting scale and target, and calls Loop; each finished sequence
 * calls Loop again. The subscription lives between OnEnable and OnDisable, and disabling also ends
 * the running sequence.
 */
#include "game/features/tutorial/TutorialController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/core/CoreEvents.h"
#include "kit/events/Handler.h"

using VeskKit::Events::Bind;
namespace EM = VeskKit::Events::EventManager;

void TutorialController::OnEnable() {
    EM::OnTaskComplete += Bind<&TutorialController::TaskCompleted>(this);
}

void TutorialController::OnDisable() {
    EM::OnTaskComplete -= Bind<&TutorialController::TaskCompleted>(this);
    tutTween.Kill();
}

void TutorialController::Start() {
    engine::GameObject* h = hand.Get();
    engine::GameObject* start = startPosition.Get();
    if (!h || !start)
        return;
    h->transform().SetPosition(start->transform().Position());
    // Taken before the first press changes the scale; Loop builds every press and release from
    // this value, so the size does not drift between rounds.
    restScale_ = h->transform().LocalScale();
    // A start at (1, 0, 3) gives an end at (-1, 0, 3).
    endPosition = start->transform().Position() + 2.0f * glm::vec3(-1.0f, 0.0f, 0.0f);
    Loop();
}

void TutorialController::Loop() {
    engine::GameObject* h = hand.Get();
    engine::GameObject* start = startPosition.Get();
    // Looked up anew each round, so the loop simply ends if either object has gone.
    if (!h || !start)
        return;
    engine::Transform& t = h->transform();
    // The press enlarges the hand: a resting scale of 1 with the default amount becomes 1.15.
    const glm::vec3 pressed = restScale_ + glm::vec3(handScaleAmount);
    started_ = true;
    // Join runs the glide back alongside the 0.1 s release. With the default durations a round
    // lasts 1.0 + 0.5 + 0.5 = 2 seconds, the longer of the joined pair counting.
    tutTween = engine::Tweens::Sequence()
                   .Append(engine::Tweens::Move(t, endPosition, moveToEndDur).SetEase(easeMoveToEnd))
                   .Append(engine::Tweens::Scale(t, pressed, 0.5f).SetEase(easeScale))
                   .Append(engine::Tweens::Scale(t, restScale_, 0.1f).SetEase(easeScale))
                   .Join(engine::Tweens::Move(t, start->transform().Position(), moveToStartDur)
                             .SetEase(easeMoveToStart))
                   .OnComplete([this] { Loop(); })
                   .SetLink(*this);
}

void TutorialController::TaskCompleted() {
    // If Start found a link missing, no loop was begun and the hand is left as it is.
    if (!started_)
        return;
    tutTween.Kill();
    if (engine::GameObject* h = hand.Get())
        h->SetActive(false);
}

namespace {
const engine::ComponentRegistration<TutorialController> registration(
    "TutorialController", [](TutorialController& c, const engine::FieldReader& fields) {
        fields.Link("startPosition", c.startPosition);
        fields.Link("hand", c.hand);
        c.moveToEndDur = fields.Float("moveToEndDur", c.moveToEndDur);
        c.moveToStartDur = fields.Float("moveToStartDur", c.moveToStartDur);
        c.handScaleAmount = fields.Float("handScaleAmount", c.handScaleAmount);
        // A missing key keeps the default silently; a name that is not a known ease keeps it too,
        // but is reported.
        const auto ease = [&fields](const char* key, engine::Ease fallback) {
            if (!fields.Has(key))
                return fallback;
            if (auto e = engine::EaseFromName(fields.String(key)))
                return *e;
            fields.Error(key, "an ease name (Linear, InSine ... InOutBounce)");
            return fallback;
        };
        c.easeMoveToEnd = ease("easeMoveToEnd", c.easeMoveToEnd);
        c.easeScale = ease("easeScale", c.easeScale);
        c.easeMoveToStart = ease("easeMoveToStart", c.easeMoveToStart);
    });
}  // namespace
