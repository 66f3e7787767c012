/*
 * Answers connectivity questions from the platform state and the probe's flag, records screen
 * facts, and scrambles text with a key.
 */
#include "kit/utils/Utility.h"

#include "engine/platform/Network.h"
#include "engine/render/Screen.h"

namespace VeskKit::Utils {

bool Utility::IsInternetAvailable() {
    return engine::Network::Reachability() != engine::NetworkReachability::NotReachable;
}

bool Utility::IsInternetUsable() {
    // This tests whether a state is pinned, not its value, so a pinned false returns false instead
    // of falling through to the real network.
    if (const std::optional<bool> pinned = engine::Network::Override())
        return *pinned;
    return IsInternetAvailable() && IsInternetConnected;
}

void Utility::Initialize() {
    isOldIphone = true;
    isIphoneX = engine::Screen::width() == 1125 && engine::Screen::height() == 2436;
}

std::u16string Utility::Encrypt(std::u16string_view text, int32_t key) {
    // Going through uint32_t keeps negative keys well defined: -1 gives the mask 0xFFFF.
    const auto mask = static_cast<char16_t>(static_cast<uint32_t>(key) & 0xFFFFu);
    std::u16string scrambled(text);
    // With key 5, 'A' (0x41) becomes 'D' (0x44), and a second pass turns it back.
    for (char16_t& unit : scrambled) unit = static_cast<char16_t>(unit ^ mask);
    return scrambled;
}

}  // namespace VeskKit::Utils
