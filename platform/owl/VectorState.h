#pragma once

// Qt's AVX2 span fills (Debian's Qt 6.4) return without clearing the upper
// halves of the vector registers. While they stay dirty, every SSE
// instruction the program runs afterwards pays a state-transition penalty on
// Intel processors: scalar maths runs about 15 times slower. The facade
// clears that state wherever control comes back from Qt into the program:
// the event bridge, command and notification dispatch, paints, dialogs, and
// after every device-context call that draws.

namespace owl {

// Clears the upper vector state where the processor has AVX; does nothing
// (but count) elsewhere.
void ClearVectorState();

// How many times ClearVectorState ran, on any processor: lets
// a test see that the clearing runs where it must.
unsigned long long VectorStateClears();

// Clears the vector state when it goes out of scope: put first in a function
// that calls Qt, it clears on every way out.
class VectorStateGuard {
public:
    VectorStateGuard() = default;
    ~VectorStateGuard() { ClearVectorState(); }
    VectorStateGuard(const VectorStateGuard&) = delete;
    VectorStateGuard& operator=(const VectorStateGuard&) = delete;
};

}  // namespace owl
