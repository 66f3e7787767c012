// The game menu's paging: the pages' layout, the pager that slides between them, and the tab bar
// whose selected tab grows and lights up.

#include "casual/ui/mainmenu/GameMenuEvents.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/RawInput.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "game/features/mainmenu/ActionBarTweens.h"
#include "game/features/mainmenu/GameMenuView.h"
#include "kit/configurations/Configs.h"
#include "kit/configurations/ViewConfig.h"
#include "kit/events/Handler.h"
#include "kit/uiview/ViewEvents.h"

using VeskKit::Events::Bind;
namespace EM = VeskKit::Events::EventManager;

namespace {

// The pager's tuning: approach speed per second, the longest swipe that counts as a flick, and how
// close two distances from the centre must be to count as a tie.
constexpr float kLerpSpeed = 10.0f;
constexpr float kFlickTime = 0.35f;
constexpr float kNearestPageTolerance = 0.2f;
// A rectangle the layout has not measured yet keeps its made size, 100 units.
constexpr float kUnmeasured = 100.0f;

// The finger (or the mouse) as the pager reads it this frame.
ScrollRectSnap::Pointer ReadPointer() {
    ScrollRectSnap::Pointer pointer;
    pointer.time = static_cast<float>(engine::Time::time());
    pointer.frameTime = static_cast<float>(engine::Time::deltaTime());
    const auto* input = engine::Engine::Current().FindSystem<engine::RawInput>();
    if (!input)
        return pointer;
    if (!input->touches().empty()) {
        const engine::TouchPoint& touch = input->touches().front();
        pointer.position = touch.position;
        pointer.pressedThisFrame = touch.phase == engine::TouchPhase::Began;
        pointer.held =
            touch.phase != engine::TouchPhase::Ended && touch.phase != engine::TouchPhase::Canceled;
        return pointer;
    }
    pointer.position = input->pointerPosition();
    pointer.pressedThisFrame = input->GetButtonDown(engine::PointerButton::Left);
    pointer.held = input->GetButton(engine::PointerButton::Left);
    return pointer;
}

// The width of the canvas the menu fills: as the layout measured it, or, before the first layout
// pass, as the canvas will be for this screen (the pages must stand apart from the first frame, or
// the last page would cover the one shown).
float CanvasWidth(GameMenuView& menu) {
    const auto* rect = menu.gameObject().GetComponent<engine::ui::RectTransform>();
    // The rectangle learns its canvas in the first layout pass; the hierarchy knows it before.
    const engine::ui::Canvas* canvas = menu.gameObject().GetComponentInParent<engine::ui::Canvas>();
    if (!canvas)
        return 0.0f;
    if (rect && rect->rect().size.x > kUnmeasured)
        return rect->rect().size.x;
    const glm::vec2 screen = engine::ui::UiSystem::screenSize();
    const float scale = engine::ui::Canvas::ScaleFor(screen, canvas->referenceResolution,
                                                     canvas->screenMatchMode,
                                                     canvas->matchWidthOrHeight);
    return scale > 0.0f ? screen.x / scale : canvas->referenceResolution.x;
}

}  // namespace

void GameMenuView::LayoutPages() {
    GameMenuViewRefs* refs = Refs();
    const float width = CanvasWidth(*this);
    if (!refs || width <= 0.0f || width == pageWidth_)
        return;
    pageWidth_ = width;
    const auto& slots = refs->ScrollRectSnapModel.Rects;
    for (size_t i = 0; i < slots.size(); ++i) {
        if (engine::ui::RectTransform* slot = slots[i].Get())
            slot->SetAnchoredPosition({width * static_cast<float>(i), slot->anchoredPosition().y});
    }
}

void GameMenuView::CreatePager() {
    GameMenuViewRefs* refs = Refs();
    if (!refs)
        return;
    const int start = _scroller ? _scroller->selectedPage() : kStartPage;
    _scroller = std::make_unique<ScrollRectSnap>([this](int page) { SnapPanel(page); },
                                                 refs->ScrollRectSnapModel, start, kLerpSpeed,
                                                 kFlickTime, kNearestPageTolerance);
    _scroller->Initialize();
}

void GameMenuView::Update() {
    // The pages still to be made, one a frame, not on the frame the menu first shows.
    if (!pagesToMake_.empty() && shown() && engine::Time::frameCount() > pageMadeOnFrame_) {
        pageMadeOnFrame_ = engine::Time::frameCount();
        const size_t index = pagesToMake_.front();
        pagesToMake_.erase(pagesToMake_.begin());
        MakePage(index);
    }
    if (!_scroller)
        return;
    // The canvas is measured by the layout after the first show, and again when the window
    // changes shape: the pages follow it.
    const float before = pageWidth_;
    LayoutPages();
    if (pageWidth_ != before)
        CreatePager();
    _scroller->SnapScroll(ReadPointer());
}

void GameMenuView::RegisterPagingEvents() {
    GameMenuViewRefs* refs = Refs();
    if (!refs)
        return;
    for (size_t i = 0; i < refs->ActionButton.size(); ++i) {
        const int page = static_cast<int>(i);
        buttons_.Add(refs->ActionButton[i].Button, [this, page] { GoToPanel(page); });
    }
    EM::OnShowGameMenuView += Bind<&GameMenuView::ShowGameMenuView>(this);
    // The page area's scroll view moves the panel under the finger and says when a drag starts
    // and ends.
    engine::ui::RectTransform* panel = refs->ScrollRectSnapModel.Panel.Get();
    engine::Transform* area = panel ? panel->transform().Parent() : nullptr;
    if (auto* scroll = area ? area->gameObject().GetComponent<engine::ui::ScrollRect>() : nullptr) {
        dragStartToken_ = scroll->onBeginDrag.Add([this] { StartDrag(); });
        dragEndToken_ = scroll->onEndDrag.Add([this] { EndDrag(); });
    }
}

