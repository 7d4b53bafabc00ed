// Windows of the program open wholly inside the main window's work area: data
// windows and plot windows from the quick plot, one after another, after
// Window > Cascade, and a data window that widens to its columns.

#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

#include "Trevalinor/resources/CommandIds.h"
#include "tests/Trevalinor/shell/PlotCommandsFixture.h"
#include "tests/support/gui/Driver.h"

namespace {

using plotCommandsTest::PlotCommandsTest;

class WindowPlacement : public PlotCommandsTest {
protected:
    void SetUp() override {
        PlotCommandsTest::SetUp();
        // A work area of 960 x 600.
        const QSize area = Area()->viewport()->size();
        const QSize outer = frame->GetHandle()->size();
        frame->GetHandle()->resize(outer.width() + 960 - area.width(),
                                   outer.height() + 600 - area.height());
    }
    QMdiArea* Area() const { return static_cast<QMdiArea*>(client->GetHandle()); }
    QRect WorkArea() const { return QRect(QPoint(0, 0), Area()->viewport()->size()); }
    // Every window's frame lies inside the work area.
    void ExpectAllInside() const {
        for (QMdiSubWindow* sub : Area()->subWindowList()) {
            const QRect r = sub->geometry();
            EXPECT_TRUE(WorkArea().contains(r))
                << sub->windowTitle().toStdString() << " at " << r.x() << "," << r.y() << " "
                << r.width() << "x" << r.height();
        }
    }
};

TEST_F(WindowPlacement, TwelveWindowsOpenedOneAfterAnotherLieInsideTheWorkArea) {
    ASSERT_EQ(WorkArea().size(), QSize(960, 600));
    const kxCore::DatasetId dataset = MakeDataset();
    TDataDisplayMDIChild* dataWindow = OpenDataWindow(dataset);
    ASSERT_NE(dataWindow, nullptr);
    for (int i = 1; i < 12; ++i) {
        SCOPED_TRACE(i);
        if (i % 4 == 3) {
            OpenDataWindow(dataset);
        } else {
            owl::testing::Driver driver;
            MakeStereoPlot(*dataWindow, driver);
        }
        ExpectAllInside();
    }
    EXPECT_EQ(Area()->subWindowList().size(), 12);
    Command(CM_CASCADE);
    ExpectAllInside();
}

TEST_F(WindowPlacement, ADataWindowWideningToItsColumnsStaysInside) {
    const kxCore::DatasetId dataset = MakeDataset();
    OpenDataWindow(dataset);
    TDataDisplayMDIChild* second = OpenDataWindow(dataset);
    ASSERT_NE(second, nullptr);
    second->ResizeWindow(900, 300);
    EXPECT_EQ(second->GetWindowRect().Width(), 900);
    ExpectAllInside();
}

}  // namespace
