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

namespace {

// Above every screen of the game; a full-screen ad above the strips.
constexpr int kStripSortingOrder = 900;
constexpr int kCardSortingOrder = 1000;

constexpr glm::vec2 kCardSize{860.0f, 640.0f};

constexpr glm::vec4 kInk{0.16f, 0.2f, 0.42f, 1.0f};
constexpr glm::vec4 kMutedInk{0.45f, 0.5f, 0.62f, 1.0f};

engine::ui::RectTransform& Element(std::string name, engine::Transform& parent) {
    engine::GameObject& object = engine::GameObject::Create(std::move(name), &parent);
    return object.AddComponent<engine::ui::RectTransform>();
}

engine::ui::Label& Text(std::string name, engine::Transform& parent, std::string text,
                        glm::vec2 size, float fontSize, glm::vec2 position, glm::vec4 color) {
    engine::ui::RectTransform& rect = Element(std::move(name), parent);
    rect.sizeDelta = size;
    rect.SetAnchoredPosition(position);
    auto& label = rect.gameObject().AddComponent<engine::ui::Label>();
    label.text = std::move(text);
    label.color = color;
    // Shrinks to stay on one line inside its rectangle rather than run over the card's edge.
    label.wrapping = false;
    label.autoSize = true;
    label.fontSizeMax = fontSize;
    label.fontSizeMin = std::min(24.0f, fontSize);
    label.overflow = engine::ui::TextOverflow::Ellipsis;
    return label;
}

engine::GameObject& Root(const char* name, engine::Transform* parent, int sortingOrder) {
    engine::GameObject& root = engine::GameObject::Create(name, parent);
    root.AddComponent<engine::ui::Canvas>().sortingOrder = sortingOrder;
    return root;
}

std::string CountdownText(AdFormat format, float left) {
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

    engine::ui::RectTransform& close = Element("btnClose", root.transform());
    close.anchorMin = close.anchorMax = {1.0f, 1.0f};
    close.pivot = {1.0f, 1.0f};
    close.sizeDelta = {150.0f, 150.0f};
    close.SetAnchoredPosition({-50.0f, -160.0f});
    auto& closeImage = close.gameObject().AddComponent<engine::ui::Image>();
    closeImage.color = {1.0f, 1.0f, 1.0f, 0.9f};
    closeImage.cornerRadius = 75.0f;
    auto& button = close.gameObject().AddComponent<engine::ui::Button>();
    button.onClick.Add([handle = engine::Handle<TestAdCard>(&self)] {
        if (TestAdCard* shown = handle.Get())
            shown->Close();
    });
    Text("Label", close.transform(), "\xC3\x97", {110.0f, 110.0f}, 96.0f, {0.0f, 8.0f}, kInk);
    self.closeButton_ = &close.gameObject();
    self.Refresh();
    return self;
}

void TestAdCard::Update() {
    if (closed_)
        return;
    left_ -= engine::Time::unscaledDeltaTime();
    Refresh();
    // A viewer who closes early leaves a rewarded ad halfway, an interstitial as soon as it may.
    const bool closesNow = format_ == AdFormat::Rewarded ? left_ <= length_ / 2.0f : Watched();
    if ((viewer_ == AdViewer::Watch && Watched()) || (viewer_ == AdViewer::Close && closesNow))
        Close();
}

void TestAdCard::Refresh() {
    if (engine::ui::Label* label = countdown_.Get())
        label->text = CountdownText(format_, left_);
    if (engine::GameObject* close = closeButton_.Get())
        close->SetActive(Watched() || format_ == AdFormat::Rewarded);
}

void TestAdCard::Close() {
    if (closed_)
        return;
    closed_ = true;
    const bool watched = Watched();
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
