#pragma once
// One card group of a collection tab: which group, the card template copied for each of its
// skins and where the copies go. The catalogue decides how many cards there are.

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/features/collection/CardTypes.h"

struct CardsData {
    CardType type = CardType::Regular;
    int _cardsCount = 0;  // authored, not consulted
    std::string _card;    // template name
    engine::Handle<engine::GameObject> _parent;
};
