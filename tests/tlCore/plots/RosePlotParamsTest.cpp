/*
 * Tests RosePlotParams on its own: the default of every rose setting, and the rules its setters
 * enforce on class size, class count, class start and running-average window. It also checks that
 * reset, assignment, clone, cloneShared and the factory each yield whole, independent parameter
 * sets. changedRose supplies a set that differs from the defaults in every rose setting, so
 * samePlotParams fails if any of them is dropped.
 */
#include <gtest/gtest.h>

#include <memory>

#include "tests/support/core/PlotSnapshot.h"
#include "tlCore/plots/PlotParamsFactory.h"
#include "tlCore/plots/RosePlotParams.h"

using kxCore::RosePlotParams;

namespace {

// Every rose setting changed from its default, the common ones left alone.
RosePlotParams changedRose() {
    RosePlotParams p;
    p.setClassStart(15);
    p.setClassSize(10);
    p.setRunningAverageWindowSize(12);
    p.setUseClassSize(false);
    p.setIsUnidirectional(false);
    p.setFilledClasses(false);
    p.setShowClassBoundaries(false);
    p.setShowFreqBoundaries(false);
    p.setShowResultantDirection(false);
    p.setFrameOnClassBoundaries(true);
    p.setIsAreaProportional(false);
    p.setGenerateRosePetals(false);
    p.setGenerateRoseOutline(true);
    p.setApplyRunningAverage(true);
    p.useMagnitude(true);
    return p;
}

}  // namespace

TEST(RosePlotParamsTest, Defaults) {
    const RosePlotParams p;
    EXPECT_EQ(p.getClassStart(), 0u);
    EXPECT_EQ(p.getClassSize(), 20u);
    // 18 classes of 20 degrees: the count follows from the class size, 360 / 20.
    EXPECT_EQ(p.getNumClasses(), 18u);
    EXPECT_EQ(p.getRunningAverageWindowSize(), 40u);
    EXPECT_TRUE(p.getUseClassSize());
    EXPECT_TRUE(p.getIsUnidirectional());
    EXPECT_TRUE(p.getFilledClasses());
    EXPECT_TRUE(p.getShowClassBoundaries());
    EXPECT_TRUE(p.getShowFreqBoundaries());
    EXPECT_TRUE(p.getShowResultantDirection());
    EXPECT_FALSE(p.getFrameOnClassBoundaries());
    EXPECT_TRUE(p.getIsAreaProportional());
    EXPECT_TRUE(p.getGenerateRosePetals());
    EXPECT_FALSE(p.getGenerateRoseOutline());
    EXPECT_FALSE(p.getApplyRunningAverage());
    EXPECT_FALSE(p.useMagnitude());
    EXPECT_FALSE(p.getIsEqualArea());
    EXPECT_EQ(p.getPlotFrameWidth(), 1u);
}

// Class size and number of classes always multiply to 360.
TEST(RosePlotParamsTest, ClassSizeAndCountChangeTogether) {
    struct Case {
        bool bySize;
        unsigned value;
        unsigned size;
        unsigned count;
    };
    // Sizes or counts that do not divide 360 evenly, such as 7, 0 or 720, give the defaults 20 and
    // 18 rather than keeping the 30 set just before; 1 and 360 are the two extremes that do
    // divide.
    const Case cases[] = {{true, 15, 15, 24},  {true, 7, 20, 18},   {true, 0, 20, 18},
                          {true, 360, 360, 1}, {true, 720, 20, 18}, {true, 1, 1, 360},
                          {false, 36, 10, 36}, {false, 7, 20, 18},  {false, 0, 20, 18},
                          {false, 1, 360, 1},  {false, 360, 1, 360}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.bySize ? "size " : "count ") << c.value);
        RosePlotParams p;
        p.setClassSize(30);  // away from the defaults, so a reset shows
        if (c.bySize)
            p.setClassSize(c.value);
        else
            p.setNumClasses(c.value);
        EXPECT_EQ(p.getClassSize(), c.size);
        EXPECT_EQ(p.getNumClasses(), c.count);
    }
}

TEST(RosePlotParamsTest, ClassStartStaysInTheCircle) {
    RosePlotParams p;
    p.setClassStart(359);
    EXPECT_EQ(p.getClassStart(), 359u);
    p.setClassStart(360);
    EXPECT_EQ(p.getClassStart(), 0u);
    p.setClassStart(10);
    // The 10 set first means a setter that ignored the out-of-range value would leave 10, and
    // taking it modulo 360 would give 40; the expected 0 rules out both.
    p.setClassStart(4000000000u);
    EXPECT_EQ(p.getClassStart(), 0u);
}

// A window of 0 would divide by zero, one wider than 360 reach before the
// first one-degree bin.
TEST(RosePlotParamsTest, RunningAverageWindowIsClampedToOneTo360) {
    const unsigned cases[][2] = {{0, 1}, {1, 1}, {40, 40}, {360, 360}, {361, 360}, {5000, 360}};
    for (const auto& c : cases) {
        RosePlotParams p;
        p.setRunningAverageWindowSize(c[0]);
        EXPECT_EQ(p.getRunningAverageWindowSize(), c[1]) << c[0];
    }
}

TEST(RosePlotParamsTest, ResetRestoresTheDefaults) {
    RosePlotParams p = changedRose();
    // A common setting, which reset is expected to restore as well as the rose settings.
    p.setShowPlotFrame(false);
    p.reset();
    EXPECT_TRUE(testSupport::samePlotParams(p, RosePlotParams()));
    EXPECT_TRUE(p.getShowPlotFrame());
}

TEST(RosePlotParamsTest, CopiesAreWholeAndIndependent) {
    const RosePlotParams changed = changedRose();
    EXPECT_FALSE(testSupport::samePlotParams(changed, RosePlotParams()));

    RosePlotParams assigned;
    assigned = changed;
    EXPECT_TRUE(testSupport::samePlotParams(assigned, changed));
    const RosePlotParams& self = assigned;
    // Self-assignment through a reference must leave every setting intact.
    assigned = self;
    EXPECT_TRUE(testSupport::samePlotParams(assigned, changed));

    const std::unique_ptr<kxCore::PlotParams> clone = changed.clone();
    const std::shared_ptr<kxCore::PlotParams> shared = changed.cloneShared();
    EXPECT_TRUE(testSupport::samePlotParams(*clone, changed));
    EXPECT_TRUE(testSupport::samePlotParams(*shared, changed));
    // Changing the copies through their concrete type must not reach the original, which keeps the
    // 36 classes of its 10-degree size and its magnitude flag.
    dynamic_cast<RosePlotParams&>(*clone).setNumClasses(4);
    dynamic_cast<RosePlotParams&>(*shared).useMagnitude(false);
    EXPECT_EQ(changed.getNumClasses(), 36u);
    EXPECT_TRUE(changed.useMagnitude());
}

TEST(RosePlotParamsTest, TheFactoryMakesDefaults) {
    ASSERT_TRUE(kxCore::PlotParamsFactory::canCreate("Rose"));
    const auto made = kxCore::PlotParamsFactory::create("Rose");
    // The factory hands back the base type; the cast proves the made object is a rose set before
    // its settings are compared.
    ASSERT_NE(dynamic_cast<RosePlotParams*>(made.get()), nullptr);
    EXPECT_TRUE(testSupport::samePlotParams(*made, RosePlotParams()));
}
