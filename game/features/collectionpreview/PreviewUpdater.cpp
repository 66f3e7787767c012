/*
 * Passes skin choices on to the preview board: rope and pin choices go to every linked
 * RopeSkinCollection, backgrounds to the preview camera. Group and index are written into a rope's
 * public fields first and its Apply method is called after, because Apply takes its input from
 * those fields. The last rope and pin pairs shown are kept between calls, so a repeated choice
 * costs nothing and restarts no animation.
 */
#include "game/features/collectionpreview/PreviewUpdater.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Routine.h"
#include "game/features/collection/BackgroundSkin.h"
#include "game/features/collection/CollectionEvents.h"
#include "game/features/collection/SkinCatalogue.h"
#include "kit/configurations/Configs.h"
#include "kit/events/Handler.h"

using VeskKit::Configurations::RopeColor;
using VeskKit::Configurations::ShopItemUnlockType;
using VeskKit::Events::Bind;
namespace EM = VeskKit::Events::EventManager;

void PreviewUpdater::OnEnable() {
    EM::OnRopeUpdateFromOffer += Bind<&PreviewUpdater::ChangeRope>(this);
    EM::OnPinUpdateFromOffer += Bind<&PreviewUpdater::ChangePin>(this);
    EM::OnPreviewTapped += Bind<&PreviewUpdater::RandomRopeColor>(this);
    EM::OnBackUpdateFromCollection += Bind<&PreviewUpdater::ChangeBack>(this);
    // The routine gets the component as a parameter, not as a capture: the lambda object dies at
    // the end of this statement, while parameters are kept in the coroutine's own frame across the
    // wait.
    StartRoutine([](PreviewUpdater& self) -> engine::Routine {
        co_await engine::NextFrame{};
        self.ShowStoredChoice();
    }(*this));
}

// Must mirror OnEnable entry by entry, since each handler is bound to this object.
void PreviewUpdater::OnDisable() {
    EM::OnRopeUpdateFromOffer -= Bind<&PreviewUpdater::ChangeRope>(this);
    EM::OnPinUpdateFromOffer -= Bind<&PreviewUpdater::ChangePin>(this);
    EM::OnPreviewTapped -= Bind<&PreviewUpdater::RandomRopeColor>(this);
    EM::OnBackUpdateFromCollection -= Bind<&PreviewUpdater::ChangeBack>(this);
}

void PreviewUpdater::ShowStoredChoice() {
    const auto* config = VeskKit::Configurations::Configs::collectionConfig.get();
    if (!config)
        return;
    const SkinChoice rope = ReadChoice(*config, CollectionType::Ropes);
    const SkinChoice pin = ReadChoice(*config, CollectionType::Pins);
    const SkinChoice back = ReadChoice(*config, CollectionType::Backs);
    ChangeRope(rope.group, rope.index);
    ChangePin(pin.group, pin.index);
    ChangeBack(back.group, back.index);
}

void PreviewUpdater::ChangeBack(ShopItemUnlockType group, int index) {
    const auto* config = VeskKit::Configurations::Configs::collectionConfig.get();
    engine::Camera* camera = previewCamera.Get();
    // Backgrounds exist only in the regular group, so a choice from another group leaves the
    // present one standing.
    if (!config || !camera || group != ShopItemUnlockType::Currency)
        return;
    if (auto texture = BackgroundSkin::TextureOf(*config, index))
        camera->backgroundTexture = std::move(texture);
}

void PreviewUpdater::ChangeRope(ShopItemUnlockType group, int index) {
    // Both halves must match, as index 2 of one group is a different skin from index 2 of another.
    // The remembered index starts at -1, so the first stored choice gets through even when it is
    // Currency 0.
    if (group == lastRopeUnlockType && index == lastRopeIndex)
        return;
    lastRopeUnlockType = group;
    lastRopeIndex = index;
    for (const auto& handle : ropeSkinCollections) {
        if (RopeSkinCollection* rope = handle.Get()) {
            rope->shopRopeUnlockType = group;
            rope->ropeMatIndex = index;
            rope->ApplyRope();
        }
    }
}

void PreviewUpdater::ChangePin(ShopItemUnlockType group, int index) {
    if (group == lastPinUnlockType && index == lastPinIndex)
        return;
    lastPinUnlockType = group;
    lastPinIndex = index;
    for (const auto& handle : ropeSkinCollections) {
        if (RopeSkinCollection* rope = handle.Get()) {
            rope->shopPinUnlockType = group;
            rope->pinIndex = index;
            rope->ApplyPins();
        }
    }
}

void PreviewUpdater::RandomRopeColor() {
    // Both bounds are inclusive, hence the minus one.
    std::uniform_int_distribution<int> pick(0, static_cast<int>(VeskKit::Configurations::kRopeColorCount) - 1);
    const auto random = [&] { return static_cast<RopeColor>(pick(random_)); };
    randClr1 = random();
    // Redraws follow until the rules hold. Both last picks start as Blue, so the first tap gives
    // two different colours, neither of them Blue. The second colour can have two values barred at
    // once, so the loop needs at least three colours to end.
    randClr2 = random();
    while (randClr1 == lastRandClr1) randClr1 = random();
    lastRandClr1 = randClr1;
    while (randClr2 == lastRandClr2 || randClr2 == randClr1) randClr2 = random();
    lastRandClr2 = randClr2;
    for (size_t i = 0; i < ropeSkinCollections.size(); ++i) {
        if (RopeSkinCollection* rope = ropeSkinCollections[i].Get()) {
            // Colours alternate by list position: ropes 0 and 2 get the first, 1 and 3 the second.
            rope->ropeColor = i % 2 == 0 ? randClr1 : randClr2;
            rope->ApplyRope();
            // The pin material is looked up by rope colour, so pins must be dressed again after a
            // colour change.
            rope->ApplyPins();
        }
    }
}

namespace {
const engine::ComponentRegistration<PreviewUpdater> registration(
    "PreviewUpdater", [](PreviewUpdater& updater, const engine::FieldReader& fields) {
        fields.LinkList("ropeSkinCollections", updater.ropeSkinCollections);
        fields.Link("previewCamera", updater.previewCamera);
    });
}  // namespace
