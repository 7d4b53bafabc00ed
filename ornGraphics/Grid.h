#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

namespace ornGraphics {

// A table of values in rows: row i holds nodes (i, 0) to (i, columns - 1).
// The counting grid of contouring.
template <typename T>
class Grid {
public:
    explicit Grid(int n = 0) { resize(n, n); }
    Grid(const Grid&) = default;
    Grid& operator=(const Grid&) = default;
    virtual ~Grid() = default;

    // Square form of resize(rows, cols).
    virtual void resize(int n) { resize(n, n); }
    // Drops every row and makes rows x cols zeros; a negative count counts as 0.
    void resize(int rows, int cols) {
        m_rows = std::max(rows, 0);
        m_cols = std::max(cols, 0);
        m_values.assign(static_cast<std::size_t>(m_rows),
                        std::vector<T>(static_cast<std::size_t>(m_cols), T()));
    }
    // Frees every row; the numbers of rows and columns stay as they were.
    void clear() { m_values.clear(); }

    int rows() const { return m_rows; }
    int cols() const { return m_cols; }
    // True when node (i, j) holds a value.
    bool inBounds(int i, int j) const {
        return i >= 0 && j >= 0 && static_cast<std::size_t>(i) < m_values.size() &&
               static_cast<std::size_t>(j) < m_values[static_cast<std::size_t>(i)].size();
    }

    // Nodes addressed without a bounds test.
    T& operator()(int i, int j) {
        return m_values[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
    }
    const T& operator()(int i, int j) const {
        return m_values[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
    }

    void fill(const T& value) {
        for (auto& row : m_values) std::fill(row.begin(), row.end(), value);
    }
    // The largest value; the lowest value of T for a grid without values.
    T maximum() const {
        T largest = std::numeric_limits<T>::lowest();
        for (const auto& row : m_values)
            for (const T& value : row) largest = std::max(largest, value);
        return largest;
    }

private:
    std::vector<std::vector<T>> m_values;
    int m_rows = 0;
    int m_cols = 0;
};

}  // namespace ornGraphics
