#include "kit/uiview/BaseGameController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/platform/Device.h"
#include "kit/connectivity/ConnectivityEvents.h"
#include "kit/uiview/HomeServices.h"
#include "kit/uiview/ViewEvents.h"
#include "kit/utils/Utility.h"

namespace VeskKit::UIView {

namespace EM = Events::EventManager;

void BaseGameController::Start() {
    engine::Device::SetTargetFrameRate(60);
    Utils::Utility::Initialize();
    if (auto* registry = UIViewController.Get())
        registry->Show({});
    LoadHomeView();
    // Read when the scene starts, not cached: the services are filled once at start-up, and a
    // scene started without them (a test's) behaves as the kit alone does.
    const HomeServices* services = engine::Engine::Current().FindSystem<HomeServices>();
    const HomeServices none;
    const HomeServices& home = services ? *services : none;
    home.ShowBanner();
    if (home.RequireInternetAvailability())
        EM::DoFireStartConnectionUpdateEvent();
}

void BaseGameController::LoadHomeView() {
    EM::DoFireShowViewEvent({Views::GameMenu});
}

namespace {
const engine::ComponentRegistration<BaseGameController> registration(
    "BaseGameController", [](BaseGameController& controller, const engine::FieldReader& fields) {
        fields.Link("UIViewController", controller.UIViewController);
    });
}  // namespace

}  // namespace VeskKit::UIView
