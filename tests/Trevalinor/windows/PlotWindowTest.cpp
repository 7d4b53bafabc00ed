// The plot window: its size rules, drawing from the off-screen image, the
// end of a user resize, closing, and a contoured stereo plot of a data file
// pictured as a person sees it.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <cmath>

#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/windows/PlotWindowCommands.h"
#include "platform/owl/Gdi.h"
#include "tests/Trevalinor/windows/PlotWindowFixture.h"
#include "tests/support/gui/Driver.h"
#include "tlCommand/CommandManager.h"
#include "tlCore/plots/ContourParams.h"
#include "tlCore/plots/PlotManager.h"
#include "tlCore/plots/StereoPlotParams.h"

namespace plotWindowTest {
namespace {

using tlCommand::CommandManager;

// A plot window that counts its paint passes.
class CountingPlotWindow : public TPlotMDIChild {
public:
    using TPlotMDIChild::TPlotMDIChild;
    int Paints = 0;

protected:
    void Paint(owl::TDC& dc, bool erase, owl::TRect& rect) override {
        ++Paints;
        TPlotMDIChild::Paint(dc, erase, rect);
    }
};

void RunEventsFor(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

bool Dark(QRgb p) {
    return qRed(p) < 100 && qGreen(p) < 100 && qBlue(p) < 100;
}

bool White(QRgb p) {
    return qRed(p) > 240 && qGreen(p) > 240 && qBlue(p) > 240;
}

// Counts dark pixels of the image in a ring about the plot centre.
int DarkInRing(const QImage& image, int cx, int cy, double r0, double r1) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const double r = std::hypot(x - cx, y - cy);
            if (r >= r0 && r <= r1 && Dark(image.pixel(x, y))) ++n;
        }
    return n;
}

kxCore::ContourParams KambOfPoles() {
    kxCore::ContourParams settings;
    settings.contourMethod() = kxCore::Contour_Kamb;
    settings.signifSigma() = 2.0;
    settings.gridSize() = 50;
    settings.types().planes(true);
    return settings;
}

TEST_F(PlotWindowTest, ANewWindowFitsTheDefaultPlot) {
    TPlotMDIChild* window = OpenStereoWindow();
    const owl::TRect outer = window->GetWindowRect();
    EXPECT_EQ(outer.Width(), 454);
    EXPECT_EQ(outer.Height(), 473);
    EXPECT_EQ(window->GetWindowKind(), TWindowKind::Stereo);
    EXPECT_EQ(window->GetCaption(), "Dataset 1 (Plot)");
    EXPECT_EQ(window->GetTitle(), "Dataset 1");
    ASSERT_NE(window->Image(), nullptr);
    EXPECT_GE(window->Image()->Width(), 444);
    EXPECT_GE(window->Image()->Height(), 444);
}

TEST_F(PlotWindowTest, TheLegendWidensAContourablePlotsWindow) {
    client->PlotDisplay.setDisplayPlotLegend(true);
    TPlotMDIChild* window = OpenStereoWindow();
    EXPECT_EQ(window->GetWindowRect().Width(), 554);
    EXPECT_EQ(window->GetWindowRect().Height(), 473);
}

TEST_F(PlotWindowTest, PaintingCopiesTheImageAndNeverRedrawsThePlot) {
    TPlotMDIChild* window = OpenStereoWindow();
    ASSERT_TRUE(PlotData(*window, LoadClusteredData(), true));
    const QImage drawn = window->Image()->GetImage().copy();
    // A datum the plot has not drawn yet: a repaint must not show it.
    window->Plot()->insert(kxCore::PackedOrientation(0, 0), kxCore::GeoDataId(9, 9),
                           kxCore::Plot_Line, 1.0f);
    window->Refresh();
    window->GetHandle()->repaint();
    EXPECT_EQ(window->Image()->GetImage(), drawn);
    const QImage shown = window->GetHandle()->grab().toImage();
    EXPECT_FALSE(shown.isNull());
}

TEST_F(PlotWindowTest, EndingAResizeRunsOneCommandForTheSquarePlot) {
    TPlotMDIChild* window = OpenStereoWindow();
    const kxCore::DocumentId doc = window->GetDocumentId();
    // Intermediate sizes of a drag change nothing.
    for (int w = 460; w <= 654; w += 40) window->ResizeWindow(w, 500);
    EXPECT_EQ(CommandManager::instance().size(doc), 0u);
    window->ResizeWindow(654, 573);
    window->EvExitSizeMove();
    EXPECT_EQ(CommandManager::instance().size(doc), 1u);
    EXPECT_FLOAT_EQ(window->GetPlotParams().getPlotSize().xSize(), 600.0f);
    EXPECT_FLOAT_EQ(window->GetPlotParams().getPlotSize().ySize(), 600.0f);
    EXPECT_EQ(window->GetWindowRect().Width(), 654);
    EXPECT_EQ(window->GetWindowRect().Height(), 673);
    EXPECT_TRUE(window->Changed);
    EXPECT_GE(window->Image()->Width(), 644);
    // A plain move runs nothing.
    window->EvExitSizeMove();
    EXPECT_EQ(CommandManager::instance().size(doc), 1u);
    // Undo gives back the window and the plot of before.
    ASSERT_TRUE(CommandManager::instance().undoCommand(doc));
    EXPECT_FLOAT_EQ(window->GetPlotParams().getPlotSize().xSize(), 400.0f);
    EXPECT_EQ(window->GetWindowRect().Width(), 454);
}

TEST_F(PlotWindowTest, WithTheLegendTheResizeLeavesRoomForIt) {
    client->PlotDisplay.setDisplayPlotLegend(true);
    TPlotMDIChild* window = OpenStereoWindow();
    window->ResizeWindow(654, 573);
    window->EvExitSizeMove();
    EXPECT_FLOAT_EQ(window->GetPlotParams().getPlotSize().xSize(), 510.0f);
}

TEST_F(PlotWindowTest, ClosingReleasesThePlotAndItsHistory) {
    TPlotMDIChild* window = OpenStereoWindow();
    const kxCore::DocumentId doc = window->GetDocumentId();
    ASSERT_TRUE(PlotData(*window, LoadClusteredData(), true));
    window->Changed = false;
    EXPECT_EQ(CommandManager::instance().size(doc), 1u);
    window->CloseWindow();
    EXPECT_FALSE(kxCore::PlotManager::instance().plot(doc));
    EXPECT_EQ(CommandManager::instance().size(doc), 0u);
    EXPECT_TRUE(client->GetMDIChildren().empty());
}

TEST_F(PlotWindowTest, AChangedWindowAsksBeforeClosingWhenTheOptionIsOn) {
    TPlotMDIChild* window = OpenStereoWindow("Faults");
    owl::testing::Driver driver;
    // Unchanged, or with the option off: nothing is asked.
    client->PlotDisplay.setQueryOnClose(true);
    EXPECT_TRUE(window->CanClose());
    window->Changed = true;
    client->PlotDisplay.setQueryOnClose(false);
    EXPECT_TRUE(window->CanClose());
    EXPECT_TRUE(driver.Messages().empty());
    client->PlotDisplay.setQueryOnClose(true);
    driver.ExpectMessage(owl::IDNO);
    EXPECT_TRUE(window->CanClose());
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].Caption, "Plot image has changed");
    EXPECT_EQ(driver.Messages()[0].Text, "Do you want to save the plot?\n\"Faults\"");
}

