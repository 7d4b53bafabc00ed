#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "ornGraphics/TwoDPoint.h"

namespace ornGraphics {
class GraphicsPort;
}

namespace kxCore {

// Where the contour legend goes on a port, in unit-circle coordinates: a box
// beside the top right of the net, one row per level with a swatch and the
// level's label. A 400-unit plot with 10-point labels gets swatches 0.2 wide
// and 0.08 high with gaps of 0.02; a row grows to its label's line when that
// is taller, the gaps keep a least share of a line, and the box reaches past
// the widest label as the port measures it. On a larger plot the legend keeps
// the size its text calls for instead of growing with the net, so that it
// stays in the column beside the net.
class ContourLegendLayout {
public:
    using Point = ornGraphics::TwoDPoint<float>;

    ContourLegendLayout(const ornGraphics::GraphicsPort& port,
                        const std::vector<std::string>& labels, int textSize);

    const Point& boxTopLeft() const { return m_boxTopLeft; }
    const Point& boxBottomRight() const { return m_boxBottomRight; }
    std::size_t rows() const { return m_rowBottoms.size(); }
    Point swatchTopLeft(std::size_t row) const;
    Point swatchBottomRight(std::size_t row) const;
    // The label's lower-left corner.
    Point labelAt(std::size_t row) const;

private:
    Point m_boxTopLeft;
    Point m_boxBottomRight;
    float m_swatchLeft = 0.0f;
    float m_swatchRight = 0.0f;
    float m_labelLeft = 0.0f;
    double m_labelRaise = 0.0;
    std::vector<double> m_rowTops;
    std::vector<double> m_rowBottoms;
};

}  // namespace kxCore
