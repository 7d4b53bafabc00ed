#pragma once

#include <cmath>
#include <utility>

#include "ornGraphics/Grid.h"
#include "ornGraphics/TwoDPoint.h"
#include "ornShared/Range.h"

namespace ornGraphics {

// A grid laid over a rectangle of plot coordinates widened by a margin: the
// x and y ranges grow by (factor - 1) times their width, half on each side.
// Node (i, j) lies at i / rows of the expanded width from the expanded x
// minimum and j / columns of the expanded height from the expanded y minimum,
// so the last node of a row lies one step short of the expanded maximum.
template <typename T>
class LocatedGrid : public Grid<T> {
public:
    using Extent = ornShared::Range<double>;

    LocatedGrid(int n, const Extent& xRange, const Extent& yRange, double factor) : Grid<T>(n) {
        setExtent(xRange, yRange, factor);
    }
    LocatedGrid(const LocatedGrid&) = default;
    LocatedGrid& operator=(const LocatedGrid&) = default;
    ~LocatedGrid() override = default;

    // Ranges may be given in either order; each is stored ascending.
    void setExtent(const Extent& xRange, const Extent& yRange, double factor) {
        m_xRange = ascending(xRange);
        m_yRange = ascending(yRange);
        m_factor = factor;
        m_width = std::fabs(m_xRange.max() - m_xRange.min());
        m_height = std::fabs(m_yRange.max() - m_yRange.min());
        m_expandedXRange = expand(m_xRange, m_width, factor);
        m_expandedYRange = expand(m_yRange, m_height, factor);
        m_expandedWidth = std::fabs(m_expandedXRange.max() - m_expandedXRange.min());
        m_expandedHeight = std::fabs(m_expandedYRange.max() - m_expandedYRange.min());
    }

    // The location of node (i, j) in the expanded ranges; the expanded minimum
    // for a grid without rows or columns.
    TwoDPoint<double> nodeLocation(int i, int j) const {
        const double x = this->rows() > 0 ? static_cast<double>(i) / this->rows() : 0.0;
        const double y = this->cols() > 0 ? static_cast<double>(j) / this->cols() : 0.0;
        return TwoDPoint<double>(x * m_expandedWidth + m_expandedXRange.min(),
                                 y * m_expandedHeight + m_expandedYRange.min());
    }

    const Extent& xRange() const { return m_xRange; }
    const Extent& yRange() const { return m_yRange; }
    const Extent& expandedXRange() const { return m_expandedXRange; }
    const Extent& expandedYRange() const { return m_expandedYRange; }
    double factor() const { return m_factor; }
    double width() const { return m_width; }
    double height() const { return m_height; }
    double expandedWidth() const { return m_expandedWidth; }
    double expandedHeight() const { return m_expandedHeight; }

private:
    static Extent ascending(const Extent& range) {
        return range.max() < range.min() ? Extent(range.max(), range.min()) : range;
    }
    static Extent expand(const Extent& range, double size, double factor) {
        const double margin = (size * factor - size) / 2.0;
        return ascending(Extent(range.min() - margin, range.max() + margin));
    }

    Extent m_xRange;
    Extent m_yRange;
    Extent m_expandedXRange;
    Extent m_expandedYRange;
    double m_factor = 1.0;
    double m_width = 0.0;
    double m_height = 0.0;
    double m_expandedWidth = 0.0;
    double m_expandedHeight = 0.0;
};

}  // namespace ornGraphics
