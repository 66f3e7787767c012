#include "game/features/offers/ShopOfferController.h"

// No skin catalogue yet, so no offer can be due (see the header).
void ShopOfferController::CheckOffers() {}
