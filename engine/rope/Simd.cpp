#include "engine/rope/Simd.h"

namespace engine::rope::simd {
namespace {

bool DetectWideLanes() {
#if defined(__x86_64__)
    // Also true only when the system saves the wide registers on a context switch.
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

const bool wideLanesSupported = DetectWideLanes();
bool wideLanesAllowed = true;

}  // namespace

bool WideLanes() {
    return wideLanesSupported && wideLanesAllowed;
}

void AllowWideLanes(bool allowed) {
    wideLanesAllowed = allowed;
}

}  // namespace engine::rope::simd
