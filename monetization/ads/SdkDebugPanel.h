#pragma once
// The debugging screen an ad SDK opens for developers (MAX's mediation debugger, AdMob's ad
// inspector), over its stand-in: the SDK, whether it has started and its key (masked), then one
// row per ad format with its ad unit (masked), the network that fills it and what its last load
// came to. It follows the SDK live while it is open and closes with its button; opening it again
// while it is up keeps the one already there.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "monetization/ads/AdFormat.h"

namespace engine {
class Transform;
namespace ui {
class Label;
}
}  // namespace engine

class SimulatedAdSdk;

class SdkDebugPanel final : public engine::Component {
public:
    struct Row {
        AdFormat format;
        std::string adUnit;  // masked
        std::string state;   // the SDK's load state, "showing" while on screen
        int loads = 0;
    };

    void Update() override;
    void Close();

    const std::string& Title() const { return title_; }
    const std::string& Header() const { return header_; }
    std::vector<Row> Rows() const;

private:
    friend SdkDebugPanel& ShowSdkDebugPanel(std::string, const SimulatedAdSdk&, std::string,
                                            std::vector<AdFormat>, engine::Transform&);
    std::string HeaderText() const;

    const SimulatedAdSdk* sdk_ = nullptr;
    std::string title_;
    std::string key_;  // what the header shows of the SDK key or test device (masked)
    std::string header_;
    std::vector<AdFormat> formats_;
    engine::Handle<engine::ui::Label> headerLabel_;
    std::vector<engine::Handle<engine::ui::Label>> stateLabels_;
};

// Opens the panel titled `title` over `sdk`'s `formats` under `parent`, the network's object;
// `key` is the masked key line ("SDK key ca-a…(38 characters)").
SdkDebugPanel& ShowSdkDebugPanel(std::string title, const SimulatedAdSdk& sdk, std::string key,
                                 std::vector<AdFormat> formats, engine::Transform& parent);
// The panel open now, if any.
SdkDebugPanel* OpenSdkDebugPanel();
