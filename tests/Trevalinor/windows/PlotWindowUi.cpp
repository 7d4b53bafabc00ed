/*
 * Helpers for the plot window UI tests: a client that records the commands it receives, pictures
 * of the window on screen and of its off-screen image, synthetic mouse drags, and a stereo window
 * plotted from the clustered data file. MakeClient puts a StandInClient in place of the usual
 * client, so tests can read its Received and Highlighted. PlottedStereoWindow keeps the loaded
 * items in Loaded, which LoadedIds then filters by type.
 */
#include "tests/Trevalinor/windows/PlotWindowUi.h"

#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "Trevalinor/resources/ChooseNameIds.h"
#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/resources/CreatePlotLabelIds.h"
#include "Trevalinor/resources/PrivateCommandIds.h"
#include "tests/support/gui/Mouse.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/GDTypes.h"
#include "tlCore/data/LightweightDataStruct.h"
#include "tlCore/data/SelectionManager.h"
#include "tlCore/plots/AnnotationManager.h"

namespace plotWindowTest {

// Only these three commands are routed to the recorder; every other command is looked up in the
// base client's table.
DEFINE_RESPONSE_TABLE1(StandInClient, TTalvioMDIClient)
EV_COMMAND(CM_HIGHLIGHTSELECTION, HighlightSelection), EV_COMMAND(CM_SETNAME, SetName),
    EV_COMMAND(CM_REFRESHALL, RefreshAll), END_RESPONSE_TABLE;

void StandInClient::HighlightSelection() {
    Received.push_back(CM_HIGHLIGHTSELECTION);
    // The selection is captured when the command arrives, so a test sees what was selected at the
    // moment the window sent it.
    Highlighted = kxCore::SelectionManager::instance().getSelectedData(
        kxCore::SelectionManager::Current_Selection);
}

void StandInClient::SetName() {
    Received.push_back(CM_SETNAME);
}

void StandInClient::RefreshAll() {
    Received.push_back(CM_REFRESHALL);
    // After recording, the client's own refresh still runs, so the windows redraw as they normally
    // would.
    CmRefreshAll();
}

TTalvioMDIClient* PlotWindowUiTest::MakeClient() {
    Stand = new StandInClient();
    return Stand;
}

QImage PlotWindowUiTest::Shown(TPlotMDIChild& window) {
    // Both pictures are converted to RGB32, so pixels from the screen grab and from the image
    // compare in one format.
    return window.GetClientHandle()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage PlotWindowUiTest::Image(TPlotMDIChild& window) {
    return window.Image()->GetImage().convertToFormat(QImage::Format_RGB32);
}

QImage PlotWindowUiTest::Part(const QImage& picture, const QRect& area) {
    return picture.copy(area);
}

void PlotWindowUiTest::Drag(TPlotMDIChild& window, const std::vector<owl::TPoint>& points,
                            owl::uint modKeys) {
    // With no points, not even a press is sent.
    if (points.empty()) return;
    owl::testing::MouseDown(window, points.front(), modKeys);
    // Every point after the first is a move with the same keys held, and the release is at the
    // last point, so a single point makes a click with no moves.
    for (std::size_t i = 1; i < points.size(); ++i)
        owl::testing::MouseMove(window, points[i], modKeys);
    owl::testing::MouseUp(window, points.back(), modKeys);
}

std::vector<owl::TPoint> PlotWindowUiTest::Circle(const owl::TPoint& centre, int radius, int n) {
    std::vector<owl::TPoint> points;
    for (int i = 0; i < n; ++i) {
        // Points are evenly spaced and start to the right of the centre. For example, radius 10
        // and n 4 give (cx+10,cy), (cx,cy+10), (cx-10,cy) and (cx,cy-10).
        const double a = 2.0 * 3.14159265358979 * i / n;
        points.emplace_back(centre.x + static_cast<int>(std::lround(radius * std::cos(a))),
                            centre.y + static_cast<int>(std::lround(radius * std::sin(a))));
    }
    return points;
}

std::vector<kxCore::GeoDataId> PlotWindowUiTest::LoadedIds(bool planes) const {
    std::vector<kxCore::GeoDataId> ids;
    for (const auto& item : Loaded) {
        const bool plane = item->data()->getType() == kxCore::GDTypes::GDType_Plane;
        if (plane == planes) ids.push_back(item->id());
    }
    // Sorted, so comparisons with ids read back from the window do not depend on load order.
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::shared_ptr<kxCore::PlotAnnotation> PlotWindowUiTest::AddAnnotation(TPlotMDIChild& window,
                                                                        const std::string& text) {
    driver.ExpectPopupMenu(CM_ADDANNOTATION);
    driver.ExpectDialog(CreatePlotLabelIds::Dialog)
        .SetText(ChooseNameIds::NameEdit, text)
        .Check(CreatePlotLabelIds::ShowBox)
        .Press(owl::IDOK);
    owl::testing::RightClick(window, {60, 420});
    // Returns null when the dialog left the window without any annotation.
    if (!window.Annotations || window.Annotations->annotations().empty()) return nullptr;
    return window.Annotations->annotations().back();
}

TPlotMDIChild* PlotWindowUiTest::PlottedStereoWindow(const std::string& title) {
    TPlotMDIChild* window = OpenStereoWindow(title);
    Loaded = LoadClusteredData();
    EXPECT_TRUE(PlotData(*window, Loaded, true));
    // Repainting now means Shown pictures the drawn plot straight away.
    window->GetClientHandle()->repaint();
    return window;
}

}  // namespace plotWindowTest
