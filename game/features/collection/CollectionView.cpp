/*
 * Runs the collection screen: it switches tabs, reacts to card taps, sells regular skins for coins
 * and sends the chosen skin on to the previews. A tap arrives over the event bus at OnCardTapped,
 * which looks the skin up and stores it in the _currentSelected fields. UnlockAndApplySelected and
 * PurchaseSelected read those fields instead of taking arguments, so they must be filled first.
 * Applying goes through ShopOfferController, after which the tab is loaded and marked again from
 * the catalogue and the saved choice. RegisterEvents connects the bus and the buttons and opens
 * the rope tab, and UnregisterEvents undoes the connections.
 */
#include "game/features/collection/CollectionView.h"

#include "casual/ui/mainmenu/GameMenuEvents.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tweens.h"
#include "game/features/collection/CollectionEvents.h"
#include "game/features/collection/SkinCatalogue.h"
#include "game/features/offers/ShopOfferController.h"
#include "kit/configurations/Configs.h"
#include "kit/currency/CurrencyManager.h"
#include "kit/events/Handler.h"
#include "kit/format/NumberFormat.h"
#include "kit/uiview/UIAnimationHandler.h"
#include "kit/uiview/ViewControls.h"
#include "kit/uiview/ViewEvents.h"

using VeskKit::Configurations::ShopItemUnlockType;
using VeskKit::Currency::Currency;
using VeskKit::Currency::CurrencyManager;
using VeskKit::Events::Bind;
using VeskKit::UIView::SetShown;
using VeskKit::UIView::Views;
namespace EM = VeskKit::Events::EventManager;

void CollectionView::Awake() {
    _collectionConfig = VeskKit::Configurations::Configs::collectionConfig.get();
}

void CollectionView::Initialize() {
    // A host may show the screen before it has woken (a page made inside a menu not yet active).
    if (!_collectionConfig)
        _collectionConfig = VeskKit::Configurations::Configs::collectionConfig.get();
    BaseUIViewController::Initialize();
    // The screen opens on the ropes; the pins' cards are made when their tab is first opened
    // (OpenTab), so that the menu, which makes this screen as one of its pages, does not build
    // both tabs' cards on its first frame.
    if (CollectionViewRefs* refs = Refs()) {
        if (RopesUIView* ropes = refs->_ropesUI.Get())
            ropes->BuildCards();
    }
}

void CollectionView::Show(const std::any& model) {
    BaseUIViewController::Show(model);
    // On its own on the view stack the screen closes itself; as a host's page it does not. The
    // registry puts a view on its stack once the view is shown, so this is asked a frame later.
    if (CollectionViewRefs* refs = Refs())
        SetShown(refs->_header, false);
    // The view is passed as a parameter instead of being captured. A coroutine keeps its
    // parameters in its own frame, whereas captures live in the lambda object, a temporary that is
    // gone by the time the routine resumes on the next frame.
    StartRoutine([](CollectionView& self) -> engine::Routine {
        co_await engine::NextFrame{};
        if (CollectionViewRefs* refs = self.Refs())
            SetShown(refs->_header, EM::DoFireGetViewActiveStatusEvent(Views::Collection));
    }(*this));
    // Fired in the same call as Show, so listeners hear it before the routine above has decided
    // about the header.
    EM::DoFireCollectionLoaded();
}

void CollectionView::Hide() {
    // Sent before the base class hides the view, so listeners run while the screen is still up.
    EM::DoFireCollectionUnloaded();
    BaseUIViewController::Hide();
}

// Every subscription made here has its counterpart in UnregisterEvents. The bus is left with the
// same method and object that were bound here, and the button listeners are dropped together
// through buttons_.
void CollectionView::RegisterEvents() {
    EM::OnUICardTapFromCollection += Bind<&CollectionView::OnCardTapped>(this);
    EM::OnScrollSnapIndex += Bind<&CollectionView::OnScrollSnapIndex>(this);
    if (CollectionViewRefs* refs = Refs()) {
        buttons_.Add(refs->_purchasedBtn, [this] { PurchaseSelected(); });
        buttons_.Add(refs->_ropesBtn, [this] { OpenTab(CollectionType::Ropes); });
        buttons_.Add(refs->_pinsBtn, [this] { OpenTab(CollectionType::Pins); });
        buttons_.Add(refs->_backsBtn, [this] { OpenTab(CollectionType::Backs); });
        buttons_.Add(refs->_previewBtn, [this] { ChangeRopes(); });
        buttons_.Add(refs->_closeBtn, [this] {
            EM::DoFireHideViewEvent(Views::Collection);
            PlayButtonImpact();
        });
    }
    // The _currentSelected fields keep their values from an earlier showing, so the purchase
    // button stays hidden until a new tap has filled them.
    ShowPurchaseButton(false);
    OpenTab(CollectionType::Ropes);
}

