#pragma once

#include <cstdint>

namespace kxCore {

// The five values of one universal-stage reading; the core only carries them.
struct UStageParams {
    std::int32_t value1 = 0;
    std::int32_t value2 = 0;
    std::int32_t value3 = 0;
    std::int32_t value4 = 0;
    std::int16_t value5 = 0;
};

}  // namespace kxCore
