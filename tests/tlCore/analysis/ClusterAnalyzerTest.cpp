/*
 * Checks ClusterAnalyzer::findClusters, which groups directions as axes within an angular limit,
 * and ClusterAnalyzer::analyze, which writes four diagnostics files (hull, graph, filter,
 * connected components) and reports progress. Every test gets its own scratch folder, which must
 * be ready before the test body runs; read and lines load a diagnostics file as a whole or line by
 * line. Random samples are drawn with fisherSample under PinnedRandom and a fixed seed, so each
 * run sees the same points. Groupings are compared up to relabelling by expectGroups, and
 * RecordingProgress records every title, message and progress value it receives.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <boost/filesystem.hpp>
#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ornGui/ModalProgressService.h"
#include "tests/tlCore/analysis/ClusterTestData.h"
#include "tests/tlCore/analysis/ScratchTempPath.h"
#include "tlCore/analysis/ClusterAnalyzer.h"
#include "tlCore/data/ErrorCodes.h"

namespace fs = boost::filesystem;
using namespace clusterTest;
using kxCore::ClusterAnalyzer;
namespace Error_Code = kxCore::Error_Code;

namespace {

// One degree in radians; limits are given to findClusters in radians.
constexpr double Degree = 0.0174532925199433;
// The four files analyze writes into the diagnostics folder, used by the tests that check location
// and replacement.
const char* const File_Names[] = {"clusters.txt", "boost.txt", "filter.txt",
                                  "connectedComponents.txt"};

// Each test gets a private temporary folder of its own for the diagnostics.
class ClusterAnalysis : public ::testing::Test {
protected:
    // The assertion stops the test when the scratch folder can't be prepared, before any file
    // checks run.
    void SetUp() override { ASSERT_TRUE(m_temp.ready()); }

    fs::path diagnostics() const { return m_temp.diagnostics(); }
    std::string read(const char* name) const {
        // Binary mode gives the content byte for byte; a file that can't be opened reads as an
        // empty string.
        std::ifstream in((diagnostics() / name).string(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::vector<std::string> lines(const char* name) const {
        std::istringstream in(read(name));
        std::vector<std::string> result;
        for (std::string line; std::getline(in, line);) result.push_back(line);
        return result;
    }

private:
    analysisTest::ScratchTempPath m_temp;
};

// Same group for the same label, different groups for different labels.
void expectGroups(const std::vector<int>& group, const std::vector<int>& label) {
    ASSERT_EQ(group.size(), label.size());
    for (std::size_t i = 0; i < label.size(); ++i) {
        for (std::size_t j = i + 1; j < label.size(); ++j) {
            EXPECT_EQ(group[i] == group[j], label[i] == label[j]) << i << " " << j;
        }
    }
}

// Records, in call order, every clear, message and title call, plus the progress value at each
// progress report.
class RecordingProgress : public ornGui::ModalProgressService {
public:
    std::vector<std::string> calls;
    std::vector<unsigned> shown;

private:
    void clearImpl() override { calls.push_back("clear"); }
    void messageImpl(const std::string& text) override { calls.push_back("message:" + text); }
    void titleImpl(const std::string& text) override { calls.push_back("title:" + text); }
    unsigned executeImpl() override { return 1; }
    void progressImpl() override { shown.push_back(progress()); }
};

}  // namespace

// Means far apart with kappa 200 and 60 points each: a 15-degree limit must find exactly one
// cluster per mean, with members matching their sample.
TEST_F(ClusterAnalysis, SeparatedFisherClustersAreFoundWithTheirMembers) {
    PinnedRandom pinned;
    const struct Mean {
        int trend, plunge;
    } two[] = {{30, 20}, {200, 60}}, three[] = {{30, 20}, {200, 60}, {300, 5}};
    const struct {
        const char* name;
        std::vector<Mean> means;
        std::int32_t seed;
    } cases[] = {{"two", {std::begin(two), std::end(two)}, -17},
                 {"three", {std::begin(three), std::end(three)}, -4242}};
    for (const auto& c : cases) {
        ornShared::MyMath math;
        math.setSeed(c.seed);
        std::vector<Point> points;
        std::vector<int> label;
        for (std::size_t k = 0; k < c.means.size(); ++k) {
            // The seed differs per case, so each case has its own fixed sample.
            const auto sample = fisherSample(math, c.means[k].trend, c.means[k].plunge, 200.0f, 60);
            points.insert(points.end(), sample.begin(), sample.end());
            label.insert(label.end(), sample.size(), static_cast<int>(k));
        }
        std::vector<int> group;
        EXPECT_EQ(ClusterAnalyzer::findClusters(points, 15 * Degree, group),
                  static_cast<int>(c.means.size()))
            << c.name;
        expectGroups(group, label);
    }
}

// Checks that a sample about a horizontal mean, whose points fall on both ends of the axis, stays
// a single cluster.
TEST_F(ClusterAnalysis, AnAxisAndItsOppositeFallInOneCluster) {
    PinnedRandom pinned;
    ornShared::MyMath math;
    math.setSeed(-99);
    // About a horizontal mean the lines come out on both sides of the net.
    std::vector<Point> points = fisherSample(math, 90, 0, 200.0f, 60);
    int turned = 0;
    for (const Point& p : points) turned += p.x() < 0.0 ? 1 : 0;
    // Requires between 6 and 54 of the 60 points to have negative x, so the sample really spans
    // both ends before clustering is judged.
    ASSERT_GT(turned, 5);
    ASSERT_LT(turned, 55);
    std::vector<int> label(points.size(), 0);
    // A direction given both ways, away from the rest.
    points.push_back({0.6, 0.0, -0.8});
    points.push_back({-0.6, 0.0, 0.8});
    label.insert(label.end(), 2, 1);
    // A third group of 20 near-vertical lines, labelled 2.
    const auto far = fisherSample(math, 0, 80, 200.0f, 20);
    points.insert(points.end(), far.begin(), far.end());
    label.insert(label.end(), far.size(), 2);

    std::vector<int> group;
    EXPECT_EQ(ClusterAnalyzer::findClusters(points, 15 * Degree, group), 3);
    expectGroups(group, label);
}

TEST_F(ClusterAnalysis, SetsWithoutAHullGetADecidedGrouping) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Degenerate sets must still be grouped. For example, in "horizontal, across north", 178 and
    // 180 are axes 2 degrees from 0 and 2, so they join them, while 60 and 62 form a second group.
    const struct {
        const char* name;
        std::vector<Point> points;
        double limit;  // degrees
        int result;
        std::vector<int> group;
    } cases[] = {
        {"none", {}, 5, 0, {}},
        {"one", {direction(10, 20)}, 5, 1, {0}},
        {"two, 3 degrees apart", {direction(0, 30), direction(0, 33)}, 5, 1, {0, 0}},
        {"two, 3 degrees apart, finer", {direction(0, 30), direction(0, 33)}, 2, 2, {0, 1}},
        {"two the same", {direction(40, 50), direction(40, 50)}, 5, 1, {0, 0}},
        {"an axis both ways", {{0.6, 0, -0.8}, {-0.6, 0, 0.8}}, 5, 1, {0, 0}},
        {"ten of one", std::vector<Point>(10, direction(33, 44)), 5, 1, std::vector<int>(10, 0)},
        {"three on a great circle",
         {direction(0, 10), direction(0, 12), direction(180, 30)},
         5,
         2,
         {0, 0, 1}},
        {"horizontal, across north",
         {direction(178, 0), direction(60, 0), direction(0, 0), direction(62, 0), direction(2, 0),
          direction(180, 0)},
         5,
         2,
         {0, 1, 0, 1, 0, 0}},
        {"repeats among others",
         {direction(10, 10), direction(100, 40), direction(10, 10), direction(200, 70),
          direction(300, 5), direction(100, 40), direction(300, 5), direction(120, 5)},
         5,
         5,
         {0, 1, 0, 2, 3, 1, 3, 4}},
        {"a point of no length",
         {direction(10, 10), {0, 0, 0}, direction(10, 11), direction(200, 70), direction(90, 5)},
         5,
         Error_Code::Bad_Input_Value,
         {0, 1, 2, 3, 4}},
        {"not a number",
         {direction(10, 10), {nan, 0, 1}, direction(10, 11), direction(200, 70)},
         5,
         Error_Code::Bad_Input_Value,
         {0, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        // Starts with junk values so each case proves the vector is overwritten, or emptied when
        // there are no points.
        std::vector<int> group{7, 7};
        // No case may print to stderr, including the bad-input ones, which return Bad_Input_Value
        // with one group per point.
        testing::internal::CaptureStderr();
        EXPECT_EQ(ClusterAnalyzer::findClusters(c.points, c.limit * Degree, group), c.result)
            << c.name;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.name;
        EXPECT_EQ(group, c.group) << c.name;
    }
}

// A point stands for its direction whatever its length: huge, tiny or
// uneven lengths group exactly as their unit vectors do, and a point and its
// exact negation are one axis.
TEST_F(ClusterAnalysis, PointsOfAnyLengthAreTheirDirections) {
    // Multiplies each component, so a negative factor also turns the point to its opposite end.
    const auto scaled = [](const Point& p, double factor) {
        return Point(p.x() * factor, p.y() * factor, p.z() * factor);
    };
    const Point a = direction(30, 40);
    const Point b = direction(200, 10);
    const struct {
        const char* name;
        std::vector<Point> points;
        int result;
        std::vector<int> group;
    } cases[] = {
        {"an axis both ways, 1e300", {{1e300, 0, 0}, {-1e300, 0, 0}}, 1, {0, 0}},
        {"an axis both ways, slanted",
         {{1e300, 2e300, -1e300}, {-1e300, -2e300, 1e300}},
         1,
         {0, 0}},
        {"an axis both ways, 1e-300", {{0, 1e-300, 0}, {0, -1e-300, 0}}, 1, {0, 0}},
        {"on a great circle, 1e300",
         {{1e300, 0, 0}, {0, 1e300, 0}, {-1e300, 0, 0}, {0, -1e300, 0}},
         2,
         {0, 1, 0, 1}},
        {"on a great circle, 1e300 and 1",
         {{1e300, 0, 0}, {0, 1, 0}, {-1e300, 0, 0}},
         2,
         {0, 1, 0}},
        {"two axes, huge", {scaled(a, 1e300), scaled(b, -1e300), scaled(a, -1e300)}, 2, {0, 1, 0}},
        {"uneven lengths",
         {scaled(a, 1e300), scaled(b, 1e-300), scaled(a, 3.0), scaled(b, -1e200), direction(0, 90)},
         3,
         {0, 1, 0, 1, 2}},
    };
    for (const auto& c : cases) {
        std::vector<int> group;
        // Every case uses a 5-degree limit, so only the lengths and signs of the points vary.
        EXPECT_EQ(ClusterAnalyzer::findClusters(c.points, 5 * Degree, group), c.result) << c.name;
        EXPECT_EQ(group, c.group) << c.name;
    }
}

TEST_F(ClusterAnalysis, FilesOfThreeDirections) {
    // Two lines 3 degrees apart and a third far from both.
    const std::vector<Point> points{direction(0, 30), direction(0, 33), direction(90, 30)};
    EXPECT_FALSE(ClusterAnalyzer().analyze(points, {}));

    const std::vector<std::string> hull = lines("clusters.txt");
    // One header, six vertices (three points and their antipodes), two more header lines and eight
    // triangles.
    ASSERT_EQ(hull.size(), 1u + 6u + 1u + 1u + 8u);
    EXPECT_EQ(hull[0], "                NO_VERTEX 6");
    EXPECT_EQ(hull[7], "                USE_CONNECTIONS FALSE");
    EXPECT_EQ(hull[8], "                NO_TRIANGLES 8");
    // Vertex 4 is the antipode of (0, 33) scaled by 100: (0, -83.8671, 54.4639).
    double x = 1.0, y = 0.0, z = 0.0;
    char tail[64] = {};
    // Reads the three coordinates of the vertex line and keeps the rest as text, which must be the
    // unit z triple.
    ASSERT_EQ(std::sscanf(hull[5].c_str(), "                     %lf    %lf    %lf%63[^\n]", &x, &y,
                          &z, tail),
              4)
        << hull[5];
    EXPECT_NEAR(x, 0.0, 1e-12);
    EXPECT_NEAR(y, -100.0 * std::cos(33 * Degree), 1e-4);
    EXPECT_NEAR(z, 100.0 * std::sin(33 * Degree), 1e-4);
    EXPECT_EQ(std::string(tail), "      0.000000     0.000000     1.000000");
    // Triangle lines begin with 18 spaces.
    EXPECT_EQ(hull[9].substr(0, 18), std::string(18, ' '));

    const std::vector<std::string> graph = lines("boost.txt");
    ASSERT_GE(graph.size(), 4u);
    EXPECT_EQ(graph.front(), "Building graph ...");
    EXPECT_EQ(graph[1].rfind("Edge <1> :\t<", 0), 0u) << graph[1];
    // The graph has 3 vertices, not 6: a point and its antipode are one vertex.
    EXPECT_EQ(graph[graph.size() - 4], "vertex count <3>");
    EXPECT_EQ(graph[graph.size() - 3], "edge count <24>");  // three per triangle
    // The check line reports 48, twice the 24 edges.
    EXPECT_EQ(graph[graph.size() - 2], "double check edge count <48>");
    EXPECT_EQ(graph.back().rfind("Elapsed time <", 0), 0u);
    // Under each vertex, every line to a neighbour shows the first edge between them,
    // the 3-degree one for the near pair, though parallel edges run round the far side.
    const auto vertex0 = std::find(graph.begin(), graph.end(), " vertex <0> :");
    const auto vertex1 = std::find(graph.begin(), graph.end(), " vertex <1> :");
    ASSERT_LT(vertex0, vertex1);
    // Distinct lines under vertex 0 with blanks removed: one per neighbour, hence 2.
    std::set<std::string> toNeighbours(vertex0 + 1, vertex1);
    toNeighbours.erase("");
    ASSERT_EQ(toNeighbours.size(), 2u);
    // 0.0523599 is 3 degrees in radians, the near pair's separation.
    EXPECT_EQ(*toNeighbours.begin(), "--> <1> : <0.0523599>");
    EXPECT_EQ(std::count(vertex0, vertex1, "--> <1> : <0.0523599>"), 8);
    // 3.08923 is pi - 0.0523599, the same pair joined round the far side, 177 degrees apart.
    EXPECT_NE(read("boost.txt").find("Edge <0,1> weight <3.08923>"), std::string::npos);

    // The two near lines meet in two triangles, and so do their antipodes.
    const std::string filter = read("filter.txt");
    // Counts near-pair edges written in either vertex order; the expected 4 comes from two
    // triangles on the pair and two on their antipodes.
    std::size_t kept = 0;
    for (std::size_t at = filter.find("Edge <0,1> weight <0.05235"); at != std::string::npos;
         at = filter.find("Edge <0,1> weight <0.05235", at + 1))
        ++kept;
    for (std::size_t at = filter.find("Edge <1,0> weight <0.05235"); at != std::string::npos;
         at = filter.find("Edge <1,0> weight <0.05235", at + 1))
        ++kept;
    EXPECT_EQ(kept, 4u);
    EXPECT_NE(filter.find("End cycle edges.\n\nedge count <24>\nvertex count <3>\n"),
              std::string::npos);

    const std::vector<std::string> components = lines("connectedComponents.txt");
    // Three header lines, then a pair of lines for each of 101 filter weights from 0 to 10 in
    // steps of 0.1.
    ASSERT_EQ(components.size(), 3u + 2u * 101u);
    EXPECT_EQ(components[0], "ClusterGraph num components <1>");
    EXPECT_EQ(components[1], "FilteredClusterGraph num components <2>");
    EXPECT_EQ(components[2], "Trying different filters ...");
    EXPECT_EQ(components[3], "computing components with filter weight <0>");
    EXPECT_EQ(components[4], "filter weight <0> num components <3>");
    EXPECT_EQ(components[5], "computing components with filter weight <0.1>");
    // The step is added up, so the last pass runs just below 10 and reads 10.
    EXPECT_EQ(components.back(), "filter weight <10> num components <2>");
    // Weights near 3, the pair's separation in degrees, are skipped because the summed step only
    // lands approximately on 3.
    for (std::size_t k = 4; k < components.size(); k += 2) {
        double weight = 0.0;
        int count = 0;
        ASSERT_EQ(std::sscanf(components[k].c_str(), "filter weight <%lf> num components <%d>",
                              &weight, &count),
                  2)
            << components[k];
        if (weight < 2.95) {
            EXPECT_EQ(count, 3) << components[k];
        } else if (weight > 3.05) {
            EXPECT_EQ(count, 2) << components[k];
        }
    }
}

TEST_F(ClusterAnalysis, FilesGoToThePrivateDiagnosticsFolderAndAreReplaced) {
    ClusterAnalyzer analyzer;
    // With no points, no file may be created at all.
    EXPECT_FALSE(analyzer.analyze({}, {}));  // nothing to analyse: nothing written
    for (const char* name : File_Names) EXPECT_FALSE(fs::exists(diagnostics() / name)) << name;

    PinnedRandom pinned;
    ornShared::MyMath math;
    math.setSeed(-5);
    EXPECT_FALSE(analyzer.analyze(fisherSample(math, 120, 40, 50.0f, 50), {}));
    struct stat info {};
    ASSERT_EQ(::stat(diagnostics().c_str(), &info), 0);
    // Only the owner may read, write or enter the diagnostics folder.
    EXPECT_EQ(info.st_mode & 07777, 0700u);
    for (const char* name : File_Names) {
        EXPECT_FALSE(read(name).empty()) << name;
        // The files must not appear in the working folder, nor under a "c:\"-prefixed name there.
        EXPECT_FALSE(fs::exists(name)) << name;  // never the working folder
        EXPECT_FALSE(fs::exists(std::string("c:\\") + name)) << name;
    }
    EXPECT_NE(read("boost.txt").find("vertex count <50>"), std::string::npos);

    // A smaller run leaves nothing of the larger one behind.
    EXPECT_FALSE(analyzer.analyze({direction(0, 30), direction(0, 33), direction(90, 30)}, {}));
    const std::string graph = read("boost.txt");
    EXPECT_NE(graph.find("vertex count <3>"), std::string::npos);
    EXPECT_EQ(graph.find("vertex <49>"), std::string::npos);
    EXPECT_EQ(read("clusters.txt").rfind("                NO_VERTEX 6\n", 0), 0u);
}

// Sets that yield no hull leave clusters.txt empty but still write all 205 component lines and
// their two counts.
TEST_F(ClusterAnalysis, SetsWithoutAHullStillWriteTheirCounts) {
    const struct {
        const char* name;
        std::vector<Point> points;
        const char* whole;
        const char* filtered;
    } cases[] = {
        {"one", {direction(10, 20)}, "<1>", "<1>"},
        {"flat", {direction(0, 0), direction(3, 0), direction(90, 0)}, "<1>", "<2>"},
        {"no length",
         {direction(0, 0), {0, 0, 0}, direction(3, 0), direction(90, 40)},
         "<4>",
         "<4>"},
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        // Both streams are captured to show that these sets print nothing.
        testing::internal::CaptureStdout();
        EXPECT_FALSE(ClusterAnalyzer().analyze(c.points, {})) << c.name;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << c.name;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.name;
        EXPECT_EQ(read("clusters.txt"), "") << c.name;  // no hull, no hull file content
        const std::vector<std::string> components = lines("connectedComponents.txt");
        ASSERT_EQ(components.size(), 3u + 2u * 101u) << c.name;
        EXPECT_EQ(components[0], std::string("ClusterGraph num components ") + c.whole) << c.name;
        EXPECT_EQ(components[1], std::string("FilteredClusterGraph num components ") + c.filtered)
            << c.name;
    }
}

// Checks the exact sequence of progress calls for a fixed set of directions.
TEST_F(ClusterAnalysis, ReportsProgressInPercent) {
    PinnedRandom pinned;
    ornShared::MyMath math;
    math.setSeed(-8);
    std::vector<Point> points;
    // Forty distinct directions, trends 0 to 351 in steps of 9, each with plunge trend/5.
    for (int trend = 0; trend < 360; trend += 9) points.push_back(direction(trend, trend / 5));
    const auto progress = std::make_shared<RecordingProgress>();
    EXPECT_FALSE(ClusterAnalyzer().analyze(points, progress));

    // The Stage 2 message is expected twice, in this order.
    EXPECT_EQ(progress->calls,
              (std::vector<std::string>{
                  "title:Analyzing Clusters", "message:Initializing Stage 1...",
                  "message:Initializing Stage 2...", "message:Initializing Stage 2..."}));
    // 40 directions: 156 triangles, a report every 5.
    ASSERT_EQ(progress->shown.size(), 1u + 156u / 5u);
    EXPECT_EQ(progress->shown.front(), 0u);
    for (std::size_t k = 1; k < progress->shown.size(); ++k)
        EXPECT_GT(progress->shown[k], progress->shown[k - 1]) << k;
    // The last report is 155 × 100 / 156 = 99 by integer division.
    EXPECT_EQ(progress->shown.back(), 155u * 100u / 156u);
}
