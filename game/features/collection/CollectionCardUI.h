#pragma once
// One skin's card on the collection screen: its icon, price, lock, tick and borders. Tapped, it
// pulses and tells the screen through the event bus; the selected card glows (its selected
// border fading in and out, a premium card's glow, stars and breathing icon besides) until
// DisableGlowAnim stops every card's glow.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/features/collection/CardTypes.h"
#include "game/features/collection/CollectionType.h"
#include "kit/configurations/ShopItemUnlockType.h"

class CollectionCardUI final : public engine::Component {
public:
    CollectionType _collectionType = CollectionType::Ropes;
    VeskKit::Configurations::ShopItemUnlockType _ItemType =
        VeskKit::Configurations::ShopItemUnlockType::Currency;
    int _index = 0;
    int _price = 0;
    bool isUnlocked = false;
    engine::Handle<engine::GameObject> _completedTickIcon;
    engine::Handle<engine::GameObject> _currency;  // the coin icon and price_txt
    engine::Handle<engine::ui::Label> price_txt;
    engine::Handle<engine::ui::Image> _icon;
    engine::Handle<engine::ui::Image> _currentSelectedBorder;
    engine::Handle<engine::GameObject> _currentAppliedBorder;
    engine::Handle<engine::GameObject> _lockedBorder;
    engine::Handle<engine::GameObject> _lock;
    engine::Handle<engine::GameObject> _stars;
    engine::Handle<engine::GameObject> Glowbg;
    engine::Handle<engine::ui::Button> _cardBtn;

    void OnEnable() override;
    void OnDisable() override;

    void SetIcon(const std::string& sprite);
    // The price label reads the price and the coin glyph; a price of 0 hides the price group.
    void SetPrice(int price);
    // An unlocked card hides its price group and its lock.
    void SetPurchased(bool unlocked);
    // A rewarded or premium card shows no price.
    void SetType(CollectionType kind, VeskKit::Configurations::ShopItemUnlockType group, int index);
    void SetTick(bool shown);
    void SetUICardState(CardUIState state);

    void OnCardTap();
    void StartGlow();
    void DisableGlowAnim();

private:
    bool IsPremium() const;

    int clickToken_ = 0;
    engine::Tween pulse_;
    engine::Tween borderGlow_;
    engine::Tween iconBreath_;
};
