// The plot window's save question: Yes saves the window that asks, and the
// window closes only when the save left it unchanged.

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "tests/Trevalinor/windows/PlotWindowFixture.h"
#include "tests/support/gui/Driver.h"

namespace {

using plotWindowTest::PlotWindowTest;

// Yes to the question opens the file dialog; cancelling it means nothing was saved, so the close
// is refused and the window stays changed.
TEST_F(PlotWindowTest, YesWithoutASaveKeepsTheChangedPlotOpen) {
    TPlotMDIChild* window = OpenStereoWindow("Faults");
    window->Changed = true;
    client->PlotDisplay.setQueryOnClose(true);
    owl::testing::Driver driver;
    driver.ExpectMessage(owl::IDYES);
    driver.ExpectFileCancel();
    EXPECT_FALSE(window->CanClose());
    EXPECT_TRUE(window->Changed);
    // A second close, answered No, then closes without saving.
    driver.ExpectMessage(owl::IDNO);
    EXPECT_TRUE(window->CanClose());
}

TEST_F(PlotWindowTest, YesSavesThePlotAndTheWindowCloses) {
    TPlotMDIChild* window = OpenStereoWindow("Faults");
    window->Changed = true;
    client->PlotDisplay.setQueryOnClose(true);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string file = folder.filePath("faults.png").toStdString();
    owl::testing::Driver driver;
    driver.ExpectMessage(owl::IDYES);
    // The save goes into a temporary folder that is removed with the test, so no file is left
    // behind.
    driver.ExpectFileSave(file, 7);
    driver.ExpectMessage(owl::IDOK);
    EXPECT_TRUE(window->CanClose());
    // The confirmation names the file that was written, and that file must load as a non-empty
    // image.
    EXPECT_EQ(driver.Messages().back().Text, "Plot saved successfully:\n" + file);
    EXPECT_FALSE(QImage(QString::fromStdString(file)).isNull());
}

}  // namespace
