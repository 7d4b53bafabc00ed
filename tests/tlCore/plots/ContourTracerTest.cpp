#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include "ornGraphics/ColorHelper.h"
#include "tests/support/graphics/RecordingPort.h"
#include "tlCore/plots/ContourCounter.h"
#include "tlCore/plots/ContourTracer.h"

using kxCore::ContourInfo;
using kxCore::ContourParams;
using kxCore::ContourTracer;
using ornGraphics::RGBColor;
using ornGraphics::TwoDPoint;
using P = TwoDPoint<double>;
using Grid = ornGraphics::LocatedGrid<double>;

namespace {

// A grid over the unit circle filled from a function of the node's location,
// its outer rows and columns at -1 as the counter leaves them.
Grid gridOf(int n, const std::function<double(double, double)>& value) {
    Grid grid(n, {-1.0, 1.0}, {-1.0, 1.0}, 1.1);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            const auto p = grid.nodeLocation(i, j);
            const bool border = i == 0 || j == 0 || i == n - 1 || j == n - 1;
            grid(i, j) = border ? -1.0 : value(p.x(), p.y());
        }
    }
    return grid;
}

struct Traced {
    bool traced = false;
    testSupport::RecordingPort port;
    std::vector<ContourInfo> levels{ContourInfo(7, RGBColor(1, 2, 3))};
};

void trace(Grid& grid, ContourParams& settings, Traced& out) {
    ContourTracer tracer(&out.port, &grid, &settings, nullptr, &out.levels);
    out.traced = tracer.trace();
}

double largestRadius(const testSupport::RecordingPort& port, const std::string& call) {
    double largest = 0.0;
    for (const auto& c : port.callsNamed(call))
        for (const auto& path : c.paths)
            for (const auto& p : path)
                largest = std::max(largest, static_cast<double>(std::hypot(p.x(), p.y())));
    return largest;
}

// Every vertex of the paths drawn by the calls of that name.
std::vector<TwoDPoint<float>> verticesOf(const testSupport::RecordingPort& port,
                                         const std::string& call) {
    std::vector<TwoDPoint<float>> out;
    for (const auto& c : port.callsNamed(call))
        for (const auto& path : c.paths) out.insert(out.end(), path.begin(), path.end());
    return out;
}

// The number of drawn paths that run along one of their own stretches again,
// either way.
int pathsRunningBack(const testSupport::RecordingPort& port, const std::string& call) {
    int count = 0;
    for (const auto& c : port.callsNamed(call)) {
        for (const auto& path : c.paths) {
            std::set<std::pair<std::pair<float, float>, std::pair<float, float>>> stretches;
            bool again = false;
            for (std::size_t i = 0; i + 1 < path.size(); ++i) {
                auto a = std::make_pair(path[i].x(), path[i].y());
                auto b = std::make_pair(path[i + 1].x(), path[i + 1].y());
                if (b < a) std::swap(a, b);
                if (!stretches.insert({a, b}).second) again = true;
            }
            count += again ? 1 : 0;
        }
    }
    return count;
}

std::set<RGBColor, ornGraphics::RGBColorLess> coloursOf(const testSupport::RecordingPort& port,
                                                        const std::string& call) {
    std::set<RGBColor, ornGraphics::RGBColorLess> out;
    for (const auto& c : port.callsNamed(call)) out.insert(c.styles.front().getColor());
    return out;
}

}  // namespace

TEST(ContourTracer, CrossingOfAnEdge) {
    P at;
    // Strictly between: interpolated.
    ASSERT_TRUE(ContourTracer::crossing(P(0, 0), 1.0, P(2, 0), 3.0, 1.5, at));
    EXPECT_DOUBLE_EQ(at.x(), 0.5);
    EXPECT_DOUBLE_EQ(at.y(), 0.0);
    // Equal to the start: the start itself; equal to the end: no crossing.
    ASSERT_TRUE(ContourTracer::crossing(P(0, 0), 1.5, P(2, 0), 3.0, 1.5, at));
    EXPECT_EQ(at, P(0, 0));
    EXPECT_FALSE(ContourTracer::crossing(P(0, 0), 3.0, P(2, 0), 1.5, 1.5, at));
    // Both ends on one side.
    EXPECT_FALSE(ContourTracer::crossing(P(0, 0), 1.0, P(2, 0), 1.2, 1.5, at));
    EXPECT_FALSE(ContourTracer::crossing(P(0, 0), 2.0, P(2, 0), 3.0, 1.5, at));
}

