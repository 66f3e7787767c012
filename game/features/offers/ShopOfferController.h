#pragma once
// The skin offers after a level load. The skin catalogue and its offers come with the skins work;
// until then no skin is ever due, and the check leaves everything as it is.

class ShopOfferController {
public:
    static void CheckOffers();
};
