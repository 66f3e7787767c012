#include "kit/uiview/BaseGameController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/platform/Device.h"
#include "kit/connectivity/ConnectivityEvents.h"
#include "kit/uiview/ViewEvents.h"
#include "kit/utils/Utility.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/remoteconfig/RemoteConfig.h"

namespace VeskKit::UIView {

namespace EM = Events::EventManager;

void BaseGameController::Start() {
    engine::Device::SetTargetFrameRate(60);
    Utils::Utility::Initialize();
    if (auto* registry = UIViewController.Get()) registry->Show({});
    LoadHomeView();
    AdsManager::Instance().ShowBanner();
    if (RemoteConfig::requireInternetAvailability) EM::DoFireStartConnectionUpdateEvent();
}

void BaseGameController::LoadHomeView() { EM::DoFireShowViewEvent({Views::GameMenu}); }

namespace {
const engine::ComponentRegistration<BaseGameController> registration(
    "BaseGameController", [](BaseGameController& controller, const engine::FieldReader& fields) {
        fields.Link("UIViewController", controller.UIViewController);
    });
}  // namespace

}  // namespace VeskKit::UIView