// Two cells that share an edge must find the same point on it to be joined.
TEST(ContourTracer, CrossingIsTheSameFromEitherEnd) {
    const P a(-0.3300000000000001, 0.7700000000000002);
    const P b(-0.2200000000000001, 0.7700000000000002);
    for (double level : {0.1, 0.3333333333, 0.77, 0.9999}) {
        P forward, backward;
        ASSERT_TRUE(ContourTracer::crossing(a, 0.0123, b, 1.3456, level, forward));
        ASSERT_TRUE(ContourTracer::crossing(b, 1.3456, a, 0.0123, level, backward));
        EXPECT_EQ(forward, backward) << level;
    }
}

// A cell whose corners alternate above and below the level: two segments,
// each cutting off the corner the level lies nearest to.
TEST(ContourTracer, SaddleCellPairsTheCrossingsToTheShorterTotal) {
    const P corners[4] = {P(0, 0), P(1, 0), P(1, 1), P(0, 1)};
    const double values[4] = {1.0, 0.0, 1.0, 0.0};
    P ends[4];
    // Near the low corners (1, 0) and (0, 1).
    const auto expectEnds = [&](const std::vector<P>& expected) {
        for (int e = 0; e < 4; ++e) {
            EXPECT_NEAR(ends[e].x(), expected[e].x(), 1e-15) << e;
            EXPECT_NEAR(ends[e].y(), expected[e].y(), 1e-15) << e;
        }
    };
    ASSERT_EQ(ContourTracer::cellSegments(corners, values, 0.2, ends), 2);
    expectEnds({P(0.8, 0), P(1, 0.2), P(0.2, 1), P(0, 0.8)});
    // Near the high corners (0, 0) and (1, 1).
    ASSERT_EQ(ContourTracer::cellSegments(corners, values, 0.8, ends), 2);
    expectEnds({P(1, 0.8), P(0.8, 1), P(0.2, 0), P(0, 0.2)});
}

// A level equal to a corner value crosses once, at that corner, on the edge
// that starts there.
TEST(ContourTracer, LevelEqualToACornerValue) {
    const P corners[4] = {P(0, 0), P(1, 0), P(1, 1), P(0, 1)};
    P ends[4];
    const double through[4] = {2.0, 3.0, 1.0, 1.0};
    ASSERT_EQ(ContourTracer::cellSegments(corners, through, 2.0, ends), 1);
    EXPECT_EQ(ends[0], P(0, 0));
    EXPECT_EQ(ends[1], P(1, 0.5));
    // Touching at the corner alone: one crossing, no segment.
    const double touching[4] = {2.0, 3.0, 3.0, 3.0};
    EXPECT_EQ(ContourTracer::cellSegments(corners, touching, 2.0, ends), 0);
}

// A peak beside the rim: its contours are cut at the circle.
TEST(ContourTracer, LinesAreClippedAtTheCircle) {
    Grid grid = gridOf(40, [](double x, double y) { return 5.0 - 8.0 * std::hypot(x - 0.9, y); });
    ContourParams settings;
    Traced out;
    trace(grid, settings, out);
    ASSERT_TRUE(out.traced);
    EXPECT_GT(out.port.count("path"), 0u);
    EXPECT_LE(largestRadius(out.port, "path"), 1.0 + 1e-4);
    EXPECT_GT(largestRadius(out.port, "path"), 0.99);
    EXPECT_EQ(out.port.count("filledPath"), 0u);
}

