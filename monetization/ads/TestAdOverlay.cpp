/*
 * Builds the test ads from UI elements and runs the full-screen card's countdown. ShowTestAd fills
 * in the card's fields and refreshes it once; from then on Update counts down, refreshes the text
 * and close button, and closes for simulated viewers. The button and Update both end in Close,
 * which reports the result through onClosed. The caller sets onClosed after ShowTestAd returns,
 * which works because nothing closes the card while it is being built, even with zero seconds.
 */
#include "monetization/ads/TestAdOverlay.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "monetization/ads/AdUiParts.h"

namespace {

// Above every screen of the game; a full-screen ad above the strips.
constexpr int kStripSortingOrder = 900;
constexpr int kCardSortingOrder = 1000;

constexpr glm::vec2 kCardSize{860.0f, 640.0f};

using ad_ui::Element;
using ad_ui::kInk;
using ad_ui::kMutedInk;
using ad_ui::Root;
using ad_ui::Text;

std::string CountdownText(AdFormat format, float left) {
    // Rounded up, so the number stays at 1 until the time has run out: 4.2 seconds left reads 5,
    // and 0.2 reads 1.
    const int seconds = static_cast<int>(std::ceil(std::max(left, 0.0f)));
    if (format == AdFormat::Rewarded)
        return left > 0.0f ? "Reward in " + std::to_string(seconds) : "Reward earned";
    return left > 0.0f ? "Close in " + std::to_string(seconds) : "";
}

}  // namespace

TestAdCard& ShowTestAd(AdFormat format, std::string_view vendor, std::string_view placement,
                       float seconds, AdViewer viewer, engine::Transform* parent) {
    engine::GameObject& root = Root("TestAd", parent, kCardSortingOrder);

    engine::ui::RectTransform& shade = Element("Shade", root.transform());
    shade.FillParent();
    shade.gameObject().AddComponent<engine::ui::Image>().color = {0.07f, 0.08f, 0.16f, 0.96f};

    engine::ui::RectTransform& card = Element("Card", root.transform());
    card.sizeDelta = kCardSize;
    auto& cardImage = card.gameObject().AddComponent<engine::ui::Image>();
    cardImage.color = {1.0f, 1.0f, 1.0f, 1.0f};
    cardImage.cornerRadius = 56.0f;
    // The width the texts share, 860 - 2 × 60 = 740; each text adds its own height to the zero
    // here.
    const glm::vec2 line{kCardSize.x - 2.0f * TestAdCard::kPadding, 0.0f};
    Text("Title", card.transform(), "test ad", line + glm::vec2(0, 170), 120.0f, {0.0f, 150.0f},
         kInk);
    Text("Format", card.transform(),
         std::string(AdFormatName(format)) + " \xC2\xB7 " + std::string(vendor),
         line + glm::vec2(0, 70), 48.0f, {0.0f, 30.0f}, kMutedInk);
    Text("Placement", card.transform(), std::string(placement), line + glm::vec2(0, 70), 44.0f,
         {0.0f, -60.0f}, kMutedInk);

    auto& self = root.AddComponent<TestAdCard>();
    self.format_ = format;
    self.viewer_ = viewer;
    self.left_ = seconds;
    self.length_ = seconds;
    self.countdown_ = &Text("Countdown", card.transform(), CountdownText(format, seconds),
                            line + glm::vec2(0, 80), 52.0f, {0.0f, -170.0f}, kInk);

    engine::ui::Button& button = ad_ui::CloseButton("btnClose", root.transform());
    // Holds a handle instead of a reference, so a press that arrives after the card is gone finds
    // nothing to close.
    button.onClick.Add([handle = engine::Handle<TestAdCard>(&self)] {
        if (TestAdCard* shown = handle.Get())
            shown->Close();
    });
    self.closeButton_ = &button.gameObject();
    self.Refresh();
    return self;
}

void TestAdCard::Update() {
    if (closed_)
        return;
    // Unscaled time keeps the countdown running when the game's time scale is zero.
    left_ -= engine::Time::unscaledDeltaTime();
    Refresh();
    // A viewer who closes early leaves a rewarded ad halfway, an interstitial as soon as it may.
    const bool closesNow = format_ == AdFormat::Rewarded ? left_ <= length_ / 2.0f : Watched();
    // With a 30-second rewarded ad, a Close viewer leaves at 15 seconds left and earns nothing,
    // while a Watch viewer stays to zero. For a Player neither case holds, so the card waits for
    // its button.
    if ((viewer_ == AdViewer::Watch && Watched()) || (viewer_ == AdViewer::Close && closesNow))
        Close();
}

void TestAdCard::Refresh() {
    if (engine::ui::Label* label = countdown_.Get())
        label->text = CountdownText(format_, left_);
    // Checked on each refresh because an interstitial's button has to turn on once the countdown
    // reaches zero.
    if (engine::GameObject* close = closeButton_.Get())
        close->SetActive(Watched() || format_ == AdFormat::Rewarded);
}

void TestAdCard::Close() {
    if (closed_)
        return;
    // Set before anything else, so a further call, from the button, Update or the callback itself,
    // returns at once.
    closed_ = true;
    const bool watched = Watched();
    // The result and the callback are moved to locals before the object is destroyed, so the
    // callback needs nothing from this component.
    auto closed = std::move(onClosed);
    engine::Destroy(&gameObject());
    if (closed)
        closed(watched);
}

engine::GameObject& ShowTestStrip(AdFormat format, std::string_view vendor,
                                  engine::Transform* parent) {
    const bool mrec = format == AdFormat::MREC;
    engine::GameObject& root = Root(mrec ? "TestMrec" : "TestBanner", parent, kStripSortingOrder);
    engine::ui::RectTransform& strip = Element("Strip", root.transform());
    // A banner's anchors span the parent's width, so its zero width in sizeDelta means full width.
    // An MREC is anchored at the centre and keeps its own 900 by 750 size. Both sit on the bottom
    // edge through the pivot.
    strip.anchorMin = {mrec ? 0.5f : 0.0f, 0.0f};
    strip.anchorMax = {mrec ? 0.5f : 1.0f, 0.0f};
    strip.pivot = {0.5f, 0.0f};
    strip.sizeDelta = mrec ? glm::vec2(900.0f, 750.0f) : glm::vec2(0.0f, 170.0f);
    auto& image = strip.gameObject().AddComponent<engine::ui::Image>();
    image.color = {0.09f, 0.18f, 0.47f, 1.0f};  // the MAX banner's background colour
    // A banner takes the touches on it, as a real one does, and nothing above it.
    image.raycastTarget = true;
    Text("Label", strip.transform(),
         std::string(mrec ? "test MREC" : "test banner") + " \xC2\xB7 " + std::string(vendor),
         {800.0f, 90.0f}, 52.0f, {0.0f, 0.0f}, {1.0f, 1.0f, 1.0f, 1.0f});
    return root;
}
