/*
 * Fills one collection tab with cards and keeps them in step with the catalogue and the saved
 * choice. BuildCards makes the copies, LoadData writes the record at each position into the card
 * at the same position, and ApplyData then marks the card of the saved choice. That order matters,
 * since ApplyData finds its card in the lists BuildCards filled, and LoadData wipes earlier marks.
 * The three lists, one per unlock group, are the shared state, and a card's place in its list is
 * its only tie to a record. The registrations at the end let the three tab kinds share one field
 * reader.
 */
#include "game/features/collection/CollectionTabUI.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "game/features/collection/SkinCatalogue.h"
#include "kit/configurations/Configs.h"
#include "kit/configurations/Constants.h"
#include "kit/database/DatabaseManager.h"

using VeskKit::Configurations::ShopItemUnlockType;

namespace {

// Serves only to name the copied objects, as in "Rewarded 0". A value other than 0 or 1 falls
// through to "Premium".
const char* GroupName(ShopItemUnlockType group) {
    switch (static_cast<int>(group)) {
        case 0:
            return "Regular";
        case 1:
            return "Rewarded";
    }
    return "Premium";
}

// Translates the authored card type into the unlock group used by the catalogue and the lists.
// Regular cards belong to the Currency group.
ShopItemUnlockType GroupOf(CardType type) {
    switch (type) {
        case CardType::Premium:
            return kPremiumGroup;
        case CardType::Rewarded:
            return ShopItemUnlockType::RewardAd;
        case CardType::Regular:
            break;
    }
    return ShopItemUnlockType::Currency;
}

}  // namespace

void CollectionTabUI::Awake() {
    Catalogue();
}

const VeskKit::Configurations::CollectionConfig* CollectionTabUI::Catalogue() {
    // A host may show the screen before its components have woken (a page made inside a menu not
    // yet active), so the catalogue is also taken on first need.
    if (!_collectionConfig)
        _collectionConfig = VeskKit::Configurations::Configs::collectionConfig.get();
    return _collectionConfig;
}

// Returns null for a group outside 0 to 2. BuildCards and LoadData pass fixed groups and skip the
// test, but CardOf needs it, because ApplyData hands it a group cast straight from a saved
// integer.
std::vector<engine::Handle<CollectionCardUI>>* CollectionTabUI::ListOf(ShopItemUnlockType group) {
    switch (static_cast<int>(group)) {
        case 0:
            return &_regularItems;
        case 1:
            return &_rewardedItems;
        case 2:
            return &_premiumItems;
    }
    return nullptr;
}

void CollectionTabUI::BuildCards() {
    if (built_ || !Catalogue() || Kind() == CollectionType::Backs)
        return;
    // Set only after the catalogue was found, so a call made too early can be repeated. It is set
    // before the loop, so a group that fails below is not tried again.
    built_ = true;
    for (const CardsData& data : cardsData) {
        const ShopItemUnlockType group = GroupOf(data.type);
        // GroupSize gives -1 for a group the kind does not have, and the loop below then makes no
        // card.
        const int count = GroupSize(*_collectionConfig, Kind(), group);
        engine::GameObject* parent = data._parent.Get();
        if (!parent) {
            engine::Log::Error(gameObject().name() + ": a card group has no parent");
            continue;
        }
        auto* list = ListOf(group);
        for (int i = 0; i < count; ++i) {
            engine::GameObject* copy = engine::Instantiate(data._card, &parent->transform());
            CollectionCardUI* card = copy ? copy->GetComponent<CollectionCardUI>() : nullptr;
            if (!card) {
                engine::Log::Error(data._card + ": a card template needs a CollectionCardUI");
                if (copy)
                    engine::Destroy(copy);
                // Another copy of the same template would lack the component too, so this group
                // stops here, while the remaining groups are still built.
                break;
            }
            copy->SetName(std::string(GroupName(group)) + " " + std::to_string(i));
            // Appending in record order is what makes position i in the list stand for record i.
            // Skipping a card here would shift every later one onto the wrong record.
            list->emplace_back(card);
        }
    }
}

void CollectionTabUI::LoadData() {
    if (!Catalogue())
        return;
    for (ShopItemUnlockType group :
         {ShopItemUnlockType::Currency, ShopItemUnlockType::RewardAd, kPremiumGroup}) {
        const auto* list = ListOf(group);
        for (size_t i = 0; i < list->size(); ++i) {
            CollectionCardUI* card = (*list)[i].Get();
            const auto record =
                RecordAt(*_collectionConfig, Kind(), {group, static_cast<int>(i)});
            // A position without a live card, or beyond the end of the catalogue's list, is left
            // as it is, so an authored list may be longer than its group.
            if (!card || !record)
                continue;
            card->SetIcon(record->spIcon);
            card->SetType(Kind(), group, static_cast<int>(i));
            if (group == ShopItemUnlockType::Currency)
                card->SetPrice(record->price);
            // Back to the plain look (ApplyData then marks the current choice), then the lock
            // and price of the record's state.
            card->SetUICardState(CardUIState::Locked);
            card->SetPurchased(record->isUnlocked);
        }
    }
}

