// WAV files: any bytes are refused with an error or give a clip whose samples are all there.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/audio/Wav.h"
#include "tests/fuzz/FuzzEnvironment.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SetUpFuzzEnvironment();
    std::string error;
    const auto clip = engine::ParseWav(std::string_view(reinterpret_cast<const char*>(data), size),
                                       "fuzz.wav", error);
    if (!clip) {
        if (error.empty())
            __builtin_trap();  // a refusal always says why
        return 0;
    }
    const bool wellFormed = (clip->channels == 1 || clip->channels == 2) && clip->sampleRate > 0 &&
                            clip->samples->size() % size_t(clip->channels) == 0;
    if (!wellFormed)
        __builtin_trap();
    return 0;
}
