// The plot window's save question: Yes saves the window that asks, and the
// window closes only when the save left it unchanged.

#include <gtest/gtest.h>

#include "tests/Trevalinor/windows/PlotWindowFixture.h"
#include "tests/support/gui/Driver.h"

namespace {

using plotWindowTest::PlotWindowTest;

TEST_F(PlotWindowTest, YesWithoutASaveKeepsTheChangedPlotOpen) {
    TPlotMDIChild* window = OpenStereoWindow("Faults");
    window->Changed = true;
    client->PlotDisplay.setQueryOnClose(true);
    owl::testing::Driver driver;
    driver.ExpectMessage(owl::IDYES);
    EXPECT_FALSE(window->CanClose());
    EXPECT_TRUE(window->Changed);
    driver.ExpectMessage(owl::IDNO);
    EXPECT_TRUE(window->CanClose());
}

}  // namespace
