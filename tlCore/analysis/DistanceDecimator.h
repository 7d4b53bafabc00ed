#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <vector>

#include "tlCore/analysis/DecimateParams.h"
#include "tlCore/analysis/Decimator.h"

namespace kxCore {

// The index of the first value from first on that is greater than bound, or
// the size when none is: std::upper_bound over the ascending values from
// first, found by steps that double from first. A window holds few data, so
// this looks at few values where a binary search over the rest would wander
// across all of them.
inline std::size_t firstBeyond(const std::vector<double>& values, std::size_t first, double bound) {
    const std::size_t size = values.size();
    // Every value before low is known to be at most bound.
    std::size_t low = first;
    std::size_t high = first;
    std::size_t step = 1;
    while (high < size && !(bound < values[high])) {
        low = high + 1;
        high = low + step;
        step *= 2;
    }
    high = std::min(high, size);
    return static_cast<std::size_t>(
        std::upper_bound(values.begin() + static_cast<std::ptrdiff_t>(low),
                         values.begin() + static_cast<std::ptrdiff_t>(high), bound) -
        values.begin());
}

// Merges the data that fall into windows of a fixed width along one
// coordinate into one datum per window, placed at the window's start, middle
// or end. The windows are [minimum, minimum + width], then
// (start, start + width] for each later start = minimum + i * width. Data
// without the coordinate are left out; the output is in ascending order of
// the coordinate.
template <typename List, typename Has, typename Get, typename Comp>
class DistanceDecimator : public Decimator<List> {
public:
    DistanceDecimator(const List& input, List& output, double width,
                      DecimateParams::Decimate_Data_Loc loc)
        : Decimator<List>(input, output), m_width(width), m_loc(loc) {}

    double width() const { return m_width; }
    DecimateParams::Decimate_Data_Loc loc() const { return m_loc; }

    // True when at least one datum was appended. False, with the output as it
    // was, for an empty input, no datum carrying the coordinate, a width that
    // is not a positive finite number, or one too small to step the windows
    // across the data's range.
    bool run() override;

private:
    bool prepare();
    // The coordinate set to where loc puts it in the window that starts at start.
    void place(const std::shared_ptr<GeoData>& merged, double start) const;

    // Beyond this many windows across the range the width cannot be told
    // apart from rounding; and a run must not walk that many empty windows.
    static constexpr double Max_Windows = 1e15;

    double m_width;
    DecimateParams::Decimate_Data_Loc m_loc;
    Has m_has;
    Get m_get;
    double m_windowStart = 0.0;
    // The coordinate of each datum of the work list.
    std::vector<double> m_values;
};

template <typename List, typename Has, typename Get, typename Comp>
bool DistanceDecimator<List, Has, Get, Comp>::prepare() {
    if (this->input().empty()) return false;
    List& work = this->workList();
    work.clear();
    std::vector<double>& values = m_values;
    values.clear();
    // The input holds each datum for the whole run, so the work list holds
    // views of them that own nothing: neither it nor the functors, which take
    // their datum by value, then touch the data's reference counts.
    using Item = typename List::value_type;
    for (const auto& item : this->input()) {
        if (!item) continue;
        const Item view(Item(), item.get());
        if (!m_has(view)) continue;
        // A value that is not a number would break the ordering.
        const double value = m_get(view);
        if (!std::isfinite(value)) continue;
        work.push_back(view);
        values.push_back(value);
    }
    // The order the comparison gives, which for these finite values is that
    // of the values: each read once rather than at every comparison. Well
    // data mostly come in depth order, with nothing left to sort.
    if (!std::is_sorted(values.begin(), values.end())) {
        std::vector<std::size_t> order(work.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::stable_sort(order.begin(), order.end(),
                         [&values](std::size_t a, std::size_t b) { return values[a] < values[b]; });
        List sorted;
        sorted.reserve(work.size());
        std::vector<double> sortedValues;
        sortedValues.reserve(values.size());
        for (std::size_t i : order) {
            sorted.push_back(std::move(work[i]));
            sortedValues.push_back(values[i]);
        }
        work.swap(sorted);
        values.swap(sortedValues);
    }
    return !work.empty();
}

template <typename List, typename Has, typename Get, typename Comp>
bool DistanceDecimator<List, Has, Get, Comp>::run() {
    if (!(m_width > 0.0) || !std::isfinite(m_width)) return false;
    if (!prepare()) return false;
    // The data's values were read once, in the order of the work list, so
    // the windows are found in them rather than in the data.
    const List& work = this->workList();
    const std::vector<double>& values = m_values;
    const double minimum = values.front();
    const double maximum = values.back();
    if (!((maximum - minimum) / m_width <= Max_Windows)) return false;

    List& out = this->output();
    const std::size_t before = out.size();
    std::size_t first = 0;
    double index = 0.0;
    // The first window is formed even when every datum has the same value:
    // those data share one window.
    while (first != work.size()) {
        m_windowStart = minimum + index * m_width;
        const double end = minimum + (index + 1.0) * m_width;
        if (!(end > m_windowStart)) {
            // The width vanishes against the coordinate's magnitude.
            out.resize(before);
            return false;
        }
        // The first datum beyond the window's end.
        const std::size_t last = firstBeyond(values, first, end);
        const auto begin = work.begin();
        if (first != last && this->mergeGroup(begin + static_cast<std::ptrdiff_t>(first),
                                              begin + static_cast<std::ptrdiff_t>(last)))
            place(out.back(), m_windowStart);
        first = last;
        if (first == work.size()) break;

        // Skip the empty windows at once: go to the one holding the next datum,
        // the window (minimum + j * width, minimum + (j + 1) * width] around it.
        const double value = values[first];
        double next = std::ceil((value - minimum) / m_width) - 1.0;
        if (next > index + 1.0 && minimum + next * m_width >= value) next -= 1.0;
        if (minimum + (next + 1.0) * m_width < value) next += 1.0;
        index = std::max(index + 1.0, next);
    }
    return out.size() > before;
}

template <typename List, typename Has, typename Get, typename Comp>
void DistanceDecimator<List, Has, Get, Comp>::place(const std::shared_ptr<GeoData>& merged,
                                                    double start) const {
    double value = start;
    if (m_loc == DecimateParams::Data_Loc_Midpoint) {
        value += m_width / 2.0;
    } else if (m_loc == DecimateParams::Data_Loc_End) {
        value += m_width;
    }
    m_get(merged, value);
}

}  // namespace kxCore
