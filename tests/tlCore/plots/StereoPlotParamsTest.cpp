/*
 * Checks StereoPlotParams against its defaults. reset returns a changed object to them, and clone,
 * cloneShared, copy construction and assignment give copies that compare equal yet change
 * independently. getIsEqualArea answers through the PlotParams base, and samePlotParams tells each
 * of five boolean settings apart. changeEverything moves eight settings away from their defaults,
 * so one call makes any comparison with a fresh object fail.
 */
#include <gtest/gtest.h>

#include <memory>

#include "tests/support/core/PlotSnapshot.h"
#include "tests/support/core/TestPlot.h"
#include "tlCore/plots/StereoPlotParams.h"

using kxCore::StereoPlotParams;

namespace {

void changeEverything(StereoPlotParams& params) {
    // Each value here differs from the default: frame width 4 against 2, showPlotNet true against
    // false, and the other booleans false.
    params.setIsEqualArea(false);
    params.setShowPlotNet(true);
    params.setUseAccurateGreatCircle(false);
    params.setShowSlipDir(false);
    params.setPlotNetStereo(false);
    params.setPlotFrameWidth(4);
    params.setIsLowerHem(false);
    params.setShowDataCount(false);
}

}  // namespace

TEST(StereoPlotParamsTest, DefaultsAndResetAgree) {
    const StereoPlotParams fresh;
    EXPECT_TRUE(fresh.getIsEqualArea());
    EXPECT_FALSE(fresh.getShowPlotNet());
    EXPECT_TRUE(fresh.getUseAccurateGreatCircle());
    EXPECT_TRUE(fresh.getShowSlipDir());
    EXPECT_TRUE(fresh.getPlotNetStereo());
    EXPECT_EQ(fresh.getPlotFrameWidth(), 2u);
    EXPECT_TRUE(fresh.getIsLowerHem());
    EXPECT_TRUE(fresh.getShowPlotFrame());
    EXPECT_FALSE(fresh.getShowPlotLegend());

    StereoPlotParams changed;
    changeEverything(changed);
    EXPECT_FALSE(testSupport::samePlotParams(fresh, changed));
    // reset must restore every setting changeEverything touched, frame width included, so the
    // object matches a fresh one again.
    changed.reset();
    EXPECT_TRUE(testSupport::samePlotParams(fresh, changed));
    EXPECT_EQ(changed.getPlotFrameWidth(), 2u);
}

TEST(StereoPlotParamsTest, CopiesAreIndependent) {
    StereoPlotParams original;
    original.setShowPlotNet(true);
    original.setIsLowerHem(false);

    const std::unique_ptr<kxCore::PlotParams> clone = original.clone();
    const std::shared_ptr<kxCore::PlotParams> shared = original.cloneShared();
    StereoPlotParams copy(original);
    StereoPlotParams assigned;
    assigned = original;
    // All four copies must equal the original before any of them changes.
    for (const kxCore::PlotParams* p : {static_cast<const kxCore::PlotParams*>(clone.get()),
                                        static_cast<const kxCore::PlotParams*>(shared.get()),
                                        static_cast<const kxCore::PlotParams*>(&copy),
                                        static_cast<const kxCore::PlotParams*>(&assigned)}) {
        EXPECT_TRUE(testSupport::samePlotParams(original, *p));
    }

    // clone returns the base type, and this reference dynamic_cast would throw std::bad_cast if
    // the clone were not a StereoPlotParams. Changing the clone and the copy must leave the
    // original and the shared clone as they were.
    auto& changed = dynamic_cast<StereoPlotParams&>(*clone);
    changeEverything(changed);
    changeEverything(copy);
    EXPECT_TRUE(original.getShowPlotNet());
    EXPECT_TRUE(original.getIsEqualArea());
    EXPECT_EQ(original.getPlotFrameWidth(), 2u);
    EXPECT_TRUE(testSupport::samePlotParams(original, *shared));

    const StereoPlotParams& alias = assigned;
    // Self-assignment through a reference must leave every value in place.
    assigned = alias;  // to itself: unchanged
    EXPECT_TRUE(testSupport::samePlotParams(original, assigned));
}

// The projection is asked through the common interface: only stereo
// parameters can say equal area.
TEST(StereoPlotParamsTest, EqualAreaThroughTheCommonInterface) {
    StereoPlotParams stereo;
    const kxCore::PlotParams& common = stereo;
    EXPECT_TRUE(common.getIsEqualArea());
    stereo.setIsEqualArea(false);
    EXPECT_FALSE(common.getIsEqualArea());

    const testSupport::TestPlotParams other;
    // Parameters of another plot type answer false through the same interface.
    EXPECT_FALSE(static_cast<const kxCore::PlotParams&>(other).getIsEqualArea());
}

// The snapshot comparison sees every stereo setting.
TEST(StereoPlotParamsTest, SnapshotsTellEveryStereoSettingApart) {
    using Setter = void (StereoPlotParams::*)(bool);
    const Setter setters[] = {&StereoPlotParams::setIsEqualArea, &StereoPlotParams::setShowPlotNet,
                              &StereoPlotParams::setUseAccurateGreatCircle,
                              &StereoPlotParams::setShowSlipDir,
                              &StereoPlotParams::setPlotNetStereo};
    // defaults[i] is the default of setters[i], so a new setter needs its default at the same
    // index. Each setting is flipped alone, so a comparison that misses any one setting fails.
    const bool defaults[] = {true, false, true, true, true};
    for (std::size_t i = 0; i < std::size(setters); ++i) {
        StereoPlotParams changed;
        (changed.*setters[i])(!defaults[i]);
        EXPECT_FALSE(testSupport::samePlotParams(StereoPlotParams(), changed)) << "setting " << i;
    }
}
