#pragma once
// Answers the lives-use question of the event bus: a challenge level may start when its life
// could be spent. The menu scene carries one, so it is enabled wherever a challenge level can be
// started (the challenge screen over a level in play, or as the menu's page). It keeps no lives
// of its own: the balance is the Lives currency.

#include "engine/core/Component.h"

class LivesController final : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    // Spends `livesCountToDeduct` lives when the balance holds them. Taking the first life from a
    // full stock starts the refill interval now; later uses leave it running.
    bool DeductLivesCountIfNotInfinite(int livesCountToDeduct);
};
