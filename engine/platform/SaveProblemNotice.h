#pragma once
// What the player sees when progress keeps failing to save (a full disk, a read-only or blocked
// data directory): a strip across the top of the screen over every other screen, for a few
// seconds, that takes no touches. The log holds the reason in full; the player gets what to do.
//
// Shown by PreferencesAutosave, at most once a run.

#include "engine/core/Component.h"

namespace engine {

class GameObject;

class SaveProblemNotice final : public Component {
public:
    static constexpr const char* kObjectName = "SaveProblemNotice";
    static constexpr const char* kText =
        "Your progress can't be saved right now. Check that the device has free storage; the game "
        "keeps trying.";
    static constexpr double kShownSeconds = 8.0;

    // Builds the notice at the root of the active scene, kept across scene loads until it goes.
    static GameObject& Show();

    void Update() override;

private:
    double shownFor_ = 0.0;
};

}  // namespace engine
