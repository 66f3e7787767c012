#include "game/features/coins/CoinsView.h"

#include "kit/uiview/ViewEvents.h"

namespace EM = VeskKit::Events::EventManager;

void CoinsView::Show(const std::any& model) {
    BaseUIViewController::Show(model);
    CoinsViewRefs* refs = Refs();
    if (!refs)
        return;
    if (Vesk::Casual::Cash::CashView* cash = refs->cashView.Get())
        cash->Show({});
    for (const auto& item : refs->items) {
        if (Vesk::Casual::Market::BaseInAppItemView* view = item.Get())
            view->OnItemShown();
    }
}

void CoinsView::Hide() {
    BaseUIViewController::Hide();
    if (CoinsViewRefs* refs = Refs()) {
        if (Vesk::Casual::Cash::CashView* cash = refs->cashView.Get())
            cash->Hide();
    }
}

void CoinsView::RegisterEvents() {
    if (CoinsViewRefs* refs = Refs())
        buttons_.Add(refs->btnClose, [this] {
            EM::DoFireHideViewEvent();
            PlayButtonImpact();
        });
}

void CoinsView::UnregisterEvents() {
    buttons_.RemoveAll();
}

namespace {

const VeskKit::UIView::ViewRegistration<CoinsView> registration("CoinsView");

const engine::ComponentRegistration<CoinsViewRefs> refsRegistration(
    "CoinsViewRefs", [](CoinsViewRefs& refs, const engine::FieldReader& fields) {
        fields.Link("btnClose", refs.btnClose);
        fields.Link("cashView", refs.cashView);
        fields.LinkList("items", refs.items);
    });

}  // namespace
