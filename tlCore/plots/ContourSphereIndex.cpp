#include "tlCore/plots/ContourSphereIndex.h"

#include <algorithm>

namespace kxCore {

namespace {

// A cell count of a few per stored vector keeps the cell table small beside
// the data; below that, finer cells no longer save work.
constexpr double Cells_Per_Vector = 4.0;
constexpr double Smallest_Cell = 1e-4;
constexpr double Largest_Cell = 0.4;

}  // namespace

ContourSphereIndex::ContourSphereIndex(const OrientedCountedDataList& data, double cellAngle) {
    const std::size_t stored = 2 * data.size();
    // The sphere holds about 4 pi / h^2 cells of height h.
    const double coarsest = std::sqrt(
        2.0 * Two_Pi / (Cells_Per_Vector * static_cast<double>(std::max<std::size_t>(stored, 1))));
    double height = std::max({cellAngle, coarsest, Smallest_Cell});
    if (!(height <= Largest_Cell)) height = Largest_Cell;
    m_bands = std::max(1, static_cast<int>(std::ceil(Pi / height)));
    m_bandHeight = Pi / m_bands;

    m_sectors.resize(m_bands);
    m_firstCell.resize(m_bands + 1);
    std::size_t cells = 0;
    for (int band = 0; band < m_bands; ++band) {
        const double top = band * m_bandHeight;
        const double bottom = top + m_bandHeight;
        const double widest =
            (top <= Pi / 2 && bottom >= Pi / 2) ? 1.0 : std::max(std::sin(top), std::sin(bottom));
        m_sectors[band] = std::max(1, static_cast<int>(std::ceil(Two_Pi * widest / m_bandHeight)));
        m_firstCell[band] = cells;
        cells += m_sectors[band];
    }
    m_firstCell[m_bands] = cells;

    // Counting sort of d and -d into their cells.
    std::vector<std::size_t> cellOf(stored);
    m_cellStart.assign(cells + 1, 0);
    for (std::size_t i = 0; i < stored; ++i) {
        const ornShared::Matrix_1& d = data[i / 2]->direction();
        const double sign = (i % 2 == 0) ? 1.0 : -1.0;
        const double x = sign * d[0];
        const double y = sign * d[1];
        const double z = sign * d[2];
        const int band = bandOf(polarAngle(x, y, z));
        cellOf[i] = m_firstCell[band] + sectorOf(band, azimuth(x, y));
        ++m_cellStart[cellOf[i] + 1];
    }
    for (std::size_t c = 0; c < cells; ++c) m_cellStart[c + 1] += m_cellStart[c];

    m_x.resize(stored);
    m_y.resize(stored);
    m_z.resize(stored);
    m_w.resize(stored);
    std::vector<std::size_t> next(m_cellStart.begin(), m_cellStart.end() - 1);
    for (std::size_t i = 0; i < stored; ++i) {
        const OrientedCountedData& datum = *data[i / 2];
        const ornShared::Matrix_1& d = datum.direction();
        const std::size_t at = next[cellOf[i]]++;
        // Negation is exact: the dot product with -d is exactly minus that with d.
        if (i % 2 == 0) {
            m_x[at] = d[0];
            m_y[at] = d[1];
            m_z[at] = d[2];
        } else {
            m_x[at] = -d[0];
            m_y[at] = -d[1];
            m_z[at] = -d[2];
        }
        m_w[at] = datum.weight();
    }
}

int ContourSphereIndex::bandOf(double polar) const {
    const int band = static_cast<int>(polar / m_bandHeight);
    return std::clamp(band, 0, m_bands - 1);
}

int ContourSphereIndex::sectorOf(int band, double azimuth) const {
    const int sectors = m_sectors[band];
    const int sector = static_cast<int>(azimuth / (Two_Pi / sectors));
    return std::clamp(sector, 0, sectors - 1);
}

}  // namespace kxCore
