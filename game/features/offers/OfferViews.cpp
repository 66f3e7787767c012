// The skin offer pop-ups' registrations.

#include "engine/core/ComponentRegistry.h"
#include "game/features/offers/PinOfferView.h"
#include "game/features/offers/RopeOfferView.h"

namespace {

// Constructing these namespace-scope objects does the registering, so they need no other mention
// in the code.
const VeskKit::UIView::ViewRegistration<RopeOfferView> ropeRegistration("RopeOfferView");
const VeskKit::UIView::ViewRegistration<PinOfferView> pinRegistration("PinOfferView");

// Only the links are read through the field reader; the kind and the placement are compile-time
// constants of the refs type.
const engine::ComponentRegistration<RopeOfferViewRefs> ropeRefs(
    "RopeOfferViewRefs", [](RopeOfferViewRefs& refs, const engine::FieldReader& fields) {
        fields.Link("btnClaim", refs.btnClaim);
        fields.Link("btnNoThanks", refs.btnNoThanks);
        fields.Link("imgOfferItemIcon", refs.imgOfferItemIcon);
    });

const engine::ComponentRegistration<PinOfferViewRefs> pinRefs(
    "PinOfferViewRefs", [](PinOfferViewRefs& refs, const engine::FieldReader& fields) {
        fields.Link("btnClaim", refs.btnClaim);
        fields.Link("btnNoThanks", refs.btnNoThanks);
        // The pin's picture is linked as offerItem, the rope's as imgOfferItemIcon; OfferIcon()
        // evens that out for the shared view.
        fields.Link("offerItem", refs.offerItem);
    });

}  // namespace
