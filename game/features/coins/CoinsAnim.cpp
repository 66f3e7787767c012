#include "game/features/coins/CoinsAnim.h"

#include <random>

#include "casual/sounds/SoundsController.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kScatterSeconds = 0.1f;
constexpr float kHoldSeconds = 0.15f;
constexpr float kFlightSeconds = 0.35f;
constexpr float kGapSeconds = 0.01f;
constexpr float kPulseSeconds = 0.1f;
constexpr float kPulseScale = 0.8f;

std::mt19937& Scatter() {
    static std::mt19937 random(99);
    return random;
}

}  // namespace

void CoinsAnim::Start() {
    for (int i = 0; i < maxCoins; ++i) {
        engine::GameObject* coin = engine::Instantiate(animatedCoinTemplate, &transform());
        if (!coin)
            return;  // the missing template has been reported once
        coin->SetActive(false);
        coinsQueue.push_back(coin);
    }
}

void CoinsAnim::Update() {
    soundTimer += engine::Time::deltaTime();
}

void CoinsAnim::Animate(const glm::vec3& from) {
    Animate(transform().Position(), from, maxCoins);
}

void CoinsAnim::Animate(const glm::vec3& end, const glm::vec3& from, int amount) {
    std::uniform_real_distribution<float> offset(-spread, spread);
    std::vector<engine::Handle<engine::GameObject>> flying;
    for (int i = 0; i < amount; ++i) {
        engine::GameObject* coin = nullptr;
        while (!coin && !coinsQueue.empty()) {
            coin = coinsQueue.front().Get();  // a coin destroyed elsewhere just leaves the pool
            coinsQueue.pop_front();
        }
        if (!coin)
            break;
        coin->SetActive(true);
        coin->transform().SetPosition(from);
        engine::Tweens::Kill(&coin->transform());
        engine::Tweens::Move(coin->transform(),
                             from + glm::vec3(offset(Scatter()), offset(Scatter()), 0.0f),
                             kScatterSeconds);
        flying.push_back(coin);
    }
    StartRoutine(Fly(std::move(flying), end));
}

engine::Routine CoinsAnim::Fly(std::vector<engine::Handle<engine::GameObject>> coins,
                               glm::vec3 end) {
    co_await engine::WaitForSeconds{kHoldSeconds};
    for (const engine::Handle<engine::GameObject>& handle : coins) {
        if (engine::GameObject* coin = handle.Get()) {
            engine::Tweens::Kill(&coin->transform());
            engine::Tweens::Move(coin->transform(), end, kFlightSeconds)
                .SetEase(easeType)
                .OnComplete([this, handle] {
                    if (engine::GameObject* landed = handle.Get())
                        Arrived(*landed);
                })
                .SetLink(*this);
        }
        co_await engine::WaitForSeconds{kGapSeconds};
    }
}

void CoinsAnim::Arrived(engine::GameObject& coin) {
    coin.SetActive(false);
    coinsQueue.push_back(&coin);
    if (engine::GameObject* pulsed = target.Get()) {
        // Coins land faster than a pulse lasts: the running pulse is finished first (back at its
        // rest scale), or each relative pulse would start from the last one's peak and the
        // counter would keep growing.
        engine::Tweens::Kill(&pulsed->transform(), true);
        engine::Tweens::Scale(pulsed->transform(), kPulseScale, kPulseSeconds)
            .SetRelative()
            .SetLoops(2, engine::LoopType::Yoyo);
    }
    if (soundTimer >= soundDelay) {
        SoundsController::PlaySound(SoundType::CoinCollect);
        soundTimer = 0.0f;
    }
}

namespace {
const engine::ComponentRegistration<CoinsAnim> registration(
    "CoinsAnim", [](CoinsAnim& anim, const engine::FieldReader& fields) {
        anim.animatedCoinTemplate = fields.String("animatedCoinTemplate");
        fields.Link("target", anim.target);
        anim.maxCoins = fields.Int("maxCoins", anim.maxCoins);
        if (fields.Has("easeType")) {
            if (auto ease = engine::EaseFromName(fields.String("easeType")))
                anim.easeType = *ease;
            else
                fields.Error("easeType", "an ease name such as \"InBack\"");
        }
        anim.spread = fields.Float("spread", anim.spread);
        anim.soundDelay = fields.Float("soundDelay", anim.soundDelay);
    });
}  // namespace
