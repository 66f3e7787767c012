/*
 * Builds the home screen's pages from templates and keeps its coin, lives, challenge and shop
 * displays current. Initialize queues the pages, makes the first, lays out the slots and then
 * starts the pager; Update works through the rest of the queue while the menu is shown. Show and
 * Hide pass on to the pages made so far, and MakePage shows a late page itself. The registrations
 * at the end tie component names and authored fields to these classes.
 */
#include "game/features/mainmenu/GameMenuView.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "casual/market/MarketEvents.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "game/features/challengemode/ChallengeModeController.h"
#include "game/features/challengemode/ChallengeModeEvents.h"
#include "kit/currency/CurrencyEvents.h"
#include "kit/currency/CurrencyManager.h"
#include "kit/events/Handler.h"
#include "kit/format/NumberFormat.h"
#include "kit/uiview/ViewControls.h"
#include "kit/uiview/ViewEvents.h"

using VeskKit::Currency::Currency;
using VeskKit::Events::Bind;
using VeskKit::UIView::BaseUIViewController;
using VeskKit::UIView::SetShown;
using VeskKit::UIView::SetText;
using VeskKit::UIView::Views;
namespace EM = VeskKit::Events::EventManager;

// The order matters: CreatePager measures the step between the first two slots, so LayoutPages
// must have spread them before it. The tab bar comes last because UpdateActionBarState also sends
// the pager to the page.
void GameMenuView::Initialize() {
    BaseUIViewController::Initialize();
    LoadViews();
    LayoutPages();
    CreatePager();
    // The menu opens on the play page with its tab selected.
    UpdateActionBarState(kStartPage);
}

// The queue holds indices into Menus; the same index picks the page's slot in Rects and its handle
// in _views.
void GameMenuView::LoadViews() {
    GameMenuViewRefs* refs = Refs();
    if (!refs)
        return;
    // One empty handle per page lets a page be stored by its index in whatever order it is made.
    // Until then the handle is null, and Show and Hide skip it.
    _views.assign(refs->Menus.size(), {});
    // The page shown first, then outwards from it, nearer pages first.
    pagesToMake_.clear();
    for (size_t i = 0; i < refs->Menus.size(); ++i) pagesToMake_.push_back(i);
    const auto distance = [](size_t page) {
        return std::abs(static_cast<int>(page) - kStartPage);
    };
    // With four pages and start page 2 the distances are 2, 1, 0, 1, so the order becomes 2, 1, 3,
    // 0; the stable sort keeps 1 ahead of 3 on their tie.
    std::stable_sort(pagesToMake_.begin(), pagesToMake_.end(),
                     [&](size_t a, size_t b) { return distance(a) < distance(b); });
    if (!pagesToMake_.empty()) {
        MakePage(pagesToMake_.front());
        pagesToMake_.erase(pagesToMake_.begin());
    }
    // Update makes a page only on a later frame than this one, so the first page does not share
    // its frame with the second.
    pageMadeOnFrame_ = engine::Time::frameCount();
}

// On failure the handle in _views stays empty. The callers take the index off the queue either
// way, so a page that failed is not tried again.
void GameMenuView::MakePage(size_t index) {
    GameMenuViewRefs* refs = Refs();
    if (!refs || index >= refs->Menus.size())
        return;
    const std::string name = "views/" + std::string(VeskKit::UIView::ViewName(refs->Menus[index]));
    engine::ui::RectTransform* slot = index < refs->ScrollRectSnapModel.Rects.size()
                                          ? refs->ScrollRectSnapModel.Rects[index].Get()
                                          : nullptr;
    if (!slot) {
        engine::Log::Error(name + ": the game menu has no page slot " + std::to_string(index));
        return;
    }
    engine::GameObject* page = engine::Instantiate(name, &slot->transform());
    auto* view = page ? page->GetComponent<BaseUIViewController<>>() : nullptr;
    if (!view) {
        if (page) {
            engine::Log::Error(name + ": the template's root has no view");
            // The object already sits in the slot by now, so without this it would stay there with
            // no handle to show or hide it.
            engine::Destroy(page);
        }
        return;
    }
    // Inactive while it is being placed, and afterwards too if the menu is hidden;
    // GameMenuView::Show then shows it with the others.
    page->SetActive(false);
    page->transform().SetLocalPosition(glm::vec3(0.0f));
    page->transform().SetLocalScale(glm::vec3(1.0f));
    if (auto* rect = page->GetComponent<engine::ui::RectTransform>()) {
        // Zero offsets put the page's edges exactly on its anchors, whatever margins the template
        // was saved with.
        rect->SetOffsetMin({0.0f, 0.0f});
        rect->SetOffsetMax({0.0f, 0.0f});
    }
    _views[index] = view;
    // A page made while the menu is up has missed the loop in GameMenuView::Show, so it is shown
    // here.
    if (shown())
        view->Show({});
}

void GameMenuView::MakeEveryPage() {
    // The exchange empties the queue before the first page is made, so a call that came back here
    // meanwhile would make no page twice. With nothing queued this does nothing, so callers need
    // not check first.
    for (const size_t index : std::exchange(pagesToMake_, {})) MakePage(index);
}

void GameMenuView::Show(const std::any& model) {
    BaseUIViewController::Show(model);
    for (const auto& page : _views) {
        if (BaseUIViewController<>* view = page.Get())
            view->Show({});
    }
    // Coins is the value that refreshes both balances; Lives would leave the coins label as it
    // was.
    OnUpdateCurrency(Currency::Coins);
    ChallengeModeController::CheckAvailableLevels();
}

