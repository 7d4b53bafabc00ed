/*
 * Tests PlotSize geometry and the settings every PlotParams kind shares: defaults, reset, cloning
 * and exchange with PlotDisplayParams. KindParams is the smallest concrete kind, built through
 * Cloneable. Its resetImpl records how many times it ran and whether the shared settings were
 * already back at their defaults when it ran. changeEverything moves every shared setting off its
 * default, so the reset and clone tests can tell restored or copied values from ones that were
 * never touched.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ornShared/Cloneable.h"
#include "tlCore/data/PlotDisplayParams.h"
#include "tlCore/plots/PlotParams.h"
#include "tlCore/plots/PlotSize.h"

using kxCore::PlotParams;
using kxCore::PlotSize;
using ornGraphics::RGBColor;
using Point = PlotSize::Point;

namespace {

// A plot kind of its own: counts its resets and records what the common
// settings were when its own reset ran.
class KindParams : public ornShared::Cloneable<KindParams, PlotParams> {
public:
    // The reset test expects 1 after one reset(). The clone test expects 0, because its source was
    // never reset.
    int resets = 0;
    bool commonWasReset = false;

private:
    void resetImpl() override {
        ++resets;
        // changeEverything sets the frame width to 4 and the hemisphere to upper. This is true
        // only if the base class put both back to their defaults before calling resetImpl.
        commonWasReset = getPlotFrameWidth() == 1 && getIsLowerHem();
    }
};

}  // namespace

// The centre is origin plus offset plus half size on each axis: x = 5 + 10 + 150 = 165 and y = 7 +
// 20 + 250 = 277.
TEST(PlotSize, CentreFromOriginHalfSizeAndOffsets) {
    const PlotSize none;
    EXPECT_EQ(none.xSize(), 0.0f);
    EXPECT_EQ(none.center(), Point(0.0f, 0.0f));

    PlotSize size(300.0f, 500.0f, 10.0f, 20.0f, Point(5.0f, 7.0f));
    EXPECT_EQ(size.center(), Point(165.0f, 277.0f));
    EXPECT_EQ(size.largestSize(), 500.0f);
    EXPECT_EQ(size.smallestSize(), 300.0f);
    // The square size follows the smaller side, 300, not the larger one, 500.
    EXPECT_EQ(size.squareSize(), 300.0f);
    EXPECT_EQ(size.squareHalfSize(), 150.0f);
    EXPECT_EQ(size.largestHalfSize(), 250.0f);
    EXPECT_EQ(size.smallestHalfSize(), 150.0f);
    EXPECT_EQ(size.xHalfSize(), 150.0f);
    EXPECT_EQ(size.yHalfSize(), 250.0f);

    PlotSize copy = size;
    EXPECT_EQ(copy, size);
    // Only the origin differs, so the inequality shows that PlotSize equality also compares the
    // origin.
    copy.init(300.0f, 500.0f, 10.0f, 20.0f, Point(0.0f, 0.0f));
    EXPECT_NE(copy, size);
}

TEST(PlotParams, Defaults) {
    const KindParams params;
    EXPECT_FALSE(params.getIsEqualArea());
    // The default is 400 by 400 with offsets of 22, so the centre is 22 + 200 = 222 on both axes.
    EXPECT_EQ(params.getPlotSize(), PlotSize(400.0f, 400.0f, 22.0f, 22.0f, Point(0.0f, 0.0f)));
    EXPECT_EQ(params.getPlotSize().center(), Point(222.0f, 222.0f));
    EXPECT_EQ(params.getPlotSize().largestHalfSize(), 200.0f);
    EXPECT_EQ(params.getPlotSymbols(), kxCore::PlotSymbols());
    EXPECT_EQ(params.getPlotColors().getTextColor(), RGBColor(255, 0, 0));
    EXPECT_EQ(params.getFaultStyle(), kxCore::Plot_As_Plane);
    EXPECT_EQ(params.getPlaneStyle(), kxCore::Plot_As_Plane);
    EXPECT_EQ(params.getPlotFrameWidth(), 1u);
    EXPECT_TRUE(params.getShowDataCount());
    EXPECT_TRUE(params.getShowPlotFrame());
    EXPECT_TRUE(params.getShowPlotLabels());
    EXPECT_TRUE(params.getShowPlotType());
    EXPECT_FALSE(params.getShowPlotLegend());
    EXPECT_TRUE(params.getIsLowerHem());
}

namespace {

void changeEverything(PlotParams& params) {
    params.getPlotColors().setPlotFrameColor(RGBColor(1, 2, 3));
    params.setPlotSize(PlotSize(10.0f, 20.0f, 0.0f, 0.0f, Point(0.0f, 0.0f)));
    params.getPlotSymbols().setFaultSymbol(ornGraphics::Symbol_X);
    params.setFaultStyle(kxCore::Plot_As_Pole);
    params.setPlaneStyle(kxCore::Plot_As_Dip_Direction);
    params.setPlotFrameWidth(4);
    params.setShowDataCount(false);
    params.setShowPlotFrame(false);
    params.setShowPlotLabels(false);
    params.setShowPlotType(false);
    params.setShowPlotLegend(true);
    params.setIsLowerHem(false);
}

}  // namespace

TEST(PlotParams, ResetRestoresEveryDefaultThenTheKindsOwn) {
    KindParams params;
    changeEverything(params);
    params.reset();
    EXPECT_EQ(params.resets, 1);
    EXPECT_TRUE(params.commonWasReset);
    const KindParams fresh;
    // The frame colour was set to (1, 2, 3) and comes back as black.
    EXPECT_EQ(params.getPlotColors().getPlotFrameColor(), RGBColor(0, 0, 0));
    EXPECT_EQ(params.getPlotSize(), fresh.getPlotSize());
    EXPECT_EQ(params.getPlotSymbols(), fresh.getPlotSymbols());
    EXPECT_EQ(params.getFaultStyle(), kxCore::Plot_As_Plane);
    EXPECT_EQ(params.getPlaneStyle(), kxCore::Plot_As_Plane);
    EXPECT_EQ(params.getPlotFrameWidth(), 1u);
    EXPECT_TRUE(params.getShowDataCount());
    EXPECT_TRUE(params.getShowPlotFrame());
    EXPECT_TRUE(params.getShowPlotLabels());
    EXPECT_TRUE(params.getShowPlotType());
    EXPECT_FALSE(params.getShowPlotLegend());
    EXPECT_TRUE(params.getIsLowerHem());
}

TEST(PlotParams, ClonesCopyEveryMember) {
    KindParams params;
    changeEverything(params);
    // clone() is called on a KindParams but handed back through a PlotParams pointer. Every value
    // checked here is one that changeEverything set.
    const std::unique_ptr<PlotParams> copy = params.clone();
    EXPECT_EQ(copy->getPlotColors().getPlotFrameColor(), RGBColor(1, 2, 3));
    EXPECT_EQ(copy->getPlotSize(), params.getPlotSize());
    EXPECT_EQ(copy->getPlotSymbols(), params.getPlotSymbols());
    EXPECT_EQ(copy->getFaultStyle(), kxCore::Plot_As_Pole);
    EXPECT_EQ(copy->getPlaneStyle(), kxCore::Plot_As_Dip_Direction);
    EXPECT_EQ(copy->getPlotFrameWidth(), 4u);
    EXPECT_FALSE(copy->getShowDataCount());
    EXPECT_TRUE(copy->getShowPlotLegend());
    EXPECT_FALSE(copy->getIsLowerHem());

    const std::shared_ptr<PlotParams> shared = params.cloneShared();
    EXPECT_FALSE(shared->getShowPlotType());
    // The dynamic_cast succeeds only if the shared copy keeps the KindParams type. Its count stays
    // 0 because the source was never reset.
    EXPECT_EQ(dynamic_cast<KindParams&>(*shared).resets, 0);
}

TEST(PlotParams, DisplaySettingsBothWays) {
    KindParams params;
    params.setPlotFrameWidth(7);
    params.setShowPlotLegend(true);
    params.setShowPlotLabels(false);
    kxCore::PlotDisplayParams display;
    display.setEnablePlotLegend(true);
    // getDisplayCommon writes into display. The legend is shown, but the enable flag set just
    // above comes back false. A frame width of 7 arrives as 1.
    params.getDisplayCommon(display);
    EXPECT_EQ(display.getFrameWidth(), 1);
    EXPECT_FALSE(display.getEnablePlotLegend());
    EXPECT_TRUE(display.getDisplayPlotLegend());
    EXPECT_FALSE(display.getDisplayPlotLabels());
    EXPECT_TRUE(display.getDisplayNumPlotPoints());
    EXPECT_TRUE(display.getDisplayPlotFrame());
    EXPECT_TRUE(display.getDisplayPlotType());

    // A width with the top bit set also gives 1. It does not arrive as 3 or as a negative number.
    params.setPlotFrameWidth(0x80000003u);
    params.getDisplayCommon(display);
    EXPECT_EQ(display.getFrameWidth(), 1);

    kxCore::PlotDisplayParams other;
    other.setFrameWidth(3);
    other.setDisplayNumPlotPoints(false);
    other.setDisplayPlotFrame(false);
    other.setDisplayPlotType(false);
    other.setDisplayPlotLabels(true);
    other.setDisplayPlotLegend(false);
    // setDisplayCommon goes the other way: the frame width of 3 and all five flags are copied into
    // params.
    params.setDisplayCommon(other);
    EXPECT_EQ(params.getPlotFrameWidth(), 3u);
    EXPECT_FALSE(params.getShowDataCount());
    EXPECT_FALSE(params.getShowPlotFrame());
    EXPECT_FALSE(params.getShowPlotType());
    EXPECT_TRUE(params.getShowPlotLabels());
    EXPECT_FALSE(params.getShowPlotLegend());
}
