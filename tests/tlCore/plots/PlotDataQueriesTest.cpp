/*
 * Tests the read-only queries a plot answers about its data: the ids it plots, the datasets in use
 * and the data types it holds. Most tests build a TestPlot through fill(), run one query and
 * compare the result with what the layers hold. The output vectors start with a stale entry, so
 * each test also shows that the query replaces the list rather than appending to it. The overlay
 * that fill() adds shows that overlays never count as data.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/core/TestPlot.h"

using kxCore::DatasetContains;
using kxCore::DatasetId;
using kxCore::GeoDataId;
using kxCore::PackedOrientation;
using ornGraphics::GraphicsStyle;
using ornGraphics::RGBColor;
using testSupport::TestPlot;
using Ids = std::vector<GeoDataId>;

namespace {

// Style for overlay data, since an overlay is inserted with its own style and the data layers are
// not.
const GraphicsStyle red(RGBColor(200, 0, 0), ornGraphics::Style_Solid, ornGraphics::Size_3,
                        ornGraphics::Symbol_Filled_Circle);

// Data of datasets 9, 2 and 5 in the layers, and an overlay (dataset 7 by
// its id, which no query may report).
void fill(TestPlot& plot) {
    plot.insert(PackedOrientation(10, 10), GeoDataId(9, 1), kxCore::Plot_Special, 1.0f);
    plot.insert(PackedOrientation(50, 20), GeoDataId(2, 1), kxCore::Plot_Line, 1.0f);
    plot.insert(PackedOrientation(20, 20), GeoDataId(5, 1), kxCore::Plot_Line, 1.0f);
    plot.insert(PackedOrientation(20, 20), GeoDataId(2, 2), kxCore::Plot_Line, 1.0f);
    // One fault shown both as its plane and as its slip lineation.
    plot.insert(PackedOrientation(100, 60), GeoDataId(5, 3), kxCore::Plot_Fault, 1.0f);
    plot.insert(PackedOrientation(190, 40), GeoDataId(5, 3), kxCore::Plot_Lineation, 1.0f);
    plot.insert(PackedOrientation(70, 30), GeoDataId(2, 4), kxCore::Plot_Plane, 1.0f);
    plot.insert(PackedOrientation(5, 5), GeoDataId(7, 1), red, kxCore::Plot_Overlay, 1.0f);
}

}  // namespace

TEST(PlotDataQueries, PlotDataListsTheItemsByLayerKeyAndListWithDuplicates) {
    TestPlot plot;
    fill(plot);
    // The stale id must be gone afterwards, which shows that plotData replaces the list.
    Ids ids{GeoDataId(1, 1)};

    // GeoDataId(5, 3) sits in both the fault and the lineation layer, so it is listed twice. The
    // list is not deduplicated.
    plot.plotData(ids);

    // Faults, lines (key (20, 20) before (50, 20), newest first), lineations,
    // planes, special.
    EXPECT_EQ(ids, (Ids{GeoDataId(5, 3), GeoDataId(2, 2), GeoDataId(5, 1), GeoDataId(2, 1),
                        GeoDataId(5, 3), GeoDataId(2, 4), GeoDataId(9, 1)}));
}

TEST(PlotDataQueries, DatasetsInUseAreDistinctAscendingAndLeaveTheOverlaysOut) {
    TestPlot plot;
    fill(plot);
    // A stale dataset that none of the data uses, so it must be dropped.
    std::vector<DatasetId> datasets{DatasetId(200)};

    plot.datasetsInUse(datasets);

    // Datasets 2 and 5 each have several items, yet each appears once and in ascending order,
    // whatever order they were inserted in.
    EXPECT_EQ(datasets, (std::vector<DatasetId>{DatasetId(2), DatasetId(5), DatasetId(9)}));
    EXPECT_TRUE(plot.datasetInUse(DatasetId(9)));
    EXPECT_TRUE(plot.datasetInUse(DatasetId(2)));
    EXPECT_FALSE(plot.datasetInUse(DatasetId(7))) << "only an overlay has it";
    EXPECT_FALSE(plot.datasetInUse(DatasetId(3)));
}

TEST(PlotDataQueries, DataTypesInUseNameTheLayersHoldingData) {
    TestPlot plot;
    fill(plot);
    // The whole mask is compared, so a flag set for the overlay layer would also fail this check.
    EXPECT_EQ(plot.dataTypesInUse().get(), 0x11111u);

    TestPlot lines;
    lines.insert(PackedOrientation(50, 20), GeoDataId(2, 1), kxCore::Plot_Line, 1.0f);
    lines.insert(PackedOrientation(50, 20), GeoDataId(2, 2), kxCore::Plot_Special, 1.0f);
    // Two items at the same orientation but in different layers each add their own flag, and the
    // flags combine by bitwise OR.
    EXPECT_EQ(lines.dataTypesInUse().get(), DatasetContains::Lines | DatasetContains::Special);
}

TEST(PlotDataQueries, APlotOfOverlaysOnlyOrNothingShowsNoData) {
    TestPlot plot;
    // Seeded with a stale entry so the query shows it empties the list even when nothing is in
    // use.
    std::vector<DatasetId> datasets{DatasetId(1)};
    Ids ids{GeoDataId(1, 1)};
    // A plot with nothing in it still clears the list it is given.
    plot.plotData(ids);
    EXPECT_TRUE(ids.empty());

    plot.insert(PackedOrientation(5, 5), GeoDataId(7, 1), red, kxCore::Plot_Overlay, 1.0f);
    plot.datasetsInUse(datasets);
    plot.plotData(ids);
    EXPECT_TRUE(datasets.empty());
    EXPECT_TRUE(ids.empty());
    // The overlay sets no data-type flag, so the plot reports that it has no data at all.
    EXPECT_FALSE(plot.dataTypesInUse().hasData());
}

TEST(PlotDataQueries, TheBadDatasetIsNeverInUse) {
    TestPlot plot;
    // Data stored under the bad id still leaves the bad dataset not in use.
    plot.insert(PackedOrientation(10, 10), GeoDataId::badId(), kxCore::Plot_Special, 1.0f);
    EXPECT_FALSE(plot.datasetInUse(DatasetId::badId()));
}
