#include "tlCore/plots/ContourSphereIndex.h"

#include <algorithm>

namespace kxCore {

namespace {

// About one cell per stored vector: finer cells no longer save work, and the
// cell table stays small beside the data.
constexpr double Cells_Per_Vector = 1.0;
constexpr double Smallest_Cell = 1e-4;
constexpr double Largest_Cell = 0.4;

}  // namespace

ContourSphereIndex::ContourSphereIndex(const OrientedCountedDataList& data, double cellAngle) {
    const std::size_t count = data.size();
    // The hemisphere holds about 2 pi / h^2 cells of height h.
    const double coarsest = std::sqrt(
        Two_Pi / (Cells_Per_Vector * static_cast<double>(std::max<std::size_t>(count, 1))));
    double height = std::max({cellAngle, coarsest, Smallest_Cell});
    if (!(height <= Largest_Cell)) height = Largest_Cell;
    m_bands = std::max(1, static_cast<int>(std::ceil(Half_Pi / height)));
    m_bandHeight = Half_Pi / m_bands;

    m_sectors.resize(m_bands);
    m_firstCell.resize(m_bands + 1);
    std::uint32_t cells = 0;
    for (int band = 0; band < m_bands; ++band) {
        // The band's widest circle is its upper edge, nearest the horizontal.
        const double widest = std::sin(Half_Pi + band * m_bandHeight);
        m_sectors[band] =
            static_cast<std::uint32_t>(std::max(1.0, std::ceil(Two_Pi * widest / m_bandHeight)));
        m_firstCell[band] = cells;
        cells += m_sectors[band];
    }
    m_firstCell[m_bands] = cells;

    // Counting sort into the cells, each datum by its lower end.
    std::vector<std::uint32_t> cellOf(count);
    m_cellStart.assign(static_cast<std::size_t>(cells) + 1, 0);
    for (std::size_t i = 0; i < count; ++i) {
        const ornShared::Matrix_1& d = data[i]->direction();
        const double sign = d[2] > 0.0 ? -1.0 : 1.0;
        const double x = sign * d[0];
        const double y = sign * d[1];
        const int band = bandOf(polarAngle(x, y, sign * d[2]));
        cellOf[i] = m_firstCell[band] + static_cast<std::uint32_t>(sectorOf(band, azimuth(x, y)));
        ++m_cellStart[cellOf[i] + 1];
    }
    for (std::uint32_t c = 0; c < cells; ++c) m_cellStart[c + 1] += m_cellStart[c];

    // Each cell's start serves as its cursor, then moves one cell up.
    m_entries.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const OrientedCountedData& datum = *data[i];
        const ornShared::Matrix_1& d = datum.direction();
        // Negation is exact: v . -d is exactly -(v . d).
        const double sign = d[2] > 0.0 ? -1.0 : 1.0;
        m_entries[m_cellStart[cellOf[i]]++] = {sign * d[0], sign * d[1], sign * d[2],
                                               datum.weight()};
    }
    for (std::uint32_t c = cells; c > 0; --c) m_cellStart[c] = m_cellStart[c - 1];
    m_cellStart[0] = 0;
}

int ContourSphereIndex::bandOf(double polar) const {
    const int band = static_cast<int>((polar - Half_Pi) / m_bandHeight);
    return std::clamp(band, 0, m_bands - 1);
}

int ContourSphereIndex::sectorOf(int band, double azimuth) const {
    const int sectors = static_cast<int>(m_sectors[band]);
    const int sector = static_cast<int>(azimuth / (Two_Pi / sectors));
    return std::clamp(sector, 0, sectors - 1);
}

}  // namespace kxCore
