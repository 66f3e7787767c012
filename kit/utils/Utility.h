#pragma once
// Small shared helpers: the connectivity test, the screen facts taken at start-up, and the text
// scrambling of the key-value store.

#include <cstdint>
#include <string>
#include <string_view>

namespace VeskKit::Utils {

class Utility {
public:
    static inline bool isIphoneX = false;
    static inline bool isOldIphone = false;
    // Whether the connectivity probe's last request went through. True until a probe says
    // otherwise, so a run without a probe (no address set) is never taken for offline.
    static inline bool IsInternetConnected = true;

    // True when the device reports any network reachability (carrier data or local network). No
    // request is made: a network without working internet still answers true.
    static bool IsInternetAvailable();
    // What the no-network dialog goes by: reachable, and the probe's last request went through.
    // A network state a script pins (`net online|offline`) decides alone, at once.
    static bool IsInternetUsable();

    // Run once when the menu scene starts: isOldIphone becomes true, isIphoneX whether the screen
    // is exactly 1125 x 2436 pixels.
    static void Initialize();

    // Each UTF-16 code unit XOR the low 16 bits of `key`; the result has the same length and may
    // hold any code unit, lone surrogates included. Applying it twice gives the text back.
    static std::u16string Encrypt(std::u16string_view text, int32_t key);
};

}  // namespace VeskKit::Utils
