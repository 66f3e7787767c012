// Rope state snapshots: any text is refused with an error or read, and what is read writes back to
// a text that reads the same again, bit for bit.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/features/rope/RopeSaveLoad.h"
#include "tests/fuzz/FuzzEnvironment.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SetUpFuzzEnvironment();
    std::string error;
    const auto snapshot =
        RopeSaveLoad::Parse(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!snapshot) {
        if (error.empty())
            __builtin_trap();  // a refusal always says why
        return 0;
    }
    const std::string written = snapshot->ToJsonText();
    const auto reread = RopeSaveLoad::Parse(written, error);
    if (!reread || reread->ToJsonText() != written)
        __builtin_trap();
    return 0;
}