// Marks one card and clears none, so it relies on LoadData having just put every card back to the
// plain look. Without that, the previously applied card would keep its mark beside the new one.
void CollectionTabUI::ApplyData() {
    if (!Catalogue())
        return;
    SkinChoice choice;
    if (Kind() == CollectionType::Backs) {
        // Backgrounds: only the regular group is ever marked, at the stored index as it is.
        using VeskKit::Configurations::Constants;
        using VeskKit::Database::DatabaseManager;
        choice.group = static_cast<ShopItemUnlockType>(
            DatabaseManager::GetInt(Constants::BACK_SKIN_TYPE, 0));
        choice.index = DatabaseManager::GetInt(Constants::BACK_MAT_ID, 0);
        if (choice.group != ShopItemUnlockType::Currency)
            return;
    } else {
        // This read can also write: an index outside its group is reset to 0 in the database, so
        // the mark lands on the group's first card.
        choice = ReadChoice(*_collectionConfig, Kind());
    }
    if (CollectionCardUI* card = CardOf(choice.group, choice.index)) {
        card->SetUICardState(CardUIState::CurrentApplied);
        // LoadData set the lock from the record's unlock state. The applied rewarded card drops
        // its lock whatever that state was.
        if (choice.group == ShopItemUnlockType::RewardAd && card->_lock)
            card->_lock->SetActive(false);
    }
}

CollectionCardUI* CollectionTabUI::CardOf(ShopItemUnlockType group, int index) const {
    // ListOf is not const because the builders change the lists through it. Here the list is only
    // read, so the cast changes nothing.
    auto* list = const_cast<CollectionTabUI*>(this)->ListOf(group);
    if (!list || index < 0 || static_cast<size_t>(index) >= list->size())
        return nullptr;
    return (*list)[static_cast<size_t>(index)].Get();
}

void CollectionTabUI::SetActiveTab(bool active) {
    if (engine::GameObject* list = scrollView.Get())
        list->SetActive(active);
    // White leaves the label and icon in their own colours; an inactive tab takes the authored
    // tint.
    const glm::vec4 color = active ? glm::vec4(1.0f) : _color;
    if (engine::ui::Label* title = _titleText.Get())
        title->color = color;
    if (engine::ui::Image* icon = _icon.Get())
        icon->color = color;
}

void CollectionTabUI::ReadTabFields(CollectionTabUI& tab, const engine::FieldReader& fields,
                                    const char* scrollViewKey, const char* dataKey) {
    fields.Link(scrollViewKey, tab.scrollView);
    // Links are filled in once the whole template is made, so each record must already sit
    // where it stays.
    tab.cardsData.assign(fields.Count(dataKey), {});
    for (size_t i = 0; i < tab.cardsData.size(); ++i) {
        const engine::FieldReader entry = fields.At(dataKey, i);
        CardsData& data = tab.cardsData[i];
        const std::string type = entry.String("type", "Regular");
        data.type = type == "Premium"    ? CardType::Premium
                    : type == "Rewarded" ? CardType::Rewarded
                                         : CardType::Regular;
        // An unknown type name is reported, yet the entry stays in use as Regular.
        if (type != "Premium" && type != "Rewarded" && type != "Regular")
            entry.Error("type", "Premium, Rewarded or Regular");
        data._cardsCount = entry.Int("_cardsCount", 0);
        data._card = entry.String("_card");
        entry.Link("_parent", data._parent);
    }
    fields.LinkList("_premiumItems", tab._premiumItems);
    fields.LinkList("_rewardedItems", tab._rewardedItems);
    fields.LinkList("_regularItems", tab._regularItems);
    fields.Link("_titleText", tab._titleText);
    fields.Link("_icon", tab._icon);
    tab._color = fields.Color("_color", tab._color);
}

namespace {
// Each registration supplies only the two keys that differ between tabs; the remaining field names
// are common to all three.
const engine::ComponentRegistration<RopesUIView> ropes(
    "RopesUIView", [](RopesUIView& tab, const engine::FieldReader& fields) {
        CollectionTabUI::ReadTabFields(tab, fields, "_ropesScrollView", "_ropesData");
    });
const engine::ComponentRegistration<PinsUIView> pins(
    "PinsUIView", [](PinsUIView& tab, const engine::FieldReader& fields) {
        CollectionTabUI::ReadTabFields(tab, fields, "_pinsScrollView", "_pinsData");
    });
const engine::ComponentRegistration<BacksUIView> backs(
    "BacksUIView", [](BacksUIView& tab, const engine::FieldReader& fields) {
        CollectionTabUI::ReadTabFields(tab, fields, "_backsScrollView", "_backsData");
    });
}  // namespace