void CollectionView::UnregisterEvents() {
    EM::OnUICardTapFromCollection -= Bind<&CollectionView::OnCardTapped>(this);
    EM::OnScrollSnapIndex -= Bind<&CollectionView::OnScrollSnapIndex>(this);
    buttons_.RemoveAll();
}

// Returns null when the refs or the tab's link are missing, so callers have to test the result.
// Backs is handled after the switch, which gives every path a return value.
CollectionTabUI* CollectionView::TabOf(CollectionType kind) const {
    CollectionViewRefs* refs = Refs();
    if (!refs)
        return nullptr;
    switch (kind) {
        case CollectionType::Ropes:
            return refs->_ropesUI.Get();
        case CollectionType::Pins:
            return refs->_pinsUI.Get();
        case CollectionType::Backs:
            break;
    }
    return refs->_backsUI.Get();
}

// Shows one tab and hides the other two. Only the opened tab is built and loaded; a hidden one may
// therefore be out of date, but it is read afresh when its turn comes. BuildCards does its work
// once, so calling it on each opening costs little.
void CollectionView::OpenTab(CollectionType kind) {
    CollectionViewRefs* refs = Refs();
    if (!refs)
        return;
    for (CollectionType tab : {CollectionType::Ropes, CollectionType::Pins, CollectionType::Backs}) {
        if (CollectionTabUI* ui = TabOf(tab)) {
            ui->SetActiveTab(tab == kind);
            if (tab == kind) {
                ui->BuildCards();
                ui->LoadData();
                ui->ApplyData();
            }
        }
    }
    const auto scale = [this](const engine::Handle<engine::ui::Button>& button, float to) {
        if (engine::ui::Button* b = button.Get())
            VeskKit::UIView::UIAnimationHandler::Scale(b->transform(), glm::vec3(to), 0.1f, ease);
    };
    // All three buttons are scaled on every call, which returns the previously enlarged one to 1.0
    // without having to remember which it was.
    scale(refs->_ropesBtn, kind == CollectionType::Ropes ? 1.25f : 1.0f);
    scale(refs->_pinsBtn, kind == CollectionType::Pins ? 1.25f : 1.0f);
    scale(refs->_backsBtn, kind == CollectionType::Backs ? 1.25f : 1.0f);
}

void CollectionView::ShowPurchaseButton(bool shown) {
    if (CollectionViewRefs* refs = Refs())
        SetShown(refs->_purchasedBtn, shown);
}

// An index or group without a record is ignored before anything changes, so the earlier selection
// stays whole. For a known skin the selection is stored first, then an unlocked skin is applied,
// and last the preview event is sent. A locked regular skin priced 300 thus shows the purchase
// button and is previewed, while a locked rewarded one is previewed without the button.
void CollectionView::OnCardTapped(CollectionType kind, ShopItemUnlockType group, int index) {
    if (!_collectionConfig)
        return;
    const auto record = RecordAt(*_collectionConfig, kind, {group, index});
    if (!record)
        return;
    _currentSelectedShopType = kind;
    _currentSelectedItemType = group;
    _currentSelectedIndex = index;
    _currentSelectedPrice = record->price;
    EM::DoFireDisableAnimFromCollection();
    const bool unlocked = record->isUnlocked;
    // Only the regular group is sold for coins, so a locked rewarded skin must not bring up the
    // button.
    ShowPurchaseButton(!unlocked && group == ShopItemUnlockType::Currency);
    if (CollectionViewRefs* refs = Refs())
        VeskKit::UIView::SetText(refs->_textPurchasedBtn,
                                 VeskKit::Format::ToString(record->price, "####0") + " <sprite=0>");
    _currentSelectedPrefKey = record->prefKey;
    if (unlocked) {
        // Tapping a skin that is already unlocked takes the same path as a purchase, without the
        // coins, so both end with the same reload of the tab.
        UnlockAndApplySelected();
        ShowPurchaseButton(false);
    }
    // The previews (and the board, when the skin was applied) show the tapped skin, locked or
    // not; backgrounds have only the regular group.
    switch (kind) {
        case CollectionType::Ropes:
            EM::DoFireRopeUpdateFromOffer(group, index);
            break;
        case CollectionType::Pins:
            EM::DoFirePinUpdateFromOffer(group, index);
            break;
        case CollectionType::Backs:
            if (group == ShopItemUnlockType::Currency)
                EM::DoFireBackUpdateFromCollection(group, index);
            break;
    }
}

