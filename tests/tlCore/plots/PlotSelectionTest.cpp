/*
 * Tests selectData on TestPlot, which draws an (azimuth, plunge) at (azimuth / 360, plunge / 90).
 * polygonAround builds a small triangle around that spot. The calls pass the path, the id vector,
 * a replace flag and a flag saying the path is in port coordinates. Going by the tests, the answer
 * is true whenever the vector ends up non-empty. Selected ids come out sorted in ascending order,
 * and the overlay layer is never searched. UpperHemisphereTestPlot turns azimuths as the stereo
 * plot does, so that selection can be checked against where a datum is stored and drawn.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ornGraphics/GraphicsPath.h"
#include "ornShared/MyMath.h"
#include "tests/support/core/TestPlot.h"
#include "tests/support/graphics/RecordingPort.h"

using kxCore::GeoDataId;
using kxCore::PackedOrientation;
using ornGraphics::GraphicsPath;
using ornGraphics::GraphicsStyle;
using ornGraphics::RGBColor;
using testSupport::TestPlot;
using Ids = std::vector<GeoDataId>;

namespace {

// TestPlot draws (azimuth, plunge) at (azimuth / 360, plunge / 90).
GraphicsPath polygonAround(int azimuth, int plunge, float half = 0.01f) {
    // For example, (90, 45) maps to (0.25, 0.5).
    const float x = azimuth / 360.0f;
    const float y = plunge / 90.0f;
    GraphicsPath path;
    // Two lower corners and an apex above the point, each `half` away, so the point lies inside.
    path.push_back({x - half, y - half});
    path.push_back({x + half, y - half});
    path.push_back({x, y + half});
    return path;
}

// Maps a true orientation as the stereo plot does: in the upper hemisphere
// the azimuth is turned before it is drawn.
class UpperHemisphereTestPlot : public TestPlot {
public:
    // Set in the constructor, so every later insert already sees the upper hemisphere.
    UpperHemisphereTestPlot() { plotParams().setIsLowerHem(false); }
    using TestPlot::mapToClient;
    bool mapToClient(const PackedOrientation& orientation, ornGraphics::TwoDPoint<float>& point,
                     bool toPort) const override {
        PackedOrientation turned(orientation);
        // Only the upper hemisphere turns the azimuth. The copy leaves the caller's orientation as
        // it was.
        if (!plotParams().getIsLowerHem())
            turned.az(ornShared::MyMath().computeUpperHem(turned.az()));
        return TestPlot::mapToClient(turned, point, toPort);
    }
};

}  // namespace

TEST(PlotSelection, APolygonAroundAKeyTakesEveryIdUnderItInAscendingOrder) {
    TestPlot plot;
    plot.insert(PackedOrientation(90, 45), GeoDataId(3, 7), kxCore::Plot_Line, 1.0f);
    plot.insert(PackedOrientation(90, 45), GeoDataId(1, 2), kxCore::Plot_Line, 1.0f);
    plot.insert(PackedOrientation(90, 45), GeoDataId(2, 5), kxCore::Plot_Line, 1.0f);
    plot.insert(PackedOrientation(180, 10), GeoDataId(1, 9), kxCore::Plot_Line, 1.0f);
    // With replace set, this stale id is dropped.
    Ids ids{GeoDataId(4, 4)};

    EXPECT_TRUE(plot.selectData(polygonAround(90, 45), ids, true, false));
    // The ids were inserted in the order (3,7), (1,2), (2,5) and come out sorted. (1,9) at (180,
    // 10) lies outside the triangle.
    EXPECT_EQ(ids, (Ids{GeoDataId(1, 2), GeoDataId(2, 5), GeoDataId(3, 7)}));
}

TEST(PlotSelection, EveryDataLayerIsSelectedButOverlaysNever) {
    TestPlot plot;
    const GraphicsStyle red(RGBColor(200, 0, 0), ornGraphics::Style_Solid, ornGraphics::Size_3,
                            ornGraphics::Symbol_Filled_Circle);
    plot.insert(PackedOrientation(120, 30), GeoDataId(1, 1), kxCore::Plot_Fault, 1.0f);
    plot.insert(PackedOrientation(120, 30), GeoDataId(1, 2), kxCore::Plot_Line, 1.0f);
    plot.insert(PackedOrientation(120, 30), GeoDataId(1, 3), kxCore::Plot_Lineation, 1.0f);
    plot.insert(PackedOrientation(120, 30), GeoDataId(1, 4), kxCore::Plot_Plane, 1.0f);
    plot.insert(PackedOrientation(120, 30), GeoDataId(1, 5), kxCore::Plot_Special, 1.0f);
    plot.insert(PackedOrientation(120, 30), GeoDataId(1, 6), red, kxCore::Plot_Overlay, 1.0f);
    Ids ids;

    // All five data layers sit at the same key and all are taken. The overlay id (1,6) is left
    // out.
    EXPECT_TRUE(plot.selectData(polygonAround(120, 30), ids, true, false));
    EXPECT_EQ(ids, (Ids{GeoDataId(1, 1), GeoDataId(1, 2), GeoDataId(1, 3), GeoDataId(1, 4),
                        GeoDataId(1, 5)}));
}

TEST(PlotSelection, WithoutReplaceEarlierIdsStayMergedAndTheAnswerIsTrue) {
    TestPlot plot;
    plot.insert(PackedOrientation(90, 45), GeoDataId(1, 2), kxCore::Plot_Line, 1.0f);
    // The incoming ids are unsorted and already hold (1,2), which the polygon also encloses. The
    // merge sorts them and keeps (1,2) once.
    Ids ids{GeoDataId(5, 1), GeoDataId(1, 2), GeoDataId(0, 3)};

    EXPECT_TRUE(plot.selectData(polygonAround(90, 45), ids, false, false));
    EXPECT_EQ(ids, (Ids{GeoDataId(0, 3), GeoDataId(1, 2), GeoDataId(5, 1)}));

    ids = {GeoDataId(5, 1)};
    EXPECT_TRUE(plot.selectData(polygonAround(10, 10), ids, false, false))
        << "nothing new is enclosed, but the vector is not empty";
    EXPECT_EQ(ids, (Ids{GeoDataId(5, 1)}));

    // With replace set and nothing enclosed, the vector is emptied and the answer is false.
    EXPECT_FALSE(plot.selectData(polygonAround(10, 10), ids, true, false));
    EXPECT_TRUE(ids.empty());
}

TEST(PlotSelection, APathOfFewerThanThreePointsSelectsNothing) {
    TestPlot plot;
    plot.insert(PackedOrientation(90, 45), GeoDataId(1, 2), kxCore::Plot_Line, 1.0f);
    GraphicsPath path;
    // With only two points there is no area, so nothing can be enclosed.
    path.push_back({0.0f, 0.0f});
    path.push_back({1.0f, 1.0f});
    Ids ids;

    EXPECT_FALSE(plot.selectData(path, ids, true, false));
    EXPECT_TRUE(ids.empty());
}

TEST(PlotSelection, ThePolygonIsInPortCoordinatesWhenAsked) {
    TestPlot plot;
    // A port with origin (50, 50) that is 100 by 100.
    plot.port(std::make_shared<testSupport::RecordingPort>(ornGraphics::TwoDPoint<float>(50, 50),
                                                           100.0f, 100.0f));
    plot.insert(PackedOrientation(180, 45), GeoDataId(1, 2), kxCore::Plot_Line, 1.0f);
    // (0.5, 0.5) on the port: 50 + 100 * 0.5.
    GraphicsPath onPort;
    // (180, 45) maps to (0.5, 0.5), and then to (100, 100) on this port. The triangle surrounds
    // that point.
    onPort.push_back({99, 99});
    onPort.push_back({101, 99});
    onPort.push_back({100, 101});
    Ids ids;

    EXPECT_TRUE(plot.selectData(onPort, ids, true, true));
    EXPECT_EQ(ids, Ids{GeoDataId(1, 2)});
    // A triangle around (0.5, 0.5) in plot units no longer matches once the path is read as port
    // coordinates.
    EXPECT_FALSE(plot.selectData(polygonAround(180, 45), ids, true, true));
}

TEST(PlotSelection, OnAStereoPlotOfTheUpperHemisphereAPolygonWhereTheDatumIsDrawnSelectsIt) {
    UpperHemisphereTestPlot plot;
    plot.insert(PackedOrientation(30, 20), GeoDataId(1, 2), kxCore::Plot_Line, 1.0f);
    // Stored, and so drawn, at azimuth 210.
    ASSERT_EQ(plot.lines().begin()->first.orientation(), PackedOrientation(210, 20));
    Ids ids;

    EXPECT_TRUE(plot.selectData(polygonAround(210, 20), ids, true, false));
    EXPECT_EQ(ids, Ids{GeoDataId(1, 2)});
    EXPECT_FALSE(plot.selectData(polygonAround(30, 20), ids, true, false));
}

TEST(PlotSelection, OtherPlotKindsMapTheStoredKeyAsItIs) {
    TestPlot plot;
    // A tangent plot in the upper hemisphere: TestPlot's own mapping turns nothing, yet selection
    // finds the datum at azimuth 210, not at 30.
    plot.type = kxCore::Tangent_Plot;
    plot.plotParams().setIsLowerHem(false);
    plot.insert(PackedOrientation(30, 20), GeoDataId(1, 2), kxCore::Plot_Line, 1.0f);
    Ids ids;

    EXPECT_TRUE(plot.selectData(polygonAround(210, 20), ids, true, false));
    EXPECT_EQ(ids, Ids{GeoDataId(1, 2)});
}