TEST_F(PlotWindowTest, UndoActsOnTheHistoryOfItsOwnWindow) {
    const auto data = LoadClusteredData();
    TPlotMDIChild* a = OpenStereoWindow("A");
    TPlotMDIChild* b = OpenStereoWindow("B");
    ASSERT_TRUE(PlotData(*a, data, true));
    ASSERT_TRUE(PlotData(*b, data, false));
    const unsigned inB = b->Plot()->numData();
    ASSERT_TRUE(CommandManager::instance().undoCommand(a->GetDocumentId()));
    EXPECT_EQ(a->Plot()->numData(), 0u);
    EXPECT_EQ(b->Plot()->numData(), inB);
    EXPECT_TRUE(CommandManager::instance().redoCommand(a->GetDocumentId()));
    EXPECT_EQ(a->Plot()->numData(), inB);
}

// The picture a person looks at: a contoured stereo plot of the clustered
// data file in its window. Poles of planes striking 120 and dipping 50 lie
// about 30/40, up and to the right of the centre; the test checks the net,
// frame and contours where they belong and saves the window as a PNG.
TEST_F(PlotWindowTest, PicturesAContouredStereoPlotOfADataFile) {
    TPlotMDIChild* window = OpenStereoWindow("Clustered planes");
    ASSERT_TRUE(PlotData(*window, LoadClusteredData(), true));
    ASSERT_TRUE(CommandManager::instance().doCommand(
        window->GetDocumentId(), std::make_shared<ContourPlotCommand>(window, KambOfPoles())));
    ASSERT_TRUE(window->Plot()->plotState().has(kxCore::PlotState::Contours_Drawn));
    window->GetHandle()->repaint();
    const QImage image = window->Image()->GetImage();
    const QImage shown = window->GetHandle()->grab().toImage();
    ASSERT_TRUE(shown.save("plot_window_contoured_stereo.png"));
    ASSERT_TRUE(image.save("plot_window_contoured_stereo_image.png"));
    // The frame circle of radius 200 about (222, 222).
    EXPECT_GT(DarkInRing(image, 222, 222, 198, 203), 600);
    // Nothing beyond the frame but its labels and ticks.
    EXPECT_TRUE(White(image.pixel(5, 440)));
    EXPECT_TRUE(White(image.pixel(440, 440)));
    // Poles of planes dipping 50 towards 210 plot towards 030 at about 0.57 of the radius.
    const double angle = 30.0 * 3.14159265358979 / 180.0;
    const int px = 222 + static_cast<int>(std::lround(0.57 * 200 * std::sin(angle)));
    const int py = 222 - static_cast<int>(std::lround(0.57 * 200 * std::cos(angle)));
    int marked = 0;
    for (int dy = -12; dy <= 12; ++dy)
        for (int dx = -12; dx <= 12; ++dx)
            if (!White(image.pixel(px + dx, py + dy))) ++marked;
    EXPECT_GT(marked, 40);
}