// Works on the stored selection alone and does not check whether the skin is unlocked or paid for;
// that is up to the two callers.
void CollectionView::UnlockAndApplySelected() {
    switch (_currentSelectedShopType) {
        case CollectionType::Ropes:
            ShopOfferController::UnlockAndApplyRopeFromCollection(
                _currentSelectedPrefKey, _currentSelectedItemType, _currentSelectedIndex);
            break;
        case CollectionType::Pins:
            ShopOfferController::UnlockAndApplyPinFromCollection(
                _currentSelectedPrefKey, _currentSelectedItemType, _currentSelectedIndex);
            break;
        case CollectionType::Backs:
            ShopOfferController::UnlockAndApplyBackFromCollection(
                _currentSelectedPrefKey, _currentSelectedItemType, _currentSelectedIndex);
            break;
    }
    // The whole tab is refreshed, not just the tapped card: the card applied before has to lose
    // its mark, and LoadData does that by resetting all cards before ApplyData marks one.
    if (CollectionTabUI* tab = TabOf(_currentSelectedShopType)) {
        tab->LoadData();
        tab->ApplyData();
    }
}

void CollectionView::PurchaseSelected() {
    if (_currentSelectedItemType != ShopItemUnlockType::Currency)
        return;
    // Tested before anything is changed, so with too few coins the balance, the skin and the
    // button all stay as they were. With 200 coins and a price of 300 the method ends here.
    if (!CurrencyManager::HasSufficientCurrency(Currency::Coins, _currentSelectedPrice))
        return;
    // The price is the one stored at the tap, the same one written on the button.
    CurrencyManager::DeductCurrency(Currency::Coins, _currentSelectedPrice, true);
    UnlockAndApplySelected();
    ShowPurchaseButton(false);
    PlayButtonImpact();
}

void CollectionView::ChangeRopes() {
    EM::DoFirePreviewTapped();
}

// Replays the intro on arrival at the screen's page and not on repeated reports of it. With
// scrollSnapIndex 2, the indices 1, 2, 2, 3, 2 play it twice: at the first 2 and at the last.
void CollectionView::OnScrollSnapIndex(int index) {
    if (index == currentScrollIndex)
        return;
    // Stored for other pages as well; otherwise leaving would go unnoticed and the return would
    // look like a repeat. The starting value of -10 makes even page 0 count as a change.
    currentScrollIndex = index;
    CollectionViewRefs* refs = Refs();
    if (!refs || index != refs->scrollSnapIndex)
        return;
    if (engine::GameObject* intro = refs->_intro.Get()) {
        // Putting the scale at 0.9 first gives the tween a distance to cover, even when the last
        // run ended at 1.0. OutBack goes slightly past the target before settling.
        VeskKit::UIView::UIAnimationHandler::ForceScale(intro->transform(), 0.9f);
        VeskKit::UIView::UIAnimationHandler::Scale(intro->transform(), glm::vec3(1.0f), 0.25f,
                                                   engine::Ease::OutBack);
    }
}

namespace {

const VeskKit::UIView::ViewRegistration<CollectionView> registration("CollectionView");

const engine::ComponentRegistration<CollectionViewRefs> refsRegistration(
    "CollectionViewRefs", [](CollectionViewRefs& refs, const engine::FieldReader& fields) {
        refs.scrollSnapIndex = fields.Int("scrollSnapIndex", refs.scrollSnapIndex);
        fields.Link("_ropesUI", refs._ropesUI);
        fields.Link("_pinsUI", refs._pinsUI);
        fields.Link("_backsUI", refs._backsUI);
        fields.Link("_ropesBtn", refs._ropesBtn);
        fields.Link("_pinsBtn", refs._pinsBtn);
        fields.Link("_backsBtn", refs._backsBtn);
        fields.Link("_purchasedBtn", refs._purchasedBtn);
        fields.Link("_textPurchasedBtn", refs._textPurchasedBtn);
        fields.Link("_previewBtn", refs._previewBtn);
        fields.Link("_header", refs._header);
        fields.Link("_closeBtn", refs._closeBtn);
        fields.Link("_intro", refs._intro);
    });

}  // namespace
