/*
 * Builds the tweens for the menu's tab transition. Each function checks its handle once when the
 * tween is made and gives an empty tween if it is unset. The size and colour tweens then look the
 * handle up again on every read and write, since the target can be destroyed while they run. Fade
 * and Color share one helper that differs only in which channels it animates.
 */
#include "game/features/mainmenu/ActionBarTweens.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace ActionBarTweens {

engine::Tween PreferredSize(const engine::Handle<engine::ui::LayoutElement>& element,
                            glm::vec2 size, float seconds) {
    engine::ui::LayoutElement* e = element.Get();
    if (!e)
        return {};
    // The lambdas copy the handle, because the reference parameter may no longer be valid when the
    // tween runs.
    return engine::Tweens::To(
               [element] {
                   const auto* x = element.Get();
                   return x ? glm::vec2(x->preferredWidth, x->preferredHeight) : glm::vec2(0.0f);
               },
               [element](glm::vec2 v) {
                   if (auto* x = element.Get()) {
                       x->preferredWidth = v.x;
                       x->preferredHeight = v.y;
                   }
               },
               size, seconds)
        .SetTarget(e)
        .SetLink(e->gameObject());
}

namespace {

engine::Tween GraphicColor(const engine::Handle<engine::ui::Graphic>& graphic, glm::vec4 color,
                           float seconds, bool alphaOnly) {
    engine::ui::Graphic* g = graphic.Get();
    if (!g)
        return {};
    // White is only a stand-by value for a graphic that is gone; the setter then writes nothing.
    auto get = [graphic] {
        return graphic ? graphic->color : glm::vec4(1.0f);
    };
    auto set = [graphic](glm::vec4 c) {
        if (auto* x = graphic.Get())
            x->color = c;
    };
    // Fading passes on just the alpha as its end value, so the colour given with it does not
    // matter.
    engine::Tween tween = alphaOnly ? engine::Tweens::Fade(get, set, color.w, seconds)
                                    : engine::Tweens::Color(get, set, color, seconds);
    return tween.SetTarget(g).SetLink(g->gameObject());
}

}  // namespace

engine::Tween Fade(const engine::Handle<engine::ui::Graphic>& graphic, float alpha, float seconds) {
    // The zeros are not a fade to black: with alphaOnly set, only the fourth component is used.
    return GraphicColor(graphic, glm::vec4(0.0f, 0.0f, 0.0f, alpha), seconds, true);
}

engine::Tween Color(const engine::Handle<engine::ui::Graphic>& graphic, glm::vec4 color,
                    float seconds) {
    return GraphicColor(graphic, color, seconds, false);
}

engine::Tween LocalY(const engine::Handle<engine::ui::RectTransform>& rect, float y,
                     float seconds) {
    engine::ui::RectTransform* r = rect.Get();
    if (!r)
        return {};
    // LocalMoveY works on the transform itself, so no getter or setter is needed here.
    return engine::Tweens::LocalMoveY(r->transform(), y, seconds);
}

}  // namespace ActionBarTweens
