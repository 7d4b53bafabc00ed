#pragma once

// What the tests of the plot window's mouse tools, annotations and output
// share: an MDI client that stands in for the commands the window sends it
// (the highlight after a selection, the name dialog, the refresh after
// interactive data), the modal driver, and pictures of what the window shows.

#include <QImage>
#include <vector>

#include "tests/Trevalinor/windows/PlotWindowFixture.h"
#include "tests/support/gui/Driver.h"
#include "tlCore/data/GeoDataId.h"
#include "tlCore/plots/PlotAnnotation.h"

namespace plotWindowTest {

class StandInClient : public TTalvioMDIClient {
public:
    std::vector<int> Received;
    // The current selection as the highlight command found it.
    std::vector<kxCore::GeoDataId> Highlighted;

    void HighlightSelection();
    void SetName();
    void RefreshAll();

    DECLARE_RESPONSE_TABLE(StandInClient);
};

class PlotWindowUiTest : public PlotWindowTest {
protected:
    TTalvioMDIClient* MakeClient() override;

    // What the window's client area shows now (the image, the annotations
    // and whatever follows the mouse), and the window's plot image.
    static QImage Shown(TPlotMDIChild& window);
    static QImage Image(TPlotMDIChild& window);
    // The pixels of a part of a picture, for comparing two pictures there.
    static QImage Part(const QImage& picture, const QRect& area);
    // Presses at the first point, moves through the others and lets go at the last.
    static void Drag(TPlotMDIChild& window, const std::vector<owl::TPoint>& points,
                     owl::uint modKeys = 0);
    // n points on a circle about a centre, in client pixels.
    static std::vector<owl::TPoint> Circle(const owl::TPoint& centre, int radius, int n);
    // The ids of the planes (or of the lines) of the loaded dataset, ascending.
    std::vector<kxCore::GeoDataId> LoadedIds(bool planes) const;
    // An annotation added through the context menu and the dialog, with its
    // box shown; null when none was added.
    std::shared_ptr<kxCore::PlotAnnotation> AddAnnotation(TPlotMDIChild& window,
                                                          const std::string& text);
    // The clustered data plotted in a new stereo window, planes as poles.
    TPlotMDIChild* PlottedStereoWindow(const std::string& title = "Clustered planes");

    StandInClient* Stand = nullptr;
    std::vector<std::shared_ptr<kxCore::GeoData>> Loaded;
    owl::testing::Driver driver;
};

// Where the clustered data lie on a default stereo plot: the poles of the
// planes about 030/40 and the lines about 300/40.
constexpr int PoleX = 279, PoleY = 123, LineX = 118, LineY = 162;

}  // namespace plotWindowTest
