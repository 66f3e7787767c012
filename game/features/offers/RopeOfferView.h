/*
 * Fills in the rope side of the shared offer template: its kind sends lookups and claims to the
 * rope functions of ShopOfferController.
 */
#pragma once
// The rope offer pop-up (Views RopeOffer) and its authored links; see SkinOfferView.h.

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/features/offers/SkinOfferView.h"
#include "kit/uiview/BaseUIViewRefs.h"

class RopeOfferViewRefs final : public VeskKit::UIView::BaseUIViewRefs {
public:
    static constexpr CollectionType kKind = CollectionType::Ropes;
    static constexpr const char* kPlacement = "rv_reward_claim_rope";

    engine::Handle<engine::ui::Button> btnClaim;
    engine::Handle<engine::ui::Button> btnNoThanks;
    engine::Handle<engine::ui::Image> imgOfferItemIcon;

    // Show leaves the picture alone when this gives null.
    engine::ui::Image* OfferIcon() const { return imgOfferItemIcon.Get(); }
};

class RopeOfferView final : public SkinOfferView<RopeOfferViewRefs> {};
