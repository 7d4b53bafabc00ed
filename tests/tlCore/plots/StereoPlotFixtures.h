#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <istream>
#include <memory>
#include <string>

#include "ornGraphics/TwoDPoint.h"
#include "tlCore/data/Data.h"
#include "tlCore/plots/StereoPlot.h"

// What the stereo plot tests share: the projection as a geologist writes it
// down (independent of the plot's code), a small dataset loaded from the
// bytes of a binary data file, and plotting a dataset the way the quick-plot
// command does.
namespace stereoFixtures {

using P = ornGraphics::TwoDPoint<float>;

constexpr double Pi = 3.14159265358979323846;
constexpr double Degree = Pi / 180.0;

// Distance from the centre of a line of plunge p on a unit net.
inline double equalAreaRadius(double plunge) {
    return std::sqrt(2.0) * std::sin((90.0 - plunge) / 2.0 * Degree);
}
inline double equalAngleRadius(double plunge) {
    return std::tan((90.0 - plunge) / 2.0 * Degree);
}
inline double radius(bool equalArea, double plunge) {
    return equalArea ? equalAreaRadius(plunge) : equalAngleRadius(plunge);
}

// Where a line (trend, plunge) is shown: x east, y north, trend clockwise
// from north; the upper hemisphere shows it turned by 180 degrees.
inline P project(bool equalArea, bool lower, double trend, double plunge) {
    const double shown = lower ? trend : trend + 180.0;
    const double r = radius(equalArea, plunge);
    return P(static_cast<float>(r * std::sin(shown * Degree)),
             static_cast<float>(r * std::cos(shown * Degree)));
}

// A unit-net point back to (trend, plunge) of the lower hemisphere.
inline void unproject(bool equalArea, double x, double y, double& trend, double& plunge) {
    const double r = std::hypot(x, y);
    plunge = equalArea ? 90.0 - 2.0 * std::asin(r / std::sqrt(2.0)) / Degree
                       : 90.0 - 2.0 * std::atan(r) / Degree;
    trend = std::atan2(x, y) / Degree;
    if (trend < 0.0) trend += 360.0;
}

// Angle in degrees between two lines given as (trend, plunge). Lines have
// no sense: a horizontal line trending 95 is the one trending 275.
inline double angleBetween(double t1, double p1, double t2, double p2) {
    const auto v = [](double t, double p, int i) {
        const double c = std::cos(p * Degree);
        return i == 0   ? c * std::sin(t * Degree)
               : i == 1 ? c * std::cos(t * Degree)
                        : -std::sin(p * Degree);
    };
    double dot = 0.0;
    for (int i = 0; i < 3; ++i) dot += v(t1, p1, i) * v(t2, p2, i);
    return std::acos(std::min(1.0, std::fabs(dot))) / Degree;
}

// The dataset of the drawing tests: a plane 30/40, a line 250/35 and a
// normal fault 120/60 whose slip line 210/60 lies down its dip.
struct SmallDataset {
    static constexpr int Plane_Strike = 30, Plane_Dip = 40;
    static constexpr int Line_Trend = 250, Line_Plunge = 35;
    static constexpr int Fault_Strike = 120, Fault_Dip = 60;
    static constexpr int Slip_Trend = 210, Slip_Plunge = 60;
};

// The bytes of a binary data file (newest version) holding the small
// dataset, the fault with the given slip sense (code and label).
std::string smallDatasetFile(int slipCode = 16, const std::string& slipLabel = "Norm");

// A new dataset of the data manager, filled from a binary data file, or
// empty when that fails.
std::shared_ptr<kxCore::Data> loadDataset(std::istream& in);
std::shared_ptr<kxCore::Data> loadDataset(const std::string& bytes);

// Inserts every datum as the quick plot does: planes as (strike, dip), lines
// as (trend, plunge), faults as their slip lineation and then their plane,
// result types as special data; planes and faults as great circles.
void plotDataset(kxCore::Plot& plot, const kxCore::Data& data);

}  // namespace stereoFixtures
