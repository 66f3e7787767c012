#include "kit/utils/Utility.h"

#include "engine/platform/Device.h"
#include "engine/platform/Network.h"

namespace VeskKit::Utils {

bool Utility::IsInternetAvailable() {
    return engine::Network::Reachability() != engine::NetworkReachability::NotReachable;
}

void Utility::Initialize() {
    isOldIphone = true;
    isIphoneX = engine::Device::ScreenWidth() == 1125 && engine::Device::ScreenHeight() == 2436;
}

std::u16string Utility::Encrypt(std::u16string_view text, int32_t key) {
    const auto mask = static_cast<char16_t>(static_cast<uint32_t>(key) & 0xFFFFu);
    std::u16string scrambled(text);
    for (char16_t& unit : scrambled) unit = static_cast<char16_t>(unit ^ mask);
    return scrambled;
}

}  // namespace VeskKit::Utils
