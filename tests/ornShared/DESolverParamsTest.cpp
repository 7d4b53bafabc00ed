/*
 * Checks DESolverParams. The values given to the constructor come back from the getters.
 * setDEStrategy keeps the values 0 to 4 and turns any other value into 0. Strategy names read
 * "Strategy N", with N one above the value, and an out-of-range value is named like 0. Copying
 * keeps the strategy, the log flag and the bounds.
 */
#include <gtest/gtest.h>

#include "ornShared/DESolverParams.h"

using ornShared::DESolverParams;
using ornShared::DESTRATEGY;

namespace {
DESolverParams makeParams() {
    // Lower bounds, upper bounds, then 2, 1000, 40, 0.6 and 0.3, which the first test reads back
    // with getD, getMaxIterations, getNP, getF and getCR.
    return DESolverParams({0.f, -1.f}, {360.f, 1.f}, 2, 1000, 40, 0.6f, 0.3f);
}
}  // namespace

TEST(DESolverParams, KeepsWhatItWasBuiltWith) {
    const DESolverParams params = makeParams();
    EXPECT_EQ(params.getD(), 2);
    EXPECT_EQ(params.getMaxIterations(), 1000);
    EXPECT_EQ(params.getNP(), 40);
    EXPECT_FLOAT_EQ(params.getF(), 0.6f);
    EXPECT_FLOAT_EQ(params.getCR(), 0.3f);
    EXPECT_EQ(params.getUpperBounds()[0], 360.f);
    // The constructor takes neither: they start as strategy 0 and no log file.
    EXPECT_EQ(params.getDEStrategy(), 0);
    EXPECT_FALSE(params.getGenerateLogFile());
}

TEST(DESolverParams, StrategyOutsideTheRangeSelectsTheFirst) {
    DESolverParams params = makeParams();
    params.setDEStrategy(static_cast<DESTRATEGY>(4));
    EXPECT_EQ(params.getDEStrategy(), 4);
    // 7 does not keep the previous 4; it falls back to 0, as -1 does.
    params.setDEStrategy(static_cast<DESTRATEGY>(7));
    EXPECT_EQ(params.getDEStrategy(), 0);
    params.setDEStrategy(static_cast<DESTRATEGY>(-1));
    EXPECT_EQ(params.getDEStrategy(), 0);
}

TEST(DESolverParams, StrategyNames) {
    const DESolverParams params = makeParams();
    EXPECT_EQ(params.getDEStrategyString(static_cast<DESTRATEGY>(4)), "Strategy 5");
    EXPECT_EQ(params.getDEStrategyString(static_cast<DESTRATEGY>(1)), "Strategy 2");
    EXPECT_EQ(params.getDEStrategyString(static_cast<DESTRATEGY>(9)), "Strategy 1");
    std::list<std::string> names = {"x", "y", "z"};
    // The three placeholder entries are gone afterwards: the list is replaced, not appended to.
    params.getDEStrategyStrings(names);
    EXPECT_EQ(names, (std::list<std::string>{"Strategy 1", "Strategy 2", "Strategy 3", "Strategy 4",
                                             "Strategy 5"}));
}

TEST(DESolverParams, CopyKeepsStrategyAndLogFlag) {
    DESolverParams params = makeParams();
    params.setDEStrategy(ornShared::Strategy_3);
    params.setGenerateLogFile(true);
    const DESolverParams copy(params);
    EXPECT_EQ(copy.getDEStrategy(), ornShared::Strategy_3);
    EXPECT_TRUE(copy.getGenerateLogFile());
    EXPECT_EQ(copy.getLowerBounds(), params.getLowerBounds());
}
