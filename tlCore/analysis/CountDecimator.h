#pragma once

#include <algorithm>
#include <iterator>

#include "tlCore/analysis/KthDataDecimator.h"

namespace kxCore {

// Merges each run of k consecutive data into one datum; the last group holds
// what is left over.
template <typename List>
class CountDecimator : public KthDataDecimator<List> {
public:
    CountDecimator(const List& input, List& output, int k)
        : KthDataDecimator<List>(input, output, k) {}

    // True when at least one datum was appended; a group that yields nothing
    // is skipped.
    bool run() override {
        const std::size_t before = this->output().size();
        if (!this->prepare()) return false;
        const List& work = this->data();
        for (auto first = work.begin(); first != work.end();) {
            const auto last =
                first + std::min<std::ptrdiff_t>(this->m_k, std::distance(first, work.end()));
            this->mergeGroup(first, last);
            first = last;
        }
        return this->output().size() > before;
    }
};

}  // namespace kxCore
