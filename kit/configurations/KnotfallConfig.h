#pragma once
// The lives refill numbers ("Assets/knotfallConfig").

#include <cstdint>
#include <memory>

namespace engine {
class FieldReader;
}

namespace VeskKit::Configurations {

struct KnotfallConfig {
    int32_t MaxLives = 5;                 // refills never pass this
    float FreeLivesTimerDelay = 1800.0f;  // seconds per free life

    static std::unique_ptr<KnotfallConfig> Read(const engine::FieldReader& fields);
};

}  // namespace VeskKit::Configurations
