#pragma once
// A skin offer pop-up: shows the first still-locked rewarded skin of its kind and unlocks it for
// a rewarded advertisement watched to the end (which also makes it the current skin and closes
// the pop-up); an advertisement closed early, or none to show, changes nothing and the pop-up
// stays. "No thanks" closes it. The rope and pin offers differ only in their kind, their
// placement and the names of their links (OfferKind below).

#include <string>

#include "engine/ui/Image.h"
#include "game/features/collection/SkinCatalogue.h"
#include "game/features/offers/ShopOfferController.h"
#include "kit/uiview/BaseUIViewController.h"
#include "kit/uiview/ButtonListeners.h"
#include "kit/uiview/ViewEvents.h"
#include "monetization/ads/AdsManager.h"

template <class Refs>
class SkinOfferView : public VeskKit::UIView::BaseUIViewController<Refs> {
public:
    // The skin shown, as an index into the kind's rewarded list; -1 when none is left.
    int currentOffer = -1;

    void Show(const std::any& model) override {
        VeskKit::UIView::BaseUIViewController<Refs>::Show(model);
        currentOffer = Refs::kKind == CollectionType::Ropes ? ShopOfferController::GetRopeOffer()
                                                            : ShopOfferController::GetPinOffer();
        const auto* config = ShopOfferController::CollectionConfig();
        Refs* refs = this->Refs();
        engine::ui::Image* icon = refs ? refs->OfferIcon() : nullptr;
        if (!config || !icon || currentOffer < 0)
            return;
        const auto record = RecordAt(*config, Refs::kKind,
                                     {VeskKit::Configurations::ShopItemUnlockType::RewardAd,
                                      currentOffer});
        if (record && !record->spIcon.empty())
            icon->sprite = record->spIcon;
    }
    void RegisterEvents() override {
        if (Refs* refs = this->Refs()) {
            buttons_.Add(refs->btnClaim, [this] { Claim(); });
            buttons_.Add(refs->btnNoThanks, [this] { NoThanks(); });
        }
    }
    void UnregisterEvents() override { buttons_.RemoveAll(); }
    void InitializeTexts() override {}
    void InitializeButtons() override {}

    void Claim() {
        AdsManager::Instance().ShowRewardedAd(Refs::kPlacement, [](bool earned) {
            if (!earned)
                return;
            if (Refs::kKind == CollectionType::Ropes)
                ShopOfferController::UnlockAndApplyRope();
            else
                ShopOfferController::UnlockAndApplyPin();
            VeskKit::Events::EventManager::DoFireHideViewEvent();
        });
        this->PlayButtonImpact();
    }
    void NoThanks() {
        VeskKit::Events::EventManager::DoFireHideViewEvent();
        this->PlayButtonImpact();
    }

private:
    VeskKit::UIView::ButtonListeners buttons_;
};
