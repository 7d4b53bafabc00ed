/*
 * Checks ContourCounter's density grid against the counting formulas: the parameters f, sigma and
 * k of worked examples, every node against a brute-force count written from the definition,
 * statistical and geometric properties of the grid, and the ways generate fails. The helpers build
 * OrientedPlotData from seeded samples and run a counter in the order collect, computeParameters,
 * count, keeping the results in a CountRun. The generate tests instead read back the calls a
 * RecordingPort saw. Planes enter as collected poles or through collectPlanarLayer. The hemisphere
 * test uses DataManager's singleton so that a bias list can name planes by their ids.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "ornGraphics/PointUtility.h"
#include "ornShared/Matrix_1.h"
#include "tests/support/core/CoreReset.h"
#include "tests/support/graphics/RecordingPort.h"
#include "tests/tlCore/data/DataFixtures.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/plots/ContourCounter.h"
#include "tlCore/plots/ContourDensity.h"

using kxCore::ContourCounter;
using kxCore::ContourParams;
using kxCore::GeoDataId;
using kxCore::OrientedPlotData;
using kxCore::PackedOrientation;
using kxCore::PlotPoint;
using kxCore::StereoContourGeometry;
using ornShared::Matrix_1;
using Grid = ContourCounter::CountingGrid;

namespace {

// One datum: azimuth and plunge in whole degrees, and a magnitude that becomes its weight when the
// settings use magnitudes.
struct Sample {
    int azimuth;
    int plunge;
    float magnitude;
};

// Groups samples by orientation. Each sample gets its own GeoDataId (1, 1), (1, 2) and so on in
// input order, so samples at the same azimuth and plunge become several points under one key
// rather than replacing each other.
OrientedPlotData collectionOf(const std::vector<Sample>& samples) {
    OrientedPlotData out;
    unsigned index = 1;
    for (const Sample& s : samples) {
        out[PackedOrientation(s.azimuth, s.plunge)].emplace_back(GeoDataId(1, index++),
                                                                 s.magnitude);
    }
    return out;
}

// Seeded: a cluster about (120, 40), a second about (300, 5) straddling the
// rim, and a scatter; magnitudes from 0.5 to 3.
std::vector<Sample> mixedSample(unsigned count, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<Sample> out;
    for (unsigned i = 0; i < count; ++i) {
        int azimuth = 0;
        int plunge = 0;
        // i % 3 deals the samples in turn to the three groups, so each holds about a third. The
        // cluster has azimuths 115 to 124 and plunges 35 to 44; the second group has azimuths 295
        // to 304 and plunges 0 to 7, close to the horizontal.
        if (i % 3 == 0) {
            azimuth = 115 + static_cast<int>(unit(random) * 10);
            plunge = 35 + static_cast<int>(unit(random) * 10);
        } else if (i % 3 == 1) {
            azimuth = 295 + static_cast<int>(unit(random) * 10);
            plunge = static_cast<int>(unit(random) * 8);
        } else {
            azimuth = static_cast<int>(unit(random) * 360);
            // The arc sine of a uniform deviate makes the sine of the plunge uniform, which
            // spreads points evenly over the hemisphere's area. The constant converts radians to
            // degrees, and lround gives whole plunges from 0 to 90.
            plunge = static_cast<int>(std::lround(std::asin(unit(random)) * 57.29577951308232));
        }
        out.push_back({azimuth, plunge, static_cast<float>(0.5 + 2.5 * unit(random))});
    }
    return out;
}

// Uniform over the lower hemisphere: plunge from the arc sine of a uniform
// deviate, to whole degrees.
std::vector<Sample> uniformSample(unsigned count, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<Sample> out;
    for (unsigned i = 0; i < count; ++i) {
        // % 360 keeps every azimuth below 360.
        const int azimuth = static_cast<int>(unit(random) * 360) % 360;
        const int plunge =
            static_cast<int>(std::lround(std::asin(unit(random)) * 57.29577951308232));
        out.push_back({azimuth, plunge, 1.0f});
    }
    return out;
}

// Everything one counting run yields: the grid, f, sigma, k, the total weight n, whether count
// succeeded and whether ContourDensity reported using its spatial index. The two-node grid is a
// placeholder that countWith replaces.
struct CountRun {
    Grid grid{2, {-1.0, 1.0}, {-1.0, 1.0}, 1.1};
    double f = 0, sigma = 0, k = 0, n = 0;
    bool counted = false;
    bool indexed = false;
};

CountRun countWith(ContourParams settings, const OrientedPlotData& linear,
                   const OrientedPlotData& planar, const StereoContourGeometry& geometry) {
    CountRun run;
    std::vector<kxCore::ContourInfo> levels;
    // The counter takes pointers to the geometry, settings, data and levels, all of which live
    // until this function returns; the levels are written to a local vector and dropped.
    ContourCounter counter(&geometry, &settings, &linear, &planar, &levels);
    counter.collect();
    run.n = counter.totalWeight();
    // The parameters come after collect because they depend on the collected total weight N, as
    // the total in bruteForceGrid shows.
    counter.computeParameters(run.f, run.sigma, run.k);
    // The grid is rebuilt at the settings' grid size before count fills it.
    run.grid = Grid(static_cast<int>(settings.gridSize()), {-1.0, 1.0}, {-1.0, 1.0}, 1.1);
    run.counted = counter.count(run.grid, run.f, run.sigma, run.k);
    // indexed() reports whether the density used its spatial index for these data and parameters;
    // the grid test requires that some runs take that path.
    run.indexed = kxCore::ContourDensity(counter.countedData(), settings.contourSmoothing(), run.f,
                                         run.k, run.sigma)
                      .indexed();
    return run;
}

// The counting as defined, node by node: every datum against every node,
// written from the definition without the production code.
std::vector<double> bruteForceGrid(const std::vector<Sample>& samples, int n,
                                   kxCore::Contour_Method method,
                                   kxCore::Contour_Smoothing smoothing, double s, bool equalArea) {
    // Weights are merged per orientation exactly as collectionOf groups them: each key's
    // magnitudes are summed into one weight paired with its direction.
    std::vector<std::pair<Matrix_1, double>> data;
    double total = 0.0;
    {
        const OrientedPlotData merged = collectionOf(samples);
        for (const auto& [orientation, points] : merged) {
            double weight = 0.0;
            for (const PlotPoint& p : points) weight += p.magnitude();
            data.emplace_back(Matrix_1(orientation.az(), orientation.pl()), weight);
            total += weight;
        }
    }
    // One-percent and seismic counting use an area A of 0.01 and a sigma of 0.01 N. Kamb picks A =
    // s²/(s² + N), so the expected count N A lies exactly s standard deviations sqrt(N A (1 - A))
    // above zero. For example, s = 3 and N = 91 give A = 0.09 and sigma ≈ 2.73.
    double area = 0.01;
    double sigma = 0.01 * total;
    if (method == kxCore::Contour_Kamb) {
        area = s * s / (s * s + total);
        sigma = std::sqrt(total * area * (1.0 - area));
    }
    // f is the cosine of the counting cone's half-angle: a datum counts at a node when the
    // absolute cosine between them is at least 1 - A.
    const double f = 1.0 - area;
    double k = 1.0;
    // InvArea gives k = 2/A and InvAreaSq gives k = 3/A²; with A = 0.01, k = 30000.
    if (smoothing == kxCore::Smoothing_InvArea) k = 2.0 / area;
    if (smoothing == kxCore::Smoothing_InvAreaSq) k = 3.0 / (area * area);
    // Exponential smoothing overrides both k and sigma: k = N/s² + 1 and sigma = sqrt((k - 1) N /
    // (4 k²)). For N = 90 and s = 3 this gives k = 11 and sigma = sqrt(900/484) ≈ 1.364.
    if (smoothing == kxCore::Smoothing_Exponential) {
        k = total / (s * s) + 1.0;
        sigma = std::sqrt((k - 1.0) * total / (4.0 * k * k));
    }
    std::vector<double> grid(static_cast<std::size_t>(n * n), 0.0);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            double value = 0.0;
            // Node i sits at -1.1 + 2.2 i / n, so with n = 21 the nodes run from -1.1 to about
            // 0.995 in steps of about 0.105, and node n - i mirrors node i. Nodes off the net fail
            // the conversion and keep a value of 0.
            ornGraphics::TwoDPoint<double> p(-1.1 + 2.2 * i / n, -1.1 + 2.2 * j / n);
            if (ornGraphics::PointUtility::convertNormalizedPointToTP(p, true, equalArea, true)) {
                const Matrix_1 v(p.x(), p.y());
                for (const auto& [d, weight] : data) {
                    // The absolute value makes a datum and its antipode count alike.
                    const double c = std::fabs(v.dotProduct(d));
                    double w = 0.0;
                    switch (smoothing) {
                        case kxCore::Smoothing_None:
                            w = c >= f ? 1.0 : 0.0;
                            break;
                        case kxCore::Smoothing_InvArea:
                            w = c >= f ? k * (c - f) : 0.0;
                            break;
                        case kxCore::Smoothing_InvAreaSq:
                            w = c >= f ? k * std::pow(c - f, 2) : 0.0;
                            break;
                        case kxCore::Smoothing_Exponential:
                            // The exponential weight is 1 where the node meets the datum and falls
                            // off with angle, with no cut-off at f.
                            w = std::exp(k * (c - 1.0));
                            break;
                    }
                    value += weight * w;
                }
            }
            const bool border = i == 0 || j == 0 || i == n - 1 || j == n - 1;
            // Border nodes are fixed at -1. The others are standardised as (count - 0.5) / sigma,
            // so an empty node gives -0.5 / sigma.
            grid[static_cast<std::size_t>(i * n + j)] = border ? -1.0 : (value - 0.5) / sigma;
        }
    }
    return grid;
}

// Magnitudes are switched on so that the counter weighs data the way bruteForceGrid does, by
// summing magnitudes.
ContourParams settingsFor(kxCore::Contour_Method method, kxCore::Contour_Smoothing smoothing,
                          double s, unsigned gridSize) {
    ContourParams settings;
    settings.contourMethod() = method;
    settings.contourSmoothing() = smoothing;
    settings.signifSigma() = s;
    settings.gridSize() = gridSize;
    settings.useMagnitude(true);
    return settings;
}

// Averages the node values strictly within the given radius of the centre, which leaves out the
// border nodes at -1 and the rim. Returns 0 if no node lies inside.
double insideMean(const Grid& grid, double radius) {
    double sum = 0.0;
    int count = 0;
    for (int i = 0; i < grid.rows(); ++i) {
        for (int j = 0; j < grid.cols(); ++j) {
            const auto p = grid.nodeLocation(i, j);
            if (std::hypot(p.x(), p.y()) < radius) {
                sum += grid(i, j);
                ++count;
            }
        }
    }
    return count ? sum / count : 0.0;
}

}  // namespace

// The worked values: default settings with N = 100, Kamb with s = 3 and N = 91,
// exponential smoothing with s = 3 and N = 90.
TEST(ContourCounter, CountingParametersOfTheWorkedExamples) {
    // For the default one-percent count with InvAreaSq and N = 100: f = 0.99, sigma = 0.01 × 100 =
    // 1 and k = 3/0.01² = 30000. For Kamb without smoothing, N = 91: A = 9/100, so f = 0.91 and k
    // = 1. For the exponential row, f is again 1 - 0.01.
    const struct {
        kxCore::Contour_Method method;
        kxCore::Contour_Smoothing smoothing;
        int n;
        double f, sigma, k;
    } rows[] = {
        {kxCore::Contour_One_Percent, kxCore::Smoothing_InvAreaSq, 100, 0.99, 1.0, 30000.0},
        {kxCore::Contour_Kamb, kxCore::Smoothing_None, 91, 0.91, std::sqrt(91 * 0.09 * 0.91), 1.0},
        {kxCore::Contour_One_Percent, kxCore::Smoothing_Exponential, 90, 0.99,
         std::sqrt(900.0 / 484.0), 11.0},
    };
    const StereoContourGeometry geometry(true, true);
    for (const auto& r : rows) {
        ContourParams settings;
        settings.contourMethod() = r.method;
        settings.contourSmoothing() = r.smoothing;
        OrientedPlotData linear;
        // r.n identical points share one orientation. Without magnitudes each point counts 1, so
        // the total weight is exactly r.n.
        linear[PackedOrientation(10, 20)].assign(static_cast<std::size_t>(r.n),
                                                 PlotPoint(GeoDataId(1, 1), 1.0f));
        const OrientedPlotData planar;
        std::vector<kxCore::ContourInfo> levels;
        ContourCounter counter(&geometry, &settings, &linear, &planar, &levels);
        ASSERT_TRUE(counter.collect());
        EXPECT_EQ(counter.totalWeight(), r.n);
        double f = 0, sigma = 0, k = 0;
        EXPECT_TRUE(counter.computeParameters(f, sigma, k));
        EXPECT_NEAR(f, r.f, 1e-12);
        EXPECT_NEAR(sigma, r.sigma, 1e-12);
        EXPECT_NEAR(k, r.k, 1e-6);
    }
    // Pins the rounded figures 2.73 and 1.364 for these examples.
    EXPECT_NEAR(std::sqrt(91 * 0.09 * 0.91), 2.73, 0.005);
    EXPECT_NEAR(std::sqrt(900.0 / 484.0), 1.364, 0.0005);
}

// Every method and smoothing, both projections, against the definition
// computed node by node; the larger sets go through the spatial index.
TEST(ContourCounter, GridEqualsTheBruteForceDefinition) {
    // 400 mixed samples are enough for some runs to take the spatial index path, which the two
    // flags at the end require.
    const std::vector<Sample> samples = mixedSample(400, 2024);
    const OrientedPlotData linear = collectionOf(samples);
    const OrientedPlotData planar;
    bool indexedKamb = false;
    bool indexedExponential = false;
    for (auto method :
         {kxCore::Contour_Kamb, kxCore::Contour_One_Percent, kxCore::Contour_Seismic}) {
        for (auto smoothing : {kxCore::Smoothing_None, kxCore::Smoothing_InvArea,
                               kxCore::Smoothing_InvAreaSq, kxCore::Smoothing_Exponential}) {
            for (double s : {1.0, 3.0}) {
                // Tying the projection to s covers both projections within the 3 × 4 × 2 = 24 runs
                // instead of doubling them.
                const bool equalArea = s == 3.0;
                const int n = 21;
                const std::string label = "method " + std::to_string(method) + " smoothing " +
                                          std::to_string(smoothing) + " s " + std::to_string(s);
                const CountRun run = countWith(settingsFor(method, smoothing, s, n), linear, planar,
                                               StereoContourGeometry(equalArea, true));
                ASSERT_TRUE(run.counted) << label;
                indexedKamb |= run.indexed && method == kxCore::Contour_Kamb;
                indexedExponential |= run.indexed && smoothing == kxCore::Smoothing_Exponential;
                const auto expected = bruteForceGrid(samples, n, method, smoothing, s, equalArea);
                for (int i = 0; i < n; ++i) {
                    for (int j = 0; j < n; ++j) {
                        // A tolerance of 1e-9 leaves room only for rounding differences between
                        // the counter's sum and the direct sum.
                        ASSERT_NEAR(run.grid(i, j), expected[static_cast<std::size_t>(i * n + j)],
                                    1e-9)
                            << label << " node " << i << "," << j;
                    }
                }
            }
        }
    }
    // Without these checks the index path could go untested if every run counted directly.
    EXPECT_TRUE(indexedKamb);
    EXPECT_TRUE(indexedExponential);
}

// Uniform data give every node about the expected count N A, that is
// (N A - 0.5) / sigma standard deviations.
TEST(ContourCounter, UniformSampleGivesTheExpectedCountOnAverage) {
    const OrientedPlotData linear = collectionOf(uniformSample(3000, 7));
    const CountRun run =
        countWith(settingsFor(kxCore::Contour_Kamb, kxCore::Smoothing_None, 3.0, 30), linear, {},
                  StereoContourGeometry(true, true));
    ASSERT_TRUE(run.counted);
    // A = 9/3009 ≈ 0.00299, so N A ≈ 8.97 and sigma ≈ 2.99; the expected value is (8.97 -
    // 0.5)/2.99 ≈ 2.83.
    const double area = 9.0 / (9.0 + 3000.0);
    const double expected = (3000.0 * area - 0.5) / std::sqrt(3000.0 * area * (1.0 - area));
    // Radius 0.95 keeps the border nodes and the rim out of the mean.
    EXPECT_NEAR(insideMean(run.grid, 0.95), expected, 0.2);
}

TEST(ContourCounter, TightClusterPeaksAtItsNode) {
    std::vector<Sample> samples = uniformSample(60, 11);
    // Forty points within one degree of (120, 40), added to 60 uniform ones.
    for (int i = 0; i < 40; ++i) samples.push_back({119 + i % 3, 39 + i % 3, 1.0f});
    const int n = 40;
    const CountRun run =
        countWith(settingsFor(kxCore::Contour_One_Percent, kxCore::Smoothing_InvAreaSq, 3.0, n),
                  collectionOf(samples), {}, StereoContourGeometry(true, true));
    ASSERT_TRUE(run.counted);
    int bestI = 0, bestJ = 0;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            if (run.grid(i, j) > run.grid(bestI, bestJ)) {
                bestI = i;
                bestJ = j;
            }
        }
    }
    // (120, 40) on the equal-area net.
    const double r = std::sqrt(2.0) * std::sin(25.0 * 3.14159265358979323846 / 180.0);
    const double x = r * std::sin(120.0 * 3.14159265358979323846 / 180.0);
    const double y = r * std::cos(120.0 * 3.14159265358979323846 / 180.0);
    const auto peak = run.grid.nodeLocation(bestI, bestJ);
    // The peak node must lie within one node spacing, 2.2/n = 0.055.
    EXPECT_LT(std::hypot(peak.x() - x, peak.y() - y), 2.2 / n) << peak.x() << " " << peak.y();
}

// A plane layer stored as planes counts exactly like its poles.
TEST(ContourCounter, PlanesCountByTheirPolesWhateverTheirPlotStyle) {
    kxCore::PlotStorage planes;
    OrientedPlotData poles;
    unsigned index = 1;
    for (const Sample& s : mixedSample(90, 5)) {
        int strike = (s.azimuth + 90) % 360;  // the plane of pole (azimuth, plunge)
        const GeoDataId id(1, index++);
        // For example, pole (120, 40) is stored as the plane with strike 210 and dip 50, which
        // collectPlanarLayer with Plot_As_Plane turns back into the pole.
        planes[kxCore::PlotStorageKey(PackedOrientation(strike, 90 - s.plunge),
                                      kxCore::PlotStyleKey(2))]
            .emplace_back(id, 1.0f);
        poles[PackedOrientation(s.azimuth, s.plunge)].emplace_back(id, 1.0f);
    }
    OrientedPlotData planar;
    kxCore::collectPlanarLayer(planes, kxCore::Plot_As_Plane, planar);
    const auto settings = settingsFor(kxCore::Contour_Kamb, kxCore::Smoothing_InvAreaSq, 3.0, 15);
    const StereoContourGeometry geometry(true, true);
    const CountRun fromPlanes = countWith(settings, {}, planar, geometry);
    const CountRun fromPoles = countWith(settings, poles, {}, geometry);
    ASSERT_TRUE(fromPlanes.counted);
    // Equality is exact: the same poles and weights must give the same sums.
    for (int i = 0; i < 15; ++i)
        for (int j = 0; j < 15; ++j) ASSERT_DOUBLE_EQ(fromPlanes.grid(i, j), fromPoles.grid(i, j));
}

namespace {

class ContourHemisphereTest : public testSupport::CleanCoreTest {};

// The plot's layers of the upper hemisphere: every azimuth turned by 180.
OrientedPlotData turned(const OrientedPlotData& data) {
    OrientedPlotData out;
    for (const auto& [o, points] : data) {
        auto& list = out[PackedOrientation((o.az() + 180) % 360, o.pl())];
        list.insert(list.end(), points.begin(), points.end());
    }
    return out;
}

}  // namespace

// The same data on the upper hemisphere give the lower grid turned half
// round, bias compensation included: node (i, j) there is node (n - i, n - j)
// here (row 1 has no counted partner: row n - 1 is the border).
TEST_F(ContourHemisphereTest, UpperHemisphereGridMirrorsTheLower) {
    // A real dataset is created so that the bias list can refer to planes by their ids.
    auto& manager = kxCore::DataManager::instance();
    kxCore::DatasetId id;
    ASSERT_EQ(manager.createDataset(id, "", false, kxCore::DatasetId()), 1);
    OrientedPlotData planar;
    kxCore::OrientationBiasList list;
    std::vector<GeoDataId> covered;
    for (const Sample& s : mixedSample(120, 3)) {
        const auto plane = manager.getDatasetFromId(id)->addData(
            dataFixtures::plane((s.azimuth + 90) % 360, 90 - s.plunge));
        planar[PackedOrientation(s.azimuth, s.plunge)].emplace_back(plane->id(), 1.0f);
        // Only the first 60 plane ids go into the bias list.
        if (covered.size() < 60) covered.push_back(plane->id());
    }
    list.append(kxCore::UniformOrientationBiasParams(200, 30, 80), covered);

    // Each bias type runs with the same parameters and list.
    for (auto bias : {kxCore::Orientation_Bias_Uniform, kxCore::Orientation_Bias_Complex}) {
        ContourParams settings =
            settingsFor(kxCore::Contour_Kamb, kxCore::Smoothing_InvAreaSq, 2.0, 24);
        settings.orientationBiasType(bias);
        settings.uniformOrientationBiasParams() = kxCore::UniformOrientationBiasParams(30, 20, 80);
        settings.orientationBiasList(list);
        const CountRun lower = countWith(settings, {}, planar, StereoContourGeometry(true, true));
        // The upper run gets every azimuth turned by 180, as a plot of the upper hemisphere stores
        // it.
        const CountRun upper =
            countWith(settings, {}, turned(planar), StereoContourGeometry(true, false));
        ASSERT_TRUE(lower.counted && upper.counted);
        const int n = 24;
        // Node i sits at -1.1 + 2.2 i / n, so node n - i is its mirror. With n = 24, i runs from 2
        // to 22, and its partner runs from 22 to 2, so neither is border row 0 or 23.
        for (int i = 2; i < n - 1; ++i) {
            for (int j = 2; j < n - 1; ++j) {
                ASSERT_NEAR(upper.grid(i, j), lower.grid(n - i, n - j), 1e-9)
                    << "bias " << bias << " node " << i << "," << j;
            }
        }
    }
}

namespace {

struct Outcome {
    bool generated;
    std::size_t portCalls;
    std::vector<kxCore::ContourInfo> levels;
};

Outcome generateWith(ContourParams settings, const OrientedPlotData& linear) {
    const StereoContourGeometry geometry(true, true);
    const OrientedPlotData planar;
    // The levels start as a single sentinel entry, so the caller can see whether generate replaced
    // them. The port records every drawing call.
    std::vector<kxCore::ContourInfo> levels = {kxCore::ContourInfo(7, {1, 2, 3})};
    ContourCounter counter(&geometry, &settings, &linear, &planar, &levels);
    testSupport::RecordingPort port;
    const bool generated = counter.generate(port);
    return {generated, port.calls().size(), levels};
}

}  // namespace

// Settings that would divide by zero or never end fail the run before
// anything is drawn, and the legend levels stay as they were.
TEST(ContourCounter, UnusableSettingsFailTheRunCleanly) {
    const OrientedPlotData linear = collectionOf(mixedSample(60, 9));
    const std::vector<kxCore::ContourInfo> untouched = {kxCore::ContourInfo(7, {1, 2, 3})};
    ContourParams good;
    // A grid of 20 with otherwise default settings must draw, which shows that the data themselves
    // are usable.
    good.gridSize() = 20;
    const Outcome drawn = generateWith(good, linear);
    EXPECT_TRUE(drawn.generated);
    EXPECT_GT(drawn.portCalls, 0u);

    // Each row changes one setting on a copy of the good settings.
    const struct {
        const char* why;
        void (*change)(ContourParams&);
    } rows[] = {
        {"interval 0", [](ContourParams& p) { p.contourInterval() = 0.0; }},
        {"negative interval",
         [](ContourParams& p) {
             p.contourInterval() = -2.0;
             p.useContourInterval(true);
         }},
        {"grid of 1", [](ContourParams& p) { p.gridSize() = 1; }},
        {"grid of 0", [](ContourParams& p) { p.gridSize() = 0; }},
        {"sigma 0", [](ContourParams& p) { p.signifSigma() = 0.0; }},
        {"sigma 0, Kamb",
         [](ContourParams& p) {
             p.signifSigma() = 0.0;
             p.contourMethod() = kxCore::Contour_Kamb;
         }},
        {"tiny interval",
         [](ContourParams& p) {
             p.contourInterval() = 1e-9;
             p.useContourInterval(true);
         }},
        {"a million contours", [](ContourParams& p) { p.numContours() = 1000000; }},
        {"start far above the maximum",
         [](ContourParams& p) {
             p.startingContour() = 1e6;
             p.useContourInterval(true);
         }},
    };
    for (const auto& r : rows) {
        ContourParams settings = good;
        r.change(settings);
        const Outcome outcome = generateWith(settings, linear);
        EXPECT_FALSE(outcome.generated) << r.why;
        EXPECT_EQ(outcome.portCalls, 0u) << r.why;
        // The sentinel levels must survive, so a failed run leaves no new levels behind.
        EXPECT_EQ(outcome.levels, untouched) << r.why;
    }
}

TEST(ContourCounter, NothingToCountFailsTheRun) {
    ContourParams settings;
    // Default settings with no data at all.
    EXPECT_FALSE(generateWith(settings, {}).generated);
    // Magnitudes summing to nothing or less leave no density to measure; a
    // Kamb count would take a negative N for a counting area above 1.
    settings.useMagnitude(true);
    settings.contourMethod() = kxCore::Contour_Kamb;
    // A total weight of 0 or -1 with Kamb counting.
    for (float magnitude : {0.0f, -1.0f}) {
        OrientedPlotData data;
        data[PackedOrientation(10, 10)].emplace_back(GeoDataId(1, 1), magnitude);
        const Outcome outcome = generateWith(settings, data);
        EXPECT_FALSE(outcome.generated) << magnitude;
        EXPECT_EQ(outcome.portCalls, 0u) << magnitude;
    }
}
