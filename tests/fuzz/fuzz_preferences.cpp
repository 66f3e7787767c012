// The preferences file: any bytes are either refused with a reason or read; what is read writes
// back to bytes that read the same again.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/platform/PreferencesFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const engine::DecodedPreferences decoded =
        engine::DecodePreferences(std::vector<uint8_t>(data, data + size));
    if (!decoded.ok)
        return 0;
    // Compared as bytes: float entries may hold NaNs, which never compare equal as values.
    const std::vector<uint8_t> written = engine::EncodePreferences(decoded.entries);
    const engine::DecodedPreferences reread = engine::DecodePreferences(written);
    if (!reread.ok || engine::EncodePreferences(reread.entries) != written)
        __builtin_trap();
    return 0;
}
