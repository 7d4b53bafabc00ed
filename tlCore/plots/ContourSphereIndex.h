#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tlCore/plots/OrientedCountedData.h"

namespace kxCore {

// The weighted unit vectors of a contour count sorted into the cells of a
// grid on the lower hemisphere, so that the vectors near a direction are found
// by visiting a few contiguous runs instead of the whole list.
//
// Counting treats directions as axes, so each datum is stored once, by its
// end in the lower hemisphere (z <= 0; the negation is exact). The grid has
// bands of equal polar angle (measured from straight up), each cut into
// sectors of about the band's height, so every cell is roughly square; within
// a band the cells follow each other by azimuth, and a range of sectors is one
// run of the stored vectors.
class ContourSphereIndex {
public:
    struct Entry {
        double x, y, z, w;
    };

    // cellAngle: the band height in radians; kept within sensible bounds for
    // the number of data.
    ContourSphereIndex(const OrientedCountedDataList& data, double cellAngle);

    // Calls visit(first, last) for runs [first, last) of stored vectors that
    // together hold every stored vector within angle (radians) of the unit
    // direction v, and possibly others; none twice.
    template <typename Visit>
    void forEachRun(const double v[3], double angle, Visit&& visit) const;

    std::size_t size() const { return m_entries.size(); }
    const Entry* entries() const { return m_entries.data(); }
    int bands() const { return m_bands; }

private:
    static constexpr double Pi = 3.141592653589793;
    static constexpr double Half_Pi = Pi / 2.0;
    static constexpr double Two_Pi = 2.0 * Pi;
    // Covers the rounding of every angle computed here, with room to spare.
    static constexpr double Margin = 1e-7;

    static double polarAngle(double x, double y, double z) {
        return std::atan2(std::hypot(x, y), z);
    }
    static double azimuth(double x, double y) {
        const double a = std::atan2(x, y);
        return a < 0.0 ? a + Two_Pi : a;
    }
    int bandOf(double polar) const;
    int sectorOf(int band, double azimuth) const;

    int m_bands = 1;
    double m_bandHeight = Half_Pi;
    std::vector<std::uint32_t> m_sectors;    // per band
    std::vector<std::uint32_t> m_firstCell;  // per band, and one past the last
    std::vector<std::uint32_t> m_cellStart;  // per cell, and one past the last
    std::vector<Entry> m_entries;            // the stored vectors, cell by cell
};

template <typename Visit>
void ContourSphereIndex::forEachRun(const double v[3], double angle, Visit&& visit) const {
    const double reach = angle + Margin;
    const double polar = polarAngle(v[0], v[1], v[2]);
    const double low = polar - reach;
    const double high = polar + reach;
    if (high < Half_Pi) return;  // the cone lies above the stored hemisphere
    const int firstBand = low <= Half_Pi ? 0 : bandOf(low);
    const int lastBand = high >= Pi ? m_bands - 1 : bandOf(high);

    // The widest azimuth difference within the cone, unless it holds a pole.
    bool wholeRings = low <= 0.0 || high >= Pi;
    double spread = 0.0;
    if (!wholeRings) {
        const double ratio = std::sin(reach) / std::sin(polar);
        wholeRings = !(ratio < 1.0);
        if (!wholeRings) spread = std::asin(ratio) + Margin;
    }
    const double centre = azimuth(v[0], v[1]);

    for (int band = firstBand; band <= lastBand; ++band) {
        const std::size_t first = m_firstCell[band];
        const long sectors = m_sectors[band];
        const auto whole = [&] { visit(m_cellStart[first], m_cellStart[first + sectors]); };
        if (wholeRings || sectors == 1) {
            whole();
            continue;
        }
        const double width = Two_Pi / static_cast<double>(sectors);
        const long from = static_cast<long>(std::floor((centre - spread) / width));
        const long to = static_cast<long>(std::floor((centre + spread) / width));
        const long count = to - from + 1;
        if (count >= sectors) {
            whole();
            continue;
        }
        const long start = ((from % sectors) + sectors) % sectors;
        if (start + count <= sectors) {
            visit(m_cellStart[first + start], m_cellStart[first + start + count]);
        } else {
            visit(m_cellStart[first + start], m_cellStart[first + sectors]);
            visit(m_cellStart[first], m_cellStart[first + start + count - sectors]);
        }
    }
}

}  // namespace kxCore
