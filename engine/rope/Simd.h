#pragma once
// Four floats at a time for the solver's passes over the lanes (SolverChains.h): the compiler's
// vector extension (SSE on x86-64, NEON on ARM) keeps the code portable, and every lane is IEEE
// single precision with the same operations in the same order as the one-particle code, so the
// results are the same bit for bit.

#include <cmath>
#include <cstring>

namespace engine::rope::simd {

using Float4 = float __attribute__((vector_size(16)));
using Mask4 = int __attribute__((vector_size(16)));

// On x86-64 the passes are compiled twice, for the baseline (SSE2) and for AVX2 (three-operand
// instructions, one-instruction blends), and the loader picks one for the processor. AVX2 does
// not bring fused multiply-add, so both give the same results bit for bit.
#if defined(__x86_64__)
#define ENGINE_ROPE_LANE_PASS [[gnu::target_clones("avx2", "default")]]
#else
#define ENGINE_ROPE_LANE_PASS
#endif

inline Float4 Load(const float* from) {
    Float4 v;
    std::memcpy(&v, from, sizeof v);
    return v;
}

inline void Store(float* to, Float4 v) {
    std::memcpy(to, &v, sizeof v);
}

inline Float4 Sqrt(Float4 v) {
#if defined(__SSE__)
    return __builtin_ia32_sqrtps(v);
#else
    for (int k = 0; k < 4; ++k) v[k] = std::sqrt(v[k]);
    return v;
#endif
}

inline bool Any(Mask4 m) {
    return (m[0] | m[1] | m[2] | m[3]) != 0;
}

}  // namespace engine::rope::simd