TEST(ContourTracer, FilledAreasAreIntersectedWithTheCircle) {
    Grid grid = gridOf(40, [](double x, double y) { return 5.0 - 8.0 * std::hypot(x - 0.9, y); });
    ContourParams settings;
    settings.fillContourPaths(true);
    Traced out;
    trace(grid, settings, out);
    ASSERT_TRUE(out.traced);
    EXPECT_GT(out.port.count("filledPath"), 0u);
    EXPECT_EQ(out.port.count("path"), 0u);
    EXPECT_LE(largestRadius(out.port, "filledPath"), 1.0 + 1e-4);
    for (const auto& call : out.port.callsNamed("filledPath")) {
        EXPECT_EQ(call.styles[0].getStyle(), ornGraphics::Style_Fill_Only);
        EXPECT_EQ(call.styles[0].getSize(), ornGraphics::Size_0);
    }
}

// Data dense everywhere: the lowest level runs round the circle in the
// margin, wholly outside it (from grid size 50 on), and its fill must still
// cover the circle.
TEST(ContourTracer, LevelBelowEverythingInsideFillsTheWholeCircle) {
    Grid grid = gridOf(50, [](double, double) { return 4.0; });
    ContourParams settings;
    settings.fillContourPaths(true);
    settings.useContourInterval(true);
    settings.startingContour() = 2.0;
    settings.contourInterval() = 5.0;
    Traced out;
    trace(grid, settings, out);
    ASSERT_TRUE(out.traced);
    ASSERT_EQ(out.port.count("filledPath"), 1u);
    const auto call = out.port.callsNamed("filledPath").front();
    double area = 0.0;  // shoelace
    const auto& ring = call.paths.front();
    for (std::size_t i = 0; i + 1 < ring.size(); ++i)
        area += ring[i].x() * ring[i + 1].y() - ring[i + 1].x() * ring[i].y();
    EXPECT_NEAR(std::fabs(area) / 2.0, 3.14159, 0.01);
}

TEST(ContourTracer, AutomaticIntervalWithTheMaximumAtTheStartDrawsOneLevel) {
    Grid grid = gridOf(20, [](double x, double y) { return 2.0 - std::hypot(x, y); });
    ContourParams settings;  // start 2, five contours, automatic interval
    Traced out;
    trace(grid, settings, out);
    ASSERT_TRUE(out.traced);
    const auto colours = coloursOf(out.port, "path");
    // The only level, 2, touches the single node at the top: nothing to draw.
    EXPECT_TRUE(colours.empty());
    // The legend steps by the whole part of the interval, here 0: it lists
    // level 2 once for each of the five colours.
    ASSERT_EQ(out.levels.size(), 5u);
    for (const auto& level : out.levels) EXPECT_EQ(level.contourLevel(), 2);
}

TEST(ContourTracer, SeismicMethodDrawsEveryWholeLevelUpToTheMaximum) {
    Grid grid = gridOf(30, [](double x, double y) { return 3.5 - 3.0 * std::hypot(x, y); });
    ContourParams settings;
    settings.contourMethod() = kxCore::Contour_Seismic;
    settings.startingContour() = 3.0;  // ignored
    settings.contourInterval() = 7.0;  // ignored
    settings.useContourInterval(true);
    Traced out;
    trace(grid, settings, out);
    ASSERT_TRUE(out.traced);
    // Levels 1, 2 and 3: three colours from the start of the ramp.
    std::vector<RGBColor> ramp;
    ornGraphics::ColorHelper::interpolateColors(ramp, settings.startColor(), settings.endColor(),
                                                3);
    const auto colours = coloursOf(out.port, "path");
    EXPECT_EQ(colours, (std::set<RGBColor, ornGraphics::RGBColorLess>(ramp.begin(), ramp.end())));
    ASSERT_EQ(out.levels.size(), 3u);
    EXPECT_EQ(out.levels[2].contourLevel(), 3);
}

