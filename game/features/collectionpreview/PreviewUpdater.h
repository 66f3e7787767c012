#pragma once
// Keeps the preview ropes on the skin under consideration: a rope skin event changes the ropes'
// look, a pin skin event the pins' model (each only when it differs from the last shown), and a
// tap on the preview picks two new rope colours, each differing from the other and from its own
// last pick. One frame after it is enabled (the screen opened again) it shows the stored choice,
// so a skin only previewed never outlives the visit. Backgrounds show behind the preview board the
// same way.

#include <random>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "game/features/collectionpreview/RopeSkinCollection.h"

class PreviewUpdater final : public engine::Component {
public:
    std::vector<engine::Handle<RopeSkinCollection>> ropeSkinCollections;
    engine::Handle<engine::Camera> previewCamera;  // clears to the background shown
    int lastRopeIndex = -1;
    VeskKit::Configurations::ShopItemUnlockType lastRopeUnlockType =
        VeskKit::Configurations::ShopItemUnlockType::Currency;
    int lastPinIndex = -1;
    VeskKit::Configurations::ShopItemUnlockType lastPinUnlockType =
        VeskKit::Configurations::ShopItemUnlockType::Currency;
    VeskKit::Configurations::RopeColor randClr1 = VeskKit::Configurations::RopeColor::Blue;
    VeskKit::Configurations::RopeColor randClr2 = VeskKit::Configurations::RopeColor::Blue;
    VeskKit::Configurations::RopeColor lastRandClr1 = VeskKit::Configurations::RopeColor::Blue;
    VeskKit::Configurations::RopeColor lastRandClr2 = VeskKit::Configurations::RopeColor::Blue;

    void OnEnable() override;
    void OnDisable() override;

    void ChangeRope(VeskKit::Configurations::ShopItemUnlockType group, int index);
    void ChangePin(VeskKit::Configurations::ShopItemUnlockType group, int index);
    void ChangeBack(VeskKit::Configurations::ShopItemUnlockType group, int index);
    void RandomRopeColor();
    // Shows the stored rope, pin and background choice.
    void ShowStoredChoice();

private:
    std::mt19937 random_{std::random_device{}()};
};
