#pragma once
// Writes the current preferences at the end of a frame in which they changed, so that progress
// reaches the disk even when the process is killed rather than quit. Writes are at least
// kMinimumInterval seconds of real time apart: a lone change is saved in its own frame, a burst
// of changes costs one write a second, and a failing disk is retried at that pace too.
//
// Created once by the app: engine.System<engine::PreferencesAutosave>().

#include <cstdint>
#include <limits>

#include "engine/core/Engine.h"

namespace engine {

class PreferencesAutosave final : public EngineSystem {
public:
    static constexpr double kMinimumInterval = 1.0;
    static constexpr uint64_t kFailuresBeforeNotice = 3;

    explicit PreferencesAutosave(Engine& engine) : engine_(engine) {}
    // After every other system's late phase, so that their changes are in this frame's write.
    int Order() const override { return std::numeric_limits<int>::max(); }
    void LateFrame() override;

private:
    Engine& engine_;
    double lastWrite_ = -std::numeric_limits<double>::infinity();
    bool noticeShown_ = false;
};

}  // namespace engine