void GameMenuView::UnregisterPagingEvents() {
    EM::OnShowGameMenuView -= Bind<&GameMenuView::ShowGameMenuView>(this);
    GameMenuViewRefs* refs = Refs();
    engine::ui::RectTransform* panel = refs ? refs->ScrollRectSnapModel.Panel.Get() : nullptr;
    engine::Transform* area = panel ? panel->transform().Parent() : nullptr;
    if (auto* scroll = area ? area->gameObject().GetComponent<engine::ui::ScrollRect>() : nullptr) {
        scroll->onBeginDrag.Remove(dragStartToken_);
        scroll->onEndDrag.Remove(dragEndToken_);
    }
}

void GameMenuView::StartDrag() {
    MakeEveryPage();
    if (_scroller)
        _scroller->StartDrag();
}

void GameMenuView::EndDrag() {
    if (_scroller)
        _scroller->EndDrag();
}

void GameMenuView::ShowGameMenuView(int index) {
    MakeEveryPage();
    UpdateActionBarState(index);
}

void GameMenuView::SettingsButtonClicked() {
    EM::DoFireShowViewEvent({VeskKit::UIView::Views::Settings});
    PlayButtonImpact();
}

void GameMenuView::ShowMarket() {
    EM::DoFireShowGameMenuViewEvent(0);
}

void GameMenuView::SnapPanel(int index) {
    UpdateActionBarState(index);
    EM::DoFireScrollSnapEvent();
}

void GameMenuView::GoToPanel(int index) {
    MakeEveryPage();
    if (_scroller) {
        _scroller->StopTargetingNearest();
        _scroller->GoToRect(index);
    }
    PlayButtonImpact();
    EM::DoFireScrollSnapEvent();
    EM::DoFireScrollSnapIndex(index);
}

void GameMenuView::UpdateActionBarState(int index) {
    GameMenuViewRefs* refs = Refs();
    const auto* look = VeskKit::Configurations::Configs::ViewConfigs.get();
    if (!refs || !look || index < 0 || index >= static_cast<int>(refs->ActionButton.size()))
        return;
    const int previous = _currentSelected;
    const ActionButtonModel* current =
        previous >= 0 && previous < static_cast<int>(refs->ActionButton.size())
            ? &refs->ActionButton[static_cast<size_t>(previous)]
            : nullptr;
    const ActionButtonModel& next = refs->ActionButton[static_cast<size_t>(index)];
    namespace T = ActionBarTweens;
    const float d = look->ActionButtonTextTransitionTime;

    if (current)
        T::PreferredSize(current->LayoutElement, look->ActionBtnDefaultSize,
                         look->ActionButtonTransitionTime);
    T::PreferredSize(next.LayoutElement, look->ActionBtnSelectedSize,
                     look->ActionButtonTransitionTime);

    _actionButtonSequence.Kill();
    engine::Sequence sequence = engine::Tweens::Sequence();
    auto together = [&sequence](engine::Tween tween) {
        if (tween.IsActive())
            sequence.Join(tween);
    };
    if (current && previous != index) {
        together(T::Fade(current->Label, 0.0f, d));
        together(T::LocalY(current->IconRect, look->BtnIconDefaultHeight, d)
                     .SetEase(engine::Ease::OutQuad));
        together(T::Fade(current->ImageBgOuter, 0.0f, d));
        together(T::Fade(current->ImageBgInner, 0.0f, d));
        together(T::Fade(current->ImageButonBG, 0.0f, d));
    }
    together(T::Fade(next.Label, 1.0f, d));
    together(
        T::LocalY(next.IconRect, look->BtnIconSelectedHeight, d).SetEase(engine::Ease::OutQuad));
    together(T::Fade(next.ImageBgOuter, 1.0f, d));
    together(T::Fade(next.ImageBgInner, 1.0f, d));
    together(T::Color(next.Icon, look->ButtonBottomBarSelectedIconColor, d * 0.5f));
    // Once the new tab is lit, every other tab settles into its resting look.
    sequence.OnComplete([this, index] {
        GameMenuViewRefs* r = Refs();
        const auto* config = VeskKit::Configurations::Configs::ViewConfigs.get();
        if (!r || !config)
            return;
        const float t = config->ActionButtonTextTransitionTime;
        for (size_t i = 0; i < r->ActionButton.size(); ++i) {
            if (static_cast<int>(i) == index)
                continue;
            const ActionButtonModel& tab = r->ActionButton[i];
            T::Fade(tab.Label, 0.0f, t);
            T::LocalY(tab.IconRect, config->BtnIconDefaultHeight, t).SetEase(engine::Ease::OutQuad);
            T::Fade(tab.ImageBgOuter, 0.0f, t);
            T::Fade(tab.ImageBgInner, 0.0f, t);
            T::Color(tab.Icon, config->ButtonBottomBarDeselectedIconColor, t * 0.3f);
        }
    });
    sequence.SetLink(gameObject());
    _actionButtonSequence = sequence;

    if (_scroller) {
        _scroller->StopTargetingNearest();
        _scroller->GoToRect(index);
    }
    _currentSelected = index;
}
