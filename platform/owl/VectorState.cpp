#include "platform/owl/VectorState.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace owl {

namespace {

// The facade runs on the GUI thread only.
unsigned long long Clears = 0;

#if defined(__x86_64__) || defined(__i386__)
const bool HasAvx = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx") != 0;
}();

// Compiled for AVX on its own, so that the rest of the facade keeps the
// baseline instruction set.
__attribute__((target("avx"))) void ZeroUpper() {
    _mm256_zeroupper();
}
#endif

}  // namespace

void ClearVectorState() {
    ++Clears;
#if defined(__x86_64__) || defined(__i386__)
    if (HasAvx) ZeroUpper();
#endif
}

unsigned long long VectorStateClears() {
    return Clears;
}

}  // namespace owl
