/*
 * Supplies the shared offer template with what is particular to pins: the kind, the advertisement
 * placement and the icon accessor it reads through its Refs parameter.
 */
#pragma once
// The pin offer pop-up (Views PinOffer) and its authored links; see SkinOfferView.h.

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/features/offers/SkinOfferView.h"
#include "kit/uiview/BaseUIViewRefs.h"

class PinOfferViewRefs final : public VeskKit::UIView::BaseUIViewRefs {
public:
    static constexpr CollectionType kKind = CollectionType::Pins;
    static constexpr const char* kPlacement = "rv_reward_claim_pin";

    engine::Handle<engine::ui::Button> btnClaim;
    engine::Handle<engine::ui::Button> btnNoThanks;
    engine::Handle<engine::ui::Image> offerItem;

    // The shared view calls this by name, so renaming it means renaming it in both refs types.
    engine::ui::Image* OfferIcon() const { return offerItem.Get(); }
};

class PinOfferView final : public SkinOfferView<PinOfferViewRefs> {};
