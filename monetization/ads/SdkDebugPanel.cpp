/*
 * Builds and refreshes an on-screen panel listing an SDK's ad units with their load states and
 * counts. ShowSdkDebugPanel creates the objects, fills in the panel's fields and runs the first
 * Update; later Updates compare fresh Rows with the labels and write only what changed. The panel
 * reads the SDK through a pointer it does not own, so the SDK must outlive it. One panel is kept
 * open at a time, found again through OpenSdkDebugPanel.
 */
#include "monetization/ads/SdkDebugPanel.h"

#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "monetization/ads/AdUiParts.h"
#include "monetization/ads/SimulatedAdSdk.h"
#include "monetization/services/ServiceSettings.h"

namespace {

// Above the test ads: a developer opens it to look at what is going on underneath.
constexpr int kPanelSortingOrder = 1100;
constexpr float kRowWidth = 940.0f;
constexpr float kTitleY = 820.0f;
constexpr float kFirstRowY = 620.0f;
constexpr float kRowStep = 170.0f;

constexpr glm::vec4 kLoaded{0.1f, 0.55f, 0.3f, 1.0f};
constexpr glm::vec4 kFailed{0.78f, 0.2f, 0.2f, 1.0f};

// For the two strip formats being on screen takes precedence over the load state; full-screen
// formats report just the latter.
std::string StateOf(const SimulatedAdSdk& sdk, AdFormat format) {
    if ((format == AdFormat::Banner || format == AdFormat::MREC) && sdk.IsStripShown(format))
        return "showing";
    return sdk.LoadState(format);
}

glm::vec4 ColourOf(const std::string& state) {
    if (state == "loaded" || state == "showing")
        return kLoaded;
    // rfind with position 0 is a "starts with" test, so a failure followed by further detail still
    // turns red, while "no fill" must match exactly.
    if (state.rfind("failed", 0) == 0 || state == "no fill")
        return kFailed;
    return ad_ui::kMutedInk;
}

}  // namespace

SdkDebugPanel& ShowSdkDebugPanel(std::string title, const SimulatedAdSdk& sdk, std::string key,
                                 std::vector<AdFormat> formats, engine::Transform& parent) {
    // Asking again for the same SDK returns the open panel as it is; the new title, key and
    // formats are not applied. A panel for another SDK is closed and replaced.
    if (SdkDebugPanel* open = OpenSdkDebugPanel(); open && open->sdk_ == &sdk)
        return *open;
    if (SdkDebugPanel* other = OpenSdkDebugPanel())
        other->Close();
    engine::GameObject& root = ad_ui::Root("SdkDebugPanel", &parent, kPanelSortingOrder);
    engine::ui::RectTransform& sheet = ad_ui::Element("Sheet", root.transform());
    sheet.FillParent();
    auto& image = sheet.gameObject().AddComponent<engine::ui::Image>();
    image.color = {0.96f, 0.97f, 1.0f, 1.0f};
    image.raycastTarget = true;  // nothing underneath is pressed while a developer reads it

    auto& self = root.AddComponent<SdkDebugPanel>();
    // These fields come before the labels because HeaderText reads sdk_ and key_, and the row loop
    // walks formats_.
    self.sdk_ = &sdk;
    self.title_ = std::move(title);
    self.key_ = std::move(key);
    self.formats_ = std::move(formats);
    ad_ui::Text("Title", sheet.transform(), self.title_, {kRowWidth, 110.0f}, 72.0f,
                {0.0f, kTitleY}, ad_ui::kInk);
    self.headerLabel_ =
        &ad_ui::Text("Header", sheet.transform(), self.HeaderText(), {kRowWidth, 70.0f}, 40.0f,
                     {0.0f, kTitleY - 80.0f}, ad_ui::kMutedInk);
    const AdNetworkSettings& settings = sdk.Settings();
    float y = kFirstRowY;
    for (AdFormat format : self.formats_) {
        const std::string name(AdFormatName(format));
        engine::ui::Label& what =
            ad_ui::Text(name, sheet.transform(), name + "   " + Masked(settings.AdUnit(format)),
                        {kRowWidth, 70.0f}, 46.0f, {0.0f, y}, ad_ui::kInk);
        what.alignment = engine::ui::TextAnchor::MiddleLeft;
        engine::ui::Label& state =
            ad_ui::Text(name + "State", sheet.transform(), "", {kRowWidth, 60.0f}, 40.0f,
                        {0.0f, y - 62.0f}, ad_ui::kMutedInk);
        state.alignment = engine::ui::TextAnchor::MiddleLeft;
        // Pushed once per format in the order of formats_, since Update matches labels to rows by
        // index alone.
        self.stateLabels_.push_back(&state);
        y -= kRowStep;
    }
    engine::ui::Button& close = ad_ui::CloseButton("btnCloseDebugger", root.transform());
    // A handle instead of a reference, so a click arriving once the panel is gone finds null and
    // does nothing.
    close.onClick.Add([handle = engine::Handle<SdkDebugPanel>(&self)] {
        if (SdkDebugPanel* panel = handle.Get())
            panel->Close();
    });
    // The state labels are created empty; this fills them before the panel is returned.
    self.Update();
    return self;
}

SdkDebugPanel* OpenSdkDebugPanel() {
    return engine::FindObjectOfType<SdkDebugPanel>();
}

std::string SdkDebugPanel::HeaderText() const {
    return sdk_->Vendor() + (sdk_->Initialized() ? ": started" : ": starting") + "   " + key_;
}

std::vector<SdkDebugPanel::Row> SdkDebugPanel::Rows() const {
    std::vector<Row> rows;
    for (AdFormat format : formats_)
        rows.push_back({format, Masked(sdk_->Settings().AdUnit(format)), StateOf(*sdk_, format),
                        sdk_->LoadsStarted(format)});
    return rows;
}

void SdkDebugPanel::Update() {
    header_ = HeaderText();
    if (engine::ui::Label* label = headerLabel_.Get(); label && label->text != header_)
        label->text = header_;
    const std::vector<Row> rows = Rows();
    for (size_t i = 0; i < rows.size() && i < stateLabels_.size(); ++i) {
        engine::ui::Label* label = stateLabels_[i].Get();
        if (!label)
            continue;
        const std::string text = rows[i].state + "   loads: " + std::to_string(rows[i].loads);
        // The state is part of the text, as in "loaded   loads: 3", so a change of state always
        // changes the text and the colour needs no check of its own.
        if (label->text != text) {
            label->text = text;
            label->color = ColourOf(rows[i].state);
        }
    }
}

void SdkDebugPanel::Close() {
    engine::Destroy(&gameObject());
}