// 25 colours: the legend shows every third level, at most ten of them.
TEST(ContourTracer, LegendOfManyLevelsShowsEveryThirdLevel) {
    Grid grid = gridOf(20, [](double x, double y) { return 24.5 - std::hypot(x, y); });
    ContourParams settings;
    settings.useContourInterval(true);
    settings.startingContour() = 0.0;
    settings.contourInterval() = 1.0;
    Traced out;
    trace(grid, settings, out);
    ASSERT_TRUE(out.traced);
    std::vector<RGBColor> ramp;
    ornGraphics::ColorHelper::interpolateColors(ramp, settings.startColor(), settings.endColor(),
                                                25);
    std::vector<ContourInfo> expected;
    for (int level = 0; level <= 24; level += 3) expected.emplace_back(level, ramp[level]);
    EXPECT_EQ(out.levels, expected);
}

// Far more levels than anyone can read: refused before anything is drawn.
TEST(ContourTracer, TooManyLevelsAreRefused) {
    Grid grid = gridOf(20, [](double x, double y) { return 50.0 - std::hypot(x, y); });
    ContourParams settings;
    settings.useContourInterval(true);
    settings.contourInterval() = 0.01;
    Traced out;
    trace(grid, settings, out);
    EXPECT_FALSE(out.traced);
    EXPECT_TRUE(out.port.calls().empty());
    EXPECT_EQ(out.levels, std::vector<ContourInfo>{ContourInfo(7, RGBColor(1, 2, 3))});
}

// A level equal to both nodes of the edges along one row (or column) of the
// grid, 1 on one side and 3 on the other, the line crossing the circle: the
// edges are traced once, so the contour neither runs back over itself nor,
// clipped, leaves the circle.
TEST(ContourTracer, LevelAlongCellEdgesIsTracedOnce) {
    const struct {
        const char* why;
        bool alongRow;
        int line;
        bool fill;
    } rows[] = {{"row 40", true, 40, false},
                {"row 9", true, 9, false},
                {"column 38", false, 38, false},
                {"column 25", false, 25, false},
                {"row 40, filled", true, 40, true}};
    for (const auto& r : rows) {
        constexpr int N = 50;
        Grid grid(N, {-1.0, 1.0}, {-1.0, 1.0}, 1.1);
        for (int i = 0; i < N; ++i) {
            for (int j = 0; j < N; ++j) {
                const int at = r.alongRow ? j : i;
                const bool border = i == 0 || j == 0 || i == N - 1 || j == N - 1;
                grid(i, j) = border ? -1.0 : (at == r.line ? 2.0 : (at > r.line ? 3.0 : 1.0));
            }
        }
        ContourParams settings;  // five levels from 2, the first through the line
        settings.fillContourPaths(r.fill);
        Traced out;
        trace(grid, settings, out);
        ASSERT_TRUE(out.traced) << r.why;
        const std::string call = r.fill ? "filledPath" : "path";
        ASSERT_GT(out.port.count(call), 0u) << r.why;
        for (const auto& p : verticesOf(out.port, call)) {
            EXPECT_LE(std::hypot(p.x(), p.y()), 1.0 + 1e-5)
                << r.why << " (" << p.x() << ", " << p.y() << ")";
        }
        EXPECT_EQ(pathsRunningBack(out.port, call), 0) << r.why;
    }
}

// Kamb counts without smoothing leave plateaus of equal counts, and the top
// of five automatic levels from 2 is the maximum itself: it runs along the
// plateau's edges, near the rim for data near it.
TEST(ContourTracer, KambPlateausNearTheRimStayInsideTheNet) {
    const struct {
        int count, azimuth, plunge;
    } rows[] = {{1, 0, 30}, {3, 333, 0}, {40, 74, 10}, {2, 148, 30}, {2, 185, 3}};
    for (const auto& r : rows) {
        ContourParams settings;
        settings.contourMethod() = kxCore::Contour_Kamb;
        settings.contourSmoothing() = kxCore::Smoothing_None;
        kxCore::OrientedPlotData linear;
        unsigned index = 1;
        for (int i = 0; i < r.count; ++i)
            linear[kxCore::PackedOrientation(r.azimuth, r.plunge)].emplace_back(
                kxCore::GeoDataId(1, index++), 1.0f);
        linear[kxCore::PackedOrientation((r.azimuth + 90) % 360, 40)].emplace_back(
            kxCore::GeoDataId(1, index++), 1.0f);
        const kxCore::OrientedPlotData planar;
        const kxCore::StereoContourGeometry geometry(true, true);
        std::vector<ContourInfo> levels;
        kxCore::ContourCounter counter(&geometry, &settings, &linear, &planar, &levels);
        testSupport::RecordingPort port;
        ASSERT_TRUE(counter.generate(port)) << r.azimuth;
        ASSERT_GT(port.count("path"), 0u) << r.azimuth;
        EXPECT_LE(largestRadius(port, "path"), 1.0 + 1e-5) << r.count << " at " << r.azimuth;
        EXPECT_EQ(pathsRunningBack(port, "path"), 0) << r.count << " at " << r.azimuth;
    }
}

