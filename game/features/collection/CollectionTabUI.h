#pragma once
// One tab of the collection screen (RopesUIView, PinsUIView, BacksUIView): its scrolling list of
// cards, card i of a group standing for record i of the catalogue's list of that group, and its
// tab button's label and icon. The rope and pin tabs make their cards from the card template of
// each authored card group on the screen's first frame; the background tab's cards are authored.
//
// Loading the tab copies each record's icon, price and unlock state into its card; applying it
// marks the card of the current choice with the applied look.

#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/features/collection/CardsData.h"
#include "game/features/collection/CollectionCardUI.h"
#include "game/features/collection/CollectionType.h"
#include "kit/configurations/CollectionConfig.h"

class CollectionTabUI : public engine::Component {
public:
    // Authored under the tab's own names (_ropesScrollView, _pinsData, ...).
    engine::Handle<engine::GameObject> scrollView;
    std::vector<CardsData> cardsData;
    std::vector<engine::Handle<CollectionCardUI>> _premiumItems;
    std::vector<engine::Handle<CollectionCardUI>> _rewardedItems;
    std::vector<engine::Handle<CollectionCardUI>> _regularItems;
    engine::Handle<engine::ui::Label> _titleText;
    engine::Handle<engine::ui::Image> _icon;
    glm::vec4 _color{0.6f, 0.62f, 0.8f, 1.0f};  // the tab button's label and icon while inactive
    const VeskKit::Configurations::CollectionConfig* _collectionConfig = nullptr;

    virtual CollectionType Kind() const = 0;

    void Awake() override;
    // One card copy per record of each authored group (ropes and pins only), once: later calls do
    // nothing.
    void BuildCards();
    void LoadData();
    void ApplyData();
    // Shows or hides the list and colours the tab button.
    void SetActiveTab(bool active);
    // The card standing for the skin, or null.
    CollectionCardUI* CardOf(VeskKit::Configurations::ShopItemUnlockType group, int index) const;

    // The template fields, the list and group keys named as the tab names them.
    static void ReadTabFields(CollectionTabUI& tab, const engine::FieldReader& fields,
                              const char* scrollViewKey, const char* dataKey);

private:
    const VeskKit::Configurations::CollectionConfig* Catalogue();
    std::vector<engine::Handle<CollectionCardUI>>* ListOf(
        VeskKit::Configurations::ShopItemUnlockType group);
    bool built_ = false;
};

class RopesUIView final : public CollectionTabUI {
public:
    CollectionType Kind() const override { return CollectionType::Ropes; }
};

class PinsUIView final : public CollectionTabUI {
public:
    CollectionType Kind() const override { return CollectionType::Pins; }
};

class BacksUIView final : public CollectionTabUI {
public:
    CollectionType Kind() const override { return CollectionType::Backs; }
};
