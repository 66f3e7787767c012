// Templates (levels, views, pieces, scenes) with the engine core, colliders and the rope solver:
// any text is refused as JSON naming the file, or built and run for two frames, its colliders
// and ropes simulated. A fuzzed template can include real pieces, or itself.

#include "tests/fuzz/FuzzTemplate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    BuildForTwoFrames(data, size, "levels/Fuzz");
    return 0;
}