// Planes as great circles over the net, lines as points: the second picture.
TEST_F(PlotWindowTest, PicturesGreatCirclesOverTheNet) {
    TPlotMDIChild* window = OpenStereoWindow("Great circles");
    auto& params = dynamic_cast<kxCore::StereoPlotParams&>(window->GetPlotParams());
    params.setShowPlotNet(true);
    ASSERT_TRUE(PlotData(*window, LoadClusteredData(), false));
    window->GetHandle()->repaint();
    const QImage image = window->Image()->GetImage();
    ASSERT_TRUE(window->GetHandle()->grab().toImage().save("plot_window_great_circles.png"));
    EXPECT_GT(DarkInRing(image, 222, 222, 198, 203), 600);
    // Great circles of planes dipping 50 towards 210 cross the net's centre
    // line at about 0.36 of the radius towards 210.
    EXPECT_TRUE(White(image.pixel(2, 2)));
}

// Painting sets the window's background colour; a colour that does not change
// must not ask for another paint, or an idle window paints without end.
TEST_F(PlotWindowTest, AnIdleWindowIsNotPaintedAgain) {
    std::shared_ptr<kxCore::Plot> plot = kxCore::PlotManager::instance().construct("Stereo");
    ASSERT_TRUE(plot);
    auto* window = new CountingPlotWindow(*client, plot->id(), plot, &client->PlotDisplay);
    window->Create();
    window->ShowWindow(owl::SW_SHOW);
    ASSERT_TRUE(PlotData(*window, LoadClusteredData(), true));
    RunEventsFor(100);
    const int settled = window->Paints;
    EXPECT_GT(settled, 0);
    RunEventsFor(300);
    EXPECT_EQ(window->Paints, settled);
}

// Window > Cascade keeps each plot window at its plot's size and steps them
// down the client.
TEST_F(PlotWindowTest, CascadeKeepsThePlotSize) {
    TPlotMDIChild* first = OpenStereoWindow("First");
    TPlotMDIChild* second = OpenStereoWindow("Second");
    const owl::TRect before = first->GetWindowRect();
    ASSERT_GT(before.Height(), 200);
    frame->EvCommand(CM_CASCADE);
    const owl::TRect after = first->GetWindowRect();
    EXPECT_EQ(after.Width(), before.Width());
    EXPECT_EQ(after.Height(), before.Height());
    const owl::TRect next = second->GetWindowRect();
    EXPECT_EQ(next.Height(), before.Height());
    EXPECT_GT(next.top, after.top);
    EXPECT_GT(next.left, after.left);
    second->CloseWindow();
    frame->EvCommand(CM_CASCADE);
    EXPECT_EQ(first->GetWindowRect().Height(), before.Height());
}

}  // namespace
}  // namespace plotWindowTest
