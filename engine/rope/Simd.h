#pragma once
// Several floats at a time for the solver's passes over the lanes (SolverChains.h). A pass is
// written once, as a template over the vector type, and RunLanes runs it eight lanes at a time
// with AVX2 on x86-64 processors that have it, four at a time otherwise (SSE2 on x86-64, NEON
// on ARM). The compiler's vector extension keeps the code portable, and every lane is IEEE single
// precision with the same operations in the same order as the one-particle code (AVX2 brings no
// fused multiply-add), so every width gives the same results bit for bit.

#include <cmath>
#include <cstring>

namespace engine::rope::simd {

using Float4 = float __attribute__((vector_size(16)));
#if defined(__x86_64__)
using Float8 = float __attribute__((vector_size(32)));
#endif

// How many floats a vector type holds.
template <class F>
constexpr int kWidth = int(sizeof(F) / sizeof(float));

// The helpers below pass eight-float vectors by value, which GCC warns changes the calling
// convention between AVX and non-AVX code; they are always inlined, even unoptimised, so no call
// ever crosses that boundary.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"

template <class F>
[[gnu::always_inline]] inline F Load(const float* from) {
    F v;
    std::memcpy(&v, from, sizeof v);
    return v;
}

template <class F>
[[gnu::always_inline]] inline void Store(float* to, F v) {
    std::memcpy(to, &v, sizeof v);
}

template <class F>
[[gnu::always_inline]] inline F Splat(float value) {
    return F{} + value;
}

[[gnu::always_inline]] inline Float4 Sqrt(Float4 v) {
#if defined(__SSE__)
    return __builtin_ia32_sqrtps(v);
#else
    for (int k = 0; k < 4; ++k) v[k] = std::sqrt(v[k]);
    return v;
#endif
}

#if defined(__x86_64__)
// Two halves, with the baseline's instruction: an AVX2-only helper could not be inlined into the
// passes' shared code, and called out of line (an unoptimised build inlines nothing) it would
// receive its vector under the other calling convention. Compiled for AVX2 each half is one
// instruction on a half register.
[[gnu::always_inline]] inline Float8 Sqrt(Float8 v) {
    const Float4 low = Sqrt(__builtin_shufflevector(v, v, 0, 1, 2, 3));
    const Float4 high = Sqrt(__builtin_shufflevector(v, v, 4, 5, 6, 7));
    return __builtin_shufflevector(low, high, 0, 1, 2, 3, 4, 5, 6, 7);
}
#endif

// True when any lane of a comparison's result is set.
template <class Mask>
[[gnu::always_inline]] inline bool Any(Mask m) {
    int any = 0;
    for (int k = 0; k < int(sizeof(Mask) / sizeof(int)); ++k) any |= m[k];
    return any != 0;
}

// The lanes of a four-float comparison's result that are set, as bits (lane k is bit k).
[[gnu::always_inline]] inline int Bits(decltype(Float4{} < Float4{}) m) {
#if defined(__SSE__)
    return __builtin_ia32_movmskps(Float4(m));
#else
    int bits = 0;
    for (int k = 0; k < 4; ++k) bits |= (m[k] != 0 ? 1 : 0) << k;
    return bits;
#endif
}

#pragma GCC diagnostic pop

// Whether passes may run eight lanes at a time: on by default where the processor has AVX2.
// Tests switch it off to hold the four-lane code to the same results.
bool WideLanes();
void AllowWideLanes(bool allowed);

#if defined(__x86_64__)
// The eight-lane form of a pass, compiled for AVX2 with everything it calls inlined.
template <class Pass>
[[gnu::target("avx2"), gnu::flatten]] void RunWide(const Pass& pass) {
    pass.template operator()<Float8>();
}
#endif

// Runs pass.operator()<F>() with the widest vector type F this processor allows.
template <class Pass>
void RunLanes(const Pass& pass) {
#if defined(__x86_64__)
    if (WideLanes()) {
        RunWide(pass);
        return;
    }
#endif
    pass.template operator()<Float4>();
}

}  // namespace engine::rope::simd
