/*
 * Checks three colour holders: kxColorHelper, PlotColors and DataDisplayColors. Each has its own
 * defaults; for example, PlotColors defaults to red text. Calling reset through an
 * ornGraphics::ColorHelper reference must restore the subclass's own fields, so the call has to
 * reach the override. Copying and assignment must carry every colour.
 */
#include <gtest/gtest.h>

#include "ornGraphics/ColorHelper.h"
#include "tlCore/plots/DataDisplayColors.h"
#include "tlCore/plots/PlotColors.h"
#include "tlCore/plots/kxColorHelper.h"

using kxCore::DataDisplayColors;
using kxCore::PlotColors;
using ornGraphics::RGBColor;

namespace {
const RGBColor white(255, 255, 255);
const RGBColor black(0, 0, 0);
const RGBColor red(255, 0, 0);
// This grey differs from every default, so each setter's effect stays visible until reset.
const RGBColor grey(9, 9, 9);
}  // namespace

TEST(PlotColors, Defaults) {
    const kxCore::kxColorHelper window;
    EXPECT_EQ(window.getWindowBackgroundColor(), white);
    EXPECT_EQ(window.getTextColor(), black);

    const PlotColors plot;
    EXPECT_EQ(plot.getWindowBackgroundColor(), white);
    EXPECT_EQ(plot.getTextColor(), red);
    EXPECT_EQ(plot.getPlotBackgroundColor(), white);
    EXPECT_EQ(plot.getPlotFrameColor(), black);

    const DataDisplayColors data;
    EXPECT_EQ(data.getWindowBackgroundColor(), white);
    EXPECT_EQ(data.getTextColor(), black);
    EXPECT_EQ(data.getHeaderColor(), RGBColor(0, 139, 121));
}

TEST(PlotColors, ResetThroughTheBaseRestoresEveryDefault) {
    PlotColors plot;
    plot.setWindowBackgroundColor(grey);
    plot.setTextColor(grey);
    plot.setPlotBackgroundColor(grey);
    plot.setPlotFrameColor(grey);
    ornGraphics::ColorHelper& base = plot;
    // Called through the base reference, reset must still restore the plot background and frame,
    // which only PlotColors holds.
    base.reset();
    EXPECT_EQ(plot.getWindowBackgroundColor(), white);
    EXPECT_EQ(plot.getTextColor(), red);
    EXPECT_EQ(plot.getPlotBackgroundColor(), white);
    EXPECT_EQ(plot.getPlotFrameColor(), black);

    DataDisplayColors data;
    data.setHeaderColor(grey);
    data.setTextColor(grey);
    // The same dispatch is checked on DataDisplayColors, whose header colour must return to its
    // default.
    static_cast<ornGraphics::ColorHelper&>(data).reset();
    EXPECT_EQ(data.getHeaderColor(), RGBColor(0, 139, 121));
    EXPECT_EQ(data.getTextColor(), black);
}

TEST(PlotColors, CopyAndAssignmentTakeEveryColour) {
    DataDisplayColors data;
    data.setHeaderColor(grey);
    const DataDisplayColors copy(data);
    EXPECT_EQ(copy.getHeaderColor(), grey);

    PlotColors source;
    source.setWindowBackgroundColor(RGBColor(1, 2, 3));
    source.setTextColor(RGBColor(4, 5, 6));
    source.setPlotBackgroundColor(RGBColor(7, 8, 9));
    source.setPlotFrameColor(RGBColor(10, 11, 12));
    PlotColors target;
    // The target is default-constructed, so every field that assignment skipped would still show a
    // default instead of the source's value.
    target = source;
    EXPECT_EQ(target.getWindowBackgroundColor(), RGBColor(1, 2, 3));
    EXPECT_EQ(target.getTextColor(), RGBColor(4, 5, 6));
    EXPECT_EQ(target.getPlotBackgroundColor(), RGBColor(7, 8, 9));
    EXPECT_EQ(target.getPlotFrameColor(), RGBColor(10, 11, 12));
}