// A negative fixed interval never reaches the maximum: refused in the tracer
// itself, before anything is drawn or the legend changes.
TEST(ContourTracer, NonPositiveIntervalIsRefused) {
    for (double interval : {-4.75, 0.0, -0.0, std::numeric_limits<double>::quiet_NaN()}) {
        Grid grid(2, {-1.0, 1.0}, {-1.0, 1.0}, 1.1);
        grid.fill(-1.0);
        ContourParams settings;
        settings.useContourInterval(true);
        settings.startingContour() = -5.25;
        settings.contourInterval() = interval;
        Traced out;
        trace(grid, settings, out);
        EXPECT_FALSE(out.traced) << interval;
        EXPECT_TRUE(out.port.calls().empty()) << interval;
        EXPECT_EQ(out.levels, std::vector<ContourInfo>{ContourInfo(7, RGBColor(1, 2, 3))});
    }
}

// Cells with a node that is not a number, or infinitely low, are passed
// over; the rest of the level is drawn, with finite vertices only.
TEST(ContourTracer, CellsWithNonFiniteNodesAreSkipped) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double lowest = -std::numeric_limits<double>::infinity();
    for (double bad : {nan, lowest}) {
        for (bool fill : {false, true}) {
            Grid grid = gridOf(20, [](double x, double y) { return 5.0 - 4.0 * std::hypot(x, y); });
            grid(10, 10) = bad;
            grid(5, 10) = bad;
            ContourParams settings;
            settings.fillContourPaths(fill);
            Traced out;
            trace(grid, settings, out);
            ASSERT_TRUE(out.traced) << bad;
            const std::string call = fill ? "filledPath" : "path";
            const auto vertices = verticesOf(out.port, call);
            EXPECT_FALSE(vertices.empty()) << bad;
            for (const auto& p : vertices)
                EXPECT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y())) << bad << " " << fill;
        }
    }
}

// At most Max_Contour_Levels levels a run, by a fixed interval or by the
// number of contours (n contours are n + 1 levels, the start and the
// maximum among them): one more is refused before anything is traced.
TEST(ContourTracer, LevelsPerRunAreCapped) {
    constexpr long Cap = ContourTracer::Max_Contour_Levels;
    EXPECT_EQ(Cap, 200);
    const struct {
        bool fixed;
        long levels;
        bool traced;
    } rows[] = {
        {true, Cap, true}, {true, Cap + 1, false}, {false, Cap, true}, {false, Cap + 1, false}};
    for (const auto& r : rows) {
        // One node above the border: by the fixed interval 1 from 1 the
        // levels run 1, 2, ... up to it.
        const double top = r.fixed ? static_cast<double>(r.levels) : 10.0;
        Grid grid = gridOf(3, [top](double, double) { return top; });
        ContourParams settings;
        settings.useContourInterval(r.fixed);
        settings.startingContour() = 1.0;
        settings.contourInterval() = 1.0;
        settings.numContours() = static_cast<unsigned>(r.levels - 1);
        Traced out;
        trace(grid, settings, out);
        EXPECT_EQ(out.traced, r.traced) << r.fixed << " " << r.levels;
        if (!r.traced) {
            EXPECT_TRUE(out.port.calls().empty());
            EXPECT_EQ(out.levels, std::vector<ContourInfo>{ContourInfo(7, RGBColor(1, 2, 3))});
        }
    }
}
