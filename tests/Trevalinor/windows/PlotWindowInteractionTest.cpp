// The plot window and the mouse: the context menu, data selected by a
// freehand outline and by the region dialog's cone, points placed with Shift,
// and the rubber bands drawn over the shown plot but never into its image.

#include <gtest/gtest.h>

#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>

#include "Trevalinor/dialogs/plotwindow/SelectByRegionDlg.h"
#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/resources/InteractiveDataIds.h"
#include "Trevalinor/resources/PrivateCommandIds.h"
#include "Trevalinor/windows/PlotWindowCommands.h"
#include "ornGraphics/GraphicsPath.h"
#include "tests/Trevalinor/windows/PlotWindowUi.h"
#include "tests/support/gui/Mouse.h"
#include "tlCommand/CommandManager.h"
#include "tlCore/data/LightweightDataStruct.h"
#include "tlCore/data/SelectionManager.h"
#include "tlCore/plots/ContourParams.h"

namespace plotWindowTest {
namespace {

using owl::testing::RightClick;
using tlCommand::CommandManager;
namespace Region = SelectByRegionIds;
constexpr int Separator = 0;
constexpr double Deg = 3.14159265358979323846 / 180.0;

std::vector<int> MenuIds(const owl::testing::Driver& driver) {
    std::vector<int> ids;
    for (const owl::TPopupMenuItem& item : driver.PopupMenus().back()) ids.push_back(item.Id);
    return ids;
}

bool Dark(QRgb p) {
    return qRed(p) < 100 && qGreen(p) < 100 && qBlue(p) < 100;
}

int DarkOnFrame(const QImage& image) {
    int n = 0;
    for (int a = 0; a < 360; ++a)
        for (int r = 199; r <= 201; ++r)
            if (Dark(image.pixel(222 + static_cast<int>(std::lround(r * std::sin(a * Deg))),
                                 222 - static_cast<int>(std::lround(r * std::cos(a * Deg))))))
                ++n;
    return n;
}

// Unit vector of a trend and plunge (x north, y east, z down).
std::array<double, 3> Direction(double trend, double plunge) {
    return {std::cos(plunge * Deg) * std::cos(trend * Deg),
            std::cos(plunge * Deg) * std::sin(trend * Deg), std::sin(plunge * Deg)};
}

// The loaded items whose pole (planes) or direction (lines) lies within the
// half angle of the axis.
std::vector<kxCore::GeoDataId> WithinCone(const std::vector<std::shared_ptr<kxCore::GeoData>>& data,
                                          double trend, double plunge, double halfAngle) {
    const auto axis = Direction(trend, plunge);
    std::vector<kxCore::GeoDataId> ids;
    for (const auto& item : data) {
        const kxCore::LightweightDataStruct& r = *item->data();
        const bool plane = r.getType() == kxCore::GDTypes::GDType_Plane;
        const auto d = plane ? Direction(r.getStrike() - 90.0, 90.0 - r.getDip())
                             : Direction(r.getTrend(), r.getPlunge());
        const double c = axis[0] * d[0] + axis[1] * d[1] + axis[2] * d[2];
        if (std::acos(std::min(1.0, c)) <= halfAngle * Deg) ids.push_back(item->id());
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

TEST_F(PlotWindowUiTest, TheContextMenuOffersWhatThePlotCanDo) {
    using Items = std::vector<int>;
    const struct {
        const char* Type;
        Items Expected;
    } cases[] = {
        {"Stereo",
         {CM_COPY, Separator, CM_SELECTBYREGION, Separator, CM_BEGINFREEHAND, CM_INTERACTIVEPLOT,
          Separator, CM_CONTOUR, Separator, CM_ADDANNOTATION, Separator, CM_PLOTSIZE,
          CM_PLOTOPTIONS, Separator, CM_REFRESHDISPLAY}},
        {"Tangent",
         {CM_COPY, Separator, CM_BEGINFREEHAND, CM_INTERACTIVEPLOT, Separator, CM_CONTOUR,
          Separator, CM_ADDANNOTATION, Separator, CM_PLOTSIZE, CM_PLOTOPTIONS, Separator,
          CM_REFRESHDISPLAY}},
        {"Rose",
         {CM_COPY, Separator, CM_ADDANNOTATION, Separator, CM_PLOTSIZE, CM_PLOTOPTIONS, Separator,
          CM_REFRESHDISPLAY}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Type);
        TPlotMDIChild* window = OpenPlotWindow(c.Type);
        driver.ExpectPopupMenu(0);
        RightClick(*window, {100, 100});
        EXPECT_EQ(MenuIds(driver), c.Expected);
        window->CloseWindow();
    }
}

// The freehand tool end to end: the rows selected are exactly
// the core's selection by the same polygon, and here exactly the planes of
// the cluster; the outline shows over the plot and never enters its image.
TEST_F(PlotWindowUiTest, AFreehandOutlineRoundAClusterSelectsExactlyItsData) {
    TPlotMDIChild* window = PlottedStereoWindow();
    const QImage before = Image(*window);
    driver.ExpectPopupMenu(CM_BEGINFREEHAND);
    RightClick(*window, {60, 420});
    ASSERT_TRUE(window->FreehandActive);
    Drag(*window, Circle({PoleX, PoleY}, 45, 48));
    ASSERT_EQ(window->FreehandPoints.size(), 47u);

    const QImage shown = Shown(*window);
    ASSERT_TRUE(shown.save("plot_window_freehand_outline.png"));
    EXPECT_EQ(Image(*window), before);
    // The outline inverts the white under it.
    EXPECT_TRUE(Dark(shown.pixel(PoleX + 45, PoleY)));
    EXPECT_FALSE(Dark(before.pixel(PoleX + 45, PoleY)));

    ornGraphics::GraphicsPath path;
    for (const owl::TPoint& p : window->FreehandPoints)
        path.push_back({static_cast<float>(p.x), static_cast<float>(p.y)});
    std::vector<kxCore::GeoDataId> core;
    ASSERT_TRUE(window->Plot()->selectData(path, core, true, true));

    // While it runs, the menu ends or finishes it and offers no annotations.
    driver.ExpectPopupMenu(CM_FINISHFREEHAND);
    RightClick(*window, {60, 420});
    EXPECT_EQ(MenuIds(driver),
              (std::vector<int>{CM_COPY, Separator, CM_CANCELFREEHAND, CM_FINISHFREEHAND, Separator,
                                CM_PLOTSIZE, CM_PLOTOPTIONS, Separator, CM_REFRESHDISPLAY}));
    EXPECT_EQ(Stand->Received, std::vector<int>{CM_HIGHLIGHTSELECTION});
    EXPECT_EQ(Stand->Highlighted, core);
    EXPECT_EQ(core, LoadedIds(true));
    EXPECT_FALSE(window->FreehandActive);
    EXPECT_EQ(Shown(*window), before);
}

TEST_F(PlotWindowUiTest, AFreehandOutlineOfTwoPointsSelectsNothingAndEnds) {
    TPlotMDIChild* window = PlottedStereoWindow();
    window->SendCommand(CM_BEGINFREEHAND);
    Drag(*window, {{100, 100}, {150, 100}, {150, 150}});
    driver.ExpectMessage(owl::IDOK);
    window->SendCommand(CM_FINISHFREEHAND);
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].Caption, "Select data error");
    EXPECT_EQ(driver.Messages()[0].Text, "Selection region must contain at least three points.");
    EXPECT_FALSE(window->FreehandActive);
    EXPECT_TRUE(Stand->Received.empty());

    // An outline round nothing says so.
    window->SendCommand(CM_BEGINFREEHAND);
    Drag(*window, Circle({222, 400}, 10, 12));
    driver.ExpectMessage(owl::IDOK);
    window->SendCommand(CM_FINISHFREEHAND);
    ASSERT_EQ(driver.Messages().size(), 2u);
    EXPECT_EQ(driver.Messages()[1].Caption, "Graphical selection");
    EXPECT_EQ(driver.Messages()[1].Text, "No data selected");
    EXPECT_TRUE(Stand->Received.empty());
}

// The region tool end to end: a cone about the poles selects
// exactly the data within its half angle; the cone shows over the plot while
// the dialog is open and no right click opens a menu meanwhile.
TEST_F(PlotWindowUiTest, AConeSelectsTheDataWithinItsHalfAngle) {
    TPlotMDIChild* window = PlottedStereoWindow();
    const QImage before = Image(*window);
    driver.ExpectPopupMenu(CM_SELECTBYREGION);
    RightClick(*window, {60, 420});
    ASSERT_TRUE(window->RegionActive);
    ASSERT_NE(owl::testing::Driver::FindModeless(Region::Dialog), nullptr);
    RightClick(*window, {60, 420});  // no menu: the strict driver would fail on one
    driver.PlayModeless(Region::Dialog, owl::testing::DialogScript()
                                            .Slide(Region::AzimuthSlider, 30)
                                            .Slide(Region::PlungeSlider, 40)
                                            .Slide(Region::HalfAngleSlider, 15));
    const QImage shown = Shown(*window);
    ASSERT_TRUE(shown.save("plot_window_region_cone.png"));
    EXPECT_NE(shown, before);
    EXPECT_EQ(Image(*window), before);

    driver.PlayModeless(Region::Dialog, owl::testing::DialogScript().Press(owl::IDOK));
    const auto expected = WithinCone(Loaded, 30, 40, 15);
    EXPECT_EQ(expected.size(), 60u);
    EXPECT_EQ(Stand->Received, std::vector<int>{CM_HIGHLIGHTSELECTION});
    EXPECT_EQ(Stand->Highlighted, expected);
    EXPECT_FALSE(window->RegionActive);
    EXPECT_FALSE(window->RegionDlg);
    EXPECT_EQ(Shown(*window), before);
}

// Undo regenerates the plot into its image while the cone dialog is open
// (as it does in a window without the dialog), and repaints show the cone
// once over it; Cancel leaves the image as it was.
TEST_F(PlotWindowUiTest, UndoAndRepaintsWhileTheConeIsOpenKeepThePlotAndTheCone) {
    kxCore::ContourParams kamb;
    kamb.contourMethod() = kxCore::Contour_Kamb;
    kamb.signifSigma() = 2.0;
    kamb.gridSize() = 50;
    kamb.types().planes(true);
    auto contouredThenUndone = [&](TPlotMDIChild* w, bool withCone) {
        EXPECT_TRUE(CommandManager::instance().doCommand(
            w->GetDocumentId(), std::make_shared<ContourPlotCommand>(w, kamb)));
        if (withCone) {
            w->SendCommand(CM_SELECTBYREGION);
            driver.PlayModeless(Region::Dialog,
                                owl::testing::DialogScript().Slide(Region::HalfAngleSlider, 30));
        }
        EXPECT_TRUE(CommandManager::instance().undoCommand(w->GetDocumentId()));
        w->GetClientHandle()->repaint();
    };
    TPlotMDIChild* reference = PlottedStereoWindow("Without the cone");
    contouredThenUndone(reference, false);
    const QImage undone = Image(*reference);
    reference->Changed = false;
    reference->CloseWindow();

    TPlotMDIChild* window = PlottedStereoWindow();
    contouredThenUndone(window, true);
    EXPECT_EQ(Image(*window), undone);
    EXPECT_GT(DarkOnFrame(undone), 500);
    const QImage withCone = Shown(*window);
    EXPECT_NE(withCone, undone);
    window->Refresh();
    window->GetClientHandle()->repaint();
    EXPECT_EQ(Shown(*window), withCone);

    driver.PlayModeless(Region::Dialog, owl::testing::DialogScript().Press(owl::IDCANCEL));
    EXPECT_FALSE(window->RegionActive);
    EXPECT_TRUE(Stand->Received.empty());
    EXPECT_EQ(Image(*window), undone);
    EXPECT_EQ(Shown(*window), undone);
}

// Shift + click places a point only where the plot takes overlays and no
// graphical selection runs: never on a rose plot, never in the middle of a
// freehand outline or with the region dialog open.
TEST_F(PlotWindowUiTest, ShiftClickPlacesAPointOnlyWhereOneCanGo) {
    TPlotMDIChild* rose = OpenPlotWindow("Rose");
    owl::testing::Click(*rose, {222, 222}, owl::MK_SHIFT);
    EXPECT_FALSE(rose->InteractiveMode);
    rose->CloseWindow();

    TPlotMDIChild* window = PlottedStereoWindow();
    window->SendCommand(CM_BEGINFREEHAND);
    Drag(*window, Circle({PoleX, PoleY}, 30, 12), owl::MK_SHIFT);
    EXPECT_FALSE(window->InteractiveMode);
    EXPECT_EQ(window->FreehandPoints.size(), 11u);
    window->SendCommand(CM_CANCELFREEHAND);

    window->SendCommand(CM_SELECTBYREGION);
    owl::testing::Click(*window, {PoleX, PoleY}, owl::MK_SHIFT);
    EXPECT_FALSE(window->InteractiveMode);
    driver.PlayModeless(Region::Dialog, owl::testing::DialogScript().Press(owl::IDCANCEL));
    EXPECT_EQ(window->Plot()->overlays().size(), 0u);
}

TEST_F(PlotWindowUiTest, CancellingTheInteractiveDialogAddsNothingAndClearsTheMarker) {
    TPlotMDIChild* window = PlottedStereoWindow();
    const QImage before = Image(*window);
    owl::testing::MouseDown(*window, {PoleX, PoleY}, owl::MK_SHIFT);
    EXPECT_TRUE(window->InteractiveMode);
    const QImage marked = Shown(*window);
    ASSERT_TRUE(marked.save("plot_window_interactive_marker.png"));
    EXPECT_NE(marked, before);
    EXPECT_EQ(Image(*window), before);
    // Ctrl alone keeps the mode: the point is not finished yet.
    owl::testing::MouseUp(*window, {PoleX, PoleY}, owl::MK_CONTROL);
    EXPECT_TRUE(window->InteractiveMode);
    driver.ExpectDialog(InteractiveDataIds::Dialog).Press(owl::IDCANCEL);
    owl::testing::Click(*window, {PoleX + 10, PoleY});
    EXPECT_FALSE(window->InteractiveMode);
    EXPECT_FALSE(window->Plot()->hasOverlays());
    EXPECT_EQ(CommandManager::instance().size(window->GetDocumentId()), 1u);
    EXPECT_EQ(Shown(*window), before);
}

TEST_F(PlotWindowUiTest, ClosingTheWindowClosesItsRegionDialog) {
    TPlotMDIChild* window = PlottedStereoWindow();
    window->SendCommand(CM_SELECTBYREGION);
    ASSERT_NE(owl::testing::Driver::FindModeless(Region::Dialog), nullptr);
    window->Changed = false;
    window->CloseWindow();
    EXPECT_EQ(owl::testing::Driver::FindModeless(Region::Dialog), nullptr);
    EXPECT_TRUE(client->GetMDIChildren().empty());
}

TEST_F(PlotWindowUiTest, ADoubleClickAwayFromAnnotationsAsksForTheName) {
    TPlotMDIChild* window = PlottedStereoWindow();
    owl::testing::DoubleClick(*window, {100, 100});
    EXPECT_EQ(Stand->Received, std::vector<int>{CM_SETNAME});
}

}  // namespace
}  // namespace plotWindowTest
