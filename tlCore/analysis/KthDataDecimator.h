#pragma once

#include <algorithm>
#include <iterator>

#include "tlCore/analysis/Decimator.h"

namespace kxCore {

// Keeps a copy of every k-th datum: positions 0, k, 2k, ... of the input.
template <typename List>
class KthDataDecimator : public Decimator<List> {
public:
    KthDataDecimator(const List& input, List& output, int k)
        : Decimator<List>(input, output), m_k(k) {}

    int k() const { return m_k; }

    // False for an empty input or a group size below 1, which could never advance.
    bool run() override {
        if (!prepare()) return false;
        const List& work = this->data();
        for (auto it = work.begin(); it != work.end();) {
            this->output().push_back((*it)->cloneShared());
            it += std::min<std::ptrdiff_t>(m_k, std::distance(it, work.end()));
        }
        return true;
    }

protected:
    // Finds the data to work on: the input itself, or, when it has empty
    // pointers, a work list of its data in input order. False when there is
    // nothing to work on or the group size cannot advance.
    bool prepare() {
        if (m_k < 1 || this->input().empty()) return false;
        List& work = this->workList();
        work.clear();
        const auto empty = std::find(this->input().begin(), this->input().end(), nullptr);
        m_useInput = empty == this->input().end();
        if (m_useInput) return true;
        for (const auto& item : this->input()) {
            if (item) work.push_back(item);
        }
        return !work.empty();
    }
    // The data prepare found.
    const List& data() const { return m_useInput ? this->input() : this->workList(); }

    int m_k;
    bool m_useInput = false;
};

}  // namespace kxCore
