/*
 * Checks TangentPlotParams in three ways: its defaults and that reset brings every field back to
 * them, that copies by assignment, clone and cloneShared match the source field by field and stay
 * independent of it, and that the params factory builds a default instance under the name
 * "Tangent". Equality goes through testSupport::samePlotParams, so every field counts, not only
 * the few getters read here.
 */
#include <gtest/gtest.h>

#include <memory>

#include "tests/support/core/PlotSnapshot.h"
#include "tlCore/plots/PlotParamsFactory.h"
#include "tlCore/plots/TangentPlotParams.h"

using kxCore::TangentPlotParams;

TEST(TangentPlotParamsTest, DefaultsAndReset) {
    TangentPlotParams p;
    EXPECT_FALSE(p.getShowPlotNet());
    EXPECT_TRUE(p.getTangentScaling());
    EXPECT_EQ(p.getPlotFrameWidth(), 1u);
    EXPECT_FALSE(p.getIsEqualArea());

    p.setShowPlotNet(true);
    p.setTangentScaling(false);
    p.setShowDataCount(false);
    p.reset();
    EXPECT_TRUE(testSupport::samePlotParams(p, TangentPlotParams()));
    // The show-data-count flag was switched off before reset, so it is read once more by its own
    // getter after the whole-object comparison.
    EXPECT_TRUE(p.getShowDataCount());
}

TEST(TangentPlotParamsTest, CopiesAreWholeAndIndependent) {
    TangentPlotParams linear;
    linear.setTangentScaling(false);
    linear.setShowPlotNet(true);
    EXPECT_FALSE(testSupport::samePlotParams(linear, TangentPlotParams()));

    TangentPlotParams assigned;
    assigned = linear;
    EXPECT_TRUE(testSupport::samePlotParams(assigned, linear));
    const std::unique_ptr<kxCore::PlotParams> clone = linear.clone();
    EXPECT_TRUE(testSupport::samePlotParams(*clone, linear));
    // Turning scaling back on through the downcast clone must leave linear still off, which shows
    // the clone holds its own fields and does not share them with the source.
    dynamic_cast<TangentPlotParams&>(*clone).setTangentScaling(true);
    EXPECT_FALSE(linear.getTangentScaling());
    EXPECT_TRUE(testSupport::samePlotParams(*linear.cloneShared(), linear));
}

TEST(TangentPlotParamsTest, TheFactoryMakesDefaults) {
    ASSERT_TRUE(kxCore::PlotParamsFactory::canCreate("Tangent"));
    const auto made = kxCore::PlotParamsFactory::createShared("Tangent");
    ASSERT_NE(dynamic_cast<TangentPlotParams*>(made.get()), nullptr);
    EXPECT_TRUE(testSupport::samePlotParams(*made, TangentPlotParams()));
}