// Pages still queued stay queued: Update makes none while the menu is hidden and carries on once
// it is shown again.
void GameMenuView::Hide() {
    BaseUIViewController::Hide();
    for (const auto& page : _views) {
        if (BaseUIViewController<>* view = page.Get())
            view->Hide();
    }
}

// Each subscription here has its match in UnregisterEvents, built from the same method and `this`;
// a new one must be added in both places.
void GameMenuView::RegisterEvents() {
    if (GameMenuViewRefs* refs = Refs())
        buttons_.Add(refs->AddLivesButton, [this] { AddLivesOffer(); });
    RegisterPagingEvents();
    EM::OnUpdateNotifDot += Bind<&GameMenuView::UpdateShopNotifDot>(this);
    EM::OnCheckChallengeLevel += Bind<&GameMenuView::AvailableLevels>(this);
    EM::OnUpdateCurrency += Bind<&GameMenuView::OnUpdateCurrency>(this);
}

void GameMenuView::UnregisterEvents() {
    // This clears the tab buttons too, as RegisterPagingEvents adds them to the same list.
    buttons_.RemoveAll();
    UnregisterPagingEvents();
    EM::OnUpdateNotifDot -= Bind<&GameMenuView::UpdateShopNotifDot>(this);
    EM::OnCheckChallengeLevel -= Bind<&GameMenuView::AvailableLevels>(this);
    EM::OnUpdateCurrency -= Bind<&GameMenuView::OnUpdateCurrency>(this);
}

void GameMenuView::AddLivesOffer() {
    EM::DoFireShowViewEvent({Views::EmptyAddLife});
    PlayButtonImpact();
}

void GameMenuView::UpdateShopNotifDot(bool shown) {
    if (GameMenuViewRefs* refs = Refs())
        SetShown(refs->ShopGreenDot, shown);
}

void GameMenuView::AvailableLevels(int count) {
    GameMenuViewRefs* refs = Refs();
    if (!refs)
        return;
    // A count of 0 hides the badge but still writes its text, so no old number is left in the
    // label.
    SetShown(refs->levelNotif, count > 0);
    SetText(refs->txtAvailLevels, VeskKit::Format::ToString(count, "0"));
}

void GameMenuView::OnUpdateCurrency(Currency currency) {
    GameMenuViewRefs* refs = Refs();
    if (!refs)
        return;
    // Runs before the currency is looked at, so the lives and their timer are redone on every
    // call. The callback passes Lives, so a refresh it starts does not touch the coins.
    lives_.Apply(*this, refs->txtLives, refs->txtLivesTimer,
                 [this] { OnUpdateCurrency(Currency::Lives); });
    if (currency == Currency::Coins) {
        SetText(refs->txtCoins,
                VeskKit::Format::ToString(
                    VeskKit::Currency::CurrencyManager::GetCurrency(Currency::Coins), "####0"));
    }
}

namespace {

const VeskKit::UIView::ViewRegistration<GameMenuView> registration("GameMenuView");

const engine::ComponentRegistration<GameMenuViewRefs> refsRegistration(
    "GameMenuViewRefs", [](GameMenuViewRefs& refs, const engine::FieldReader& fields) {
        for (const std::string& name : fields.Strings("Menus")) {
            bool known = false;
            for (size_t i = 0; i < VeskKit::UIView::kViewNames.size(); ++i) {
                if (VeskKit::UIView::kViewNames[i] == name) {
                    // The position in kViewNames is cast straight to Views, so that table must
                    // keep the enum's order.
                    refs.Menus.push_back(static_cast<Views>(i));
                    known = true;
                }
            }
            // An unknown name adds no entry to Menus. Since a page's index is its position there,
            // every name has to resolve for pages, slots and tabs to line up.
            if (!known)
                fields.Error("Menus", "names of views, such as \"MainMenu\"");
        }
        // Sized first and filled in place, so the authored tab i becomes ActionButton[i], and i is
        // the page its button opens.
        refs.ActionButton.resize(fields.Count("ActionButton"));
        for (size_t i = 0; i < refs.ActionButton.size(); ++i) {
            const engine::FieldReader tab = fields.At("ActionButton", i);
            ActionButtonModel& model = refs.ActionButton[i];
            tab.Link("Button", model.Button);
            tab.Link("LayoutElement", model.LayoutElement);
            tab.Link("Label", model.Label);
            tab.Link("IconRect", model.IconRect);
            tab.Link("Icon", model.Icon);
            tab.Link("ImageBgOuter", model.ImageBgOuter);
            tab.Link("ImageBgInner", model.ImageBgInner);
            tab.Link("ImageButonBG", model.ImageButonBG);
        }
        fields.Link("actionBtnsContainer", refs.actionBtnsContainer);
        const engine::FieldReader pager = fields.Child("ScrollRectSnapModel");
        pager.Link("Panel", refs.ScrollRectSnapModel.Panel);
        pager.LinkList("Rects", refs.ScrollRectSnapModel.Rects);
        pager.Link("Center", refs.ScrollRectSnapModel.Center);
        fields.Link("levelNotif", refs.levelNotif);
        fields.Link("txtAvailLevels", refs.txtAvailLevels);
        fields.Link("txtLivesTimer", refs.txtLivesTimer);
        fields.Link("txtCoins", refs.txtCoins);
        fields.Link("txtLives", refs.txtLives);
        fields.Link("AddLivesButton", refs.AddLivesButton);
        fields.Link("ShopGreenDot", refs.ShopGreenDot);
    });

}  // namespace
