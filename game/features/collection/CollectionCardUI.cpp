#include "game/features/collection/CollectionCardUI.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/features/collection/CollectionEvents.h"
#include "kit/events/Handler.h"
#include "kit/format/NumberFormat.h"
#include "kit/uiview/ViewControls.h"

using VeskKit::Configurations::ShopItemUnlockType;
using VeskKit::Events::Bind;
using VeskKit::UIView::SetShown;
namespace EM = VeskKit::Events::EventManager;

void CollectionCardUI::OnEnable() {
    EM::DisableGlowAnim += Bind<&CollectionCardUI::DisableGlowAnim>(this);
    if (engine::ui::Button* button = _cardBtn.Get())
        clickToken_ = button->onClick.Add([this] { OnCardTap(); });
    if (_ItemType == ShopItemUnlockType::RewardAd && !isUnlocked)
        SetShown(_currency, false);
}

void CollectionCardUI::OnDisable() {
    EM::DisableGlowAnim -= Bind<&CollectionCardUI::DisableGlowAnim>(this);
    if (engine::ui::Button* button = _cardBtn.Get())
        button->onClick.Remove(clickToken_);
    DisableGlowAnim();
}

bool CollectionCardUI::IsPremium() const {
    return _ItemType != ShopItemUnlockType::Currency && _ItemType != ShopItemUnlockType::RewardAd;
}

void CollectionCardUI::SetIcon(const std::string& sprite) {
    if (engine::ui::Image* icon = _icon.Get())
        icon->sprite = sprite;
}

void CollectionCardUI::SetPrice(int price) {
    _price = price;
    VeskKit::UIView::SetText(price_txt, VeskKit::Format::ToString(price, "####0") + "<sprite=0>");
    if (price == 0)
        SetShown(_currency, false);
}

void CollectionCardUI::SetPurchased(bool unlocked) {
    isUnlocked = unlocked;
    if (unlocked) {
        SetShown(_currency, false);
        SetShown(_lock, false);
    } else {
        SetShown(_lock, true);
        SetShown(_currency, _price > 0 && _ItemType == ShopItemUnlockType::Currency);
    }
}

void CollectionCardUI::SetType(CollectionType kind, ShopItemUnlockType group, int index) {
    _collectionType = kind;
    _ItemType = group;
    _index = index;
    if (group != ShopItemUnlockType::Currency) {
        _price = 0;
        SetShown(_currency, false);
    }
}

void CollectionCardUI::SetTick(bool shown) {
    SetShown(_completedTickIcon, shown);
}

void CollectionCardUI::SetUICardState(CardUIState state) {
    engine::GameObject* selected = _currentSelectedBorder ? &_currentSelectedBorder->gameObject()
                                                          : nullptr;
    const auto show = [](engine::GameObject* o, bool shown) {
        if (o)
            o->SetActive(shown);
    };
    switch (state) {
        case CardUIState::CurrentSelected:
            SetShown(_currentAppliedBorder, false);
            show(selected, true);
            SetShown(_lockedBorder, true);
            SetShown(_currency, _price > 0);
            break;
        case CardUIState::CurrentApplied:
            SetShown(_currentAppliedBorder, true);
            show(selected, false);
            SetShown(_lockedBorder, false);
            SetShown(_lock, false);
            SetTick(true);
            SetShown(_currency, false);
            break;
        case CardUIState::Locked:
            SetShown(_currentAppliedBorder, false);
            show(selected, false);
            SetShown(_lockedBorder, true);
            SetTick(false);
            SetShown(_currency, _price > 0);
            break;
        default:
            engine::Log::Warning("Warning: Invalid Type");
            break;
    }
}

void CollectionCardUI::OnCardTap() {
    pulse_.Kill();
    transform().SetLocalScale(glm::vec3(1.0f));
    pulse_ = engine::Tweens::Sequence()
                 .Append(engine::Tweens::Scale(transform(), 1.05f, 0.1f).SetEase(engine::Ease::Linear))
                 .Append(engine::Tweens::Scale(transform(), 1.0f, 0.05f).SetEase(engine::Ease::Linear))
                 .SetUpdate(engine::UpdateType::Real)
                 .SetLink(*this);
    EM::DoFireUICardTapFromCollection(_collectionType, _ItemType, _index);
    StartGlow();
}

void CollectionCardUI::StartGlow() {
    DisableGlowAnim();
    engine::ui::Image* border = _currentSelectedBorder.Get();
    if (!border)
        return;
    border->gameObject().SetActive(true);
    border->color.w = 1.0f;
    borderGlow_ = engine::Tweens::Fade([border] { return border->color; },
                                       [border](glm::vec4 c) { border->color = c; }, 0.4f, 0.75f)
                      .SetEase(engine::Ease::Linear)
                      .SetLoops(-1, engine::LoopType::Yoyo)
                      .SetUpdate(engine::UpdateType::Real)
                      .SetLink(*border);
    if (!IsPremium())
        return;
    SetShown(Glowbg, true);
    SetShown(_stars, true);
    if (engine::ui::Image* icon = _icon.Get()) {
        iconBreath_ = engine::Tweens::Scale(icon->transform(), 1.04f, 0.8f)
                          .SetEase(engine::Ease::Linear)
                          .SetLoops(-1, engine::LoopType::Yoyo)
                          .SetUpdate(engine::UpdateType::Real)
                          .SetLink(*icon);
    }
}

void CollectionCardUI::DisableGlowAnim() {
    borderGlow_.Kill();
    iconBreath_.Kill();
    if (engine::ui::Image* border = _currentSelectedBorder.Get()) {
        border->color.w = 1.0f;
        border->gameObject().SetActive(false);
    }
    SetShown(Glowbg, false);
    SetShown(_stars, false);
    if (engine::ui::Image* icon = _icon.Get())
        icon->transform().SetLocalScale(glm::vec3(1.0f));
}

namespace {
const engine::ComponentRegistration<CollectionCardUI> registration(
    "CollectionCardUI", [](CollectionCardUI& card, const engine::FieldReader& fields) {
        fields.Link("_completedTickIcon", card._completedTickIcon);
        fields.Link("_currency", card._currency);
        fields.Link("price_txt", card.price_txt);
        fields.Link("_icon", card._icon);
        fields.Link("_currentSelectedBorder", card._currentSelectedBorder);
        fields.Link("_currentAppliedBorder", card._currentAppliedBorder);
        fields.Link("_lockedBorder", card._lockedBorder);
        fields.Link("_lock", card._lock);
        fields.Link("_stars", card._stars);
        fields.Link("Glowbg", card.Glowbg);
        fields.Link("_cardBtn", card._cardBtn);
    });
}  // namespace
