#pragma once
// A component of the first scene: fills Configs when it is created.

#include "engine/core/Component.h"

namespace VeskKit::Configurations {

class ConfigsInjector : public engine::Component {
public:
    void Awake() override;
};

}  // namespace VeskKit::Configurations
