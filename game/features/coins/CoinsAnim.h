#pragma once
// Coins flying into a counter: a burst scatters coins around where a reward was collected, then
// sends them one after another to the target, which pulses as each lands; coin sounds are at
// least soundDelay apart. The coins are a pool made when the component starts; a burst larger
// than the free pool sends fewer coins, and nothing waits for them.

#include <deque>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"

class CoinsAnim final : public engine::Component {
public:
    std::string animatedCoinTemplate;  // template of one flying coin
    engine::Handle<engine::GameObject> target;
    int maxCoins = 10;
    std::deque<engine::Handle<engine::GameObject>> coinsQueue;
    engine::Ease easeType = engine::Ease::InBack;
    float spread = 120.0f;
    float soundDelay = 0.2f;
    float soundTimer = 0.0f;

    // A burst of maxCoins coins from `from` (world position) to this object's own position.
    void Animate(const glm::vec3& from);
    void Animate(const glm::vec3& end, const glm::vec3& from, int amount);

    void Start() override;
    void Update() override;

private:
    engine::Routine Fly(std::vector<engine::Handle<engine::GameObject>> coins, glm::vec3 end);
    void Arrived(engine::GameObject& coin);
};
