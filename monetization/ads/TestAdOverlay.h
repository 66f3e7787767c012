#pragma once
// What a player sees of a stand-in advertisement.
//
// Full-screen ads cover everything and take every touch, so nothing underneath can be pressed
// while the "ad" runs: a card naming the format and the placement, a countdown and a close
// button. An interstitial's close button appears when the countdown ends; a rewarded ad's is
// there from the start, and closing before the countdown ends forfeits the reward. Runs with
// nobody at the screen close the card themselves as their AdViewer says (one who closes early
// leaves a rewarded ad halfway through).
//
// Banners and MRECs are strips along the bottom of the screen over the game.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "monetization/ads/AdFormat.h"
#include "monetization/services/ServiceSettings.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Label;
class RectTransform;
}  // namespace ui
}  // namespace engine

class TestAdCard final : public engine::Component {
public:
    // Texts keep this far from the card's edges, however long the placement's name.
    static constexpr float kPadding = 60.0f;

    // Heard once, when the card closes: whether it ran to the end of its countdown.
    std::function<void(bool watched)> onClosed;

    void Update() override;
    void Close();
    bool Watched() const { return left_ <= 0.0f; }

private:
    friend TestAdCard& ShowTestAd(AdFormat, std::string_view, std::string_view, float, AdViewer,
                                  engine::Transform*);
    void Refresh();

    AdFormat format_ = AdFormat::Interstitial;
    AdViewer viewer_ = AdViewer::Player;
    float length_ = 0.0f;
    float left_ = 0.0f;
    bool closed_ = false;
    engine::Handle<engine::ui::Label> countdown_;
    engine::Handle<engine::GameObject> closeButton_;
};

// A full-screen test ad of `format` by `vendor` for `placement`, running `seconds`, under `parent`
// (an object that outlives scene loads).
TestAdCard& ShowTestAd(AdFormat format, std::string_view vendor, std::string_view placement,
                       float seconds, AdViewer viewer, engine::Transform* parent);

// A banner or MREC strip by `vendor` at the bottom of the screen.
engine::GameObject& ShowTestStrip(AdFormat format, std::string_view vendor,
                                  engine::Transform* parent);
