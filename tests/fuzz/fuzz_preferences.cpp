// The preferences file: any bytes are either refused with a reason or read; what is read writes
// back to bytes that read the same again. Each input is also tried with a correct length and
// checksum trailer appended, so that the entries behind the checksum are reached too.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/platform/PreferencesFormat.h"

namespace {

void Check(const std::vector<uint8_t>& bytes) {
    const engine::DecodedPreferences decoded = engine::DecodePreferences(bytes);
    if (!decoded.ok) {
        if (decoded.error.empty())
            __builtin_trap();  // a refusal always says why
        return;
    }
    // Compared as bytes: float entries may hold NaNs, which never compare equal as values.
    const std::vector<uint8_t> written = engine::EncodePreferences(decoded.entries);
    const engine::DecodedPreferences reread = engine::DecodePreferences(written);
    if (!reread.ok || engine::EncodePreferences(reread.entries) != written)
        __builtin_trap();
}

void AppendU32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    Check(bytes);
    const uint32_t crc = engine::Crc32(bytes.data(), bytes.size());
    AppendU32(bytes, static_cast<uint32_t>(size));
    AppendU32(bytes, crc);
    Check(bytes);
    return 0;
}
