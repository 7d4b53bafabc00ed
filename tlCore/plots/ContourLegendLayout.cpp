#include "tlCore/plots/ContourLegendLayout.h"

#include <algorithm>

#include "ornGraphics/GraphicsPort.h"
#include "tlCore/plots/kxPlotDefaults.h"

namespace kxCore {

namespace {

// The legend's measures in half sizes of the plot, from the net's rim
// outwards and from its top down.
constexpr double Top = 1.0;
constexpr double Box_Gap = 0.04;  // rim to box
constexpr double Swatch_Inset = 0.02;
constexpr double Swatch_Width = 0.20;
constexpr double Label_Gap = 0.02;   // swatch to label
constexpr double Box_Margin = 0.02;  // widest label to box
constexpr double Row_Gap = 0.02;
constexpr double Swatch_Height = 0.08;
constexpr double Label_Raise = 0.01;

// The least gaps, in lines of the labels' text, for when the plot is small
// beside its text: the box also stays clear of the tick mark on the rim.
constexpr double Least_Tick_Clearance = 0.15;
constexpr double Least_Swatch_Inset = 0.2;
constexpr double Least_Label_Gap = 0.25;
constexpr double Least_Row_Gap = 0.15;

// Beyond this many lines of its text to the half size, the legend stops
// growing with the plot.
constexpr double Most_Lines_Per_Half_Size = 15.0;

// The half size, in output units, that the measures above are shares of.
double legendHalfSize(float halfSize, float line) {
    if (line <= 0.0f) return halfSize;
    return std::min(static_cast<double>(halfSize), Most_Lines_Per_Half_Size * line);
}

// Output units as a share of a half size; nothing on a port without extent.
double share(double length, float halfSize) {
    return halfSize > 0.0f ? length / halfSize : 0.0;
}

}  // namespace

ContourLegendLayout::ContourLegendLayout(const ornGraphics::GraphicsPort& port,
                                         const std::vector<std::string>& labels, int textSize) {
    float widest = 0.0f;
    float line = 0.0f;
    for (const std::string& label : labels) {
        const ornGraphics::TextExtent extent = port.textExtent(label, textSize);
        widest = std::max(widest, extent.width);
        line = std::max(line, extent.height);
    }

    // Across, in output units from the rim.
    const double across = legendHalfSize(port.halfWidth(), line);
    const double boxLeft = std::max(
        Box_Gap * across, kxPlotDefaults::Default_Plot_Tick_Size + Least_Tick_Clearance * line);
    const double swatchLeft = boxLeft + std::max(Swatch_Inset * across, Least_Swatch_Inset * line);
    const double swatchRight = swatchLeft + Swatch_Width * across;
    const double labelLeft = swatchRight + std::max(Label_Gap * across, Least_Label_Gap * line);
    const double boxRight =
        labelLeft + widest + std::max(Box_Margin * across, Least_Label_Gap * line);
    const auto rimOut = [&port](double length) {
        return static_cast<float>(1.0 + share(length, port.halfWidth()));
    };
    m_swatchLeft = rimOut(swatchLeft);
    m_swatchRight = rimOut(swatchRight);
    m_labelLeft = rimOut(labelLeft);

    // Down, rows from the top, each label within its row.
    const double down = legendHalfSize(port.halfHeight(), line);
    const double gap = share(std::max(Row_Gap * down, Least_Row_Gap * line), port.halfHeight());
    const double rowHeight =
        share(std::max(Swatch_Height * down, static_cast<double>(line)), port.halfHeight());
    const double lineHeight = share(line, port.halfHeight());
    m_labelRaise = std::max(
        0.0, std::min(share(Label_Raise * down, port.halfHeight()), rowHeight - lineHeight));
    double y = Top;
    for (std::size_t row = 0; row < labels.size(); ++row) {
        const double top = y - gap;
        y = top - rowHeight;
        m_rowTops.push_back(top);
        m_rowBottoms.push_back(y);
    }
    const auto count = static_cast<double>(labels.size());
    const double bottom = Top - ((count + 1.0) * gap + count * rowHeight);

    m_boxTopLeft = Point(rimOut(boxLeft), static_cast<float>(Top));
    m_boxBottomRight = Point(rimOut(boxRight), static_cast<float>(bottom));
}

ContourLegendLayout::Point ContourLegendLayout::swatchTopLeft(std::size_t row) const {
    return Point(m_swatchLeft, static_cast<float>(m_rowTops.at(row)));
}

ContourLegendLayout::Point ContourLegendLayout::swatchBottomRight(std::size_t row) const {
    return Point(m_swatchRight, static_cast<float>(m_rowBottoms.at(row)));
}

ContourLegendLayout::Point ContourLegendLayout::labelAt(std::size_t row) const {
    return Point(m_labelLeft, static_cast<float>(m_rowBottoms.at(row) + m_labelRaise));
}

}  // namespace kxCore
