// The plot window's part in the fault analysis: the axes it found, drawn
// into the plot.

#include <exception>

#include "Trevalinor/windows/PlotWindow.h"
#include "tlCore/analysis/AnalyzeFaultParams.h"
#include "tlCore/data/SpecialData.h"

// Each result whose record is a P axis or Sig1, a T axis or Sig3, or a Sig2 is inserted as a
// special point at its azimuth and plunge, sized by the record's magnitude. These take the fault,
// line and lineation styles respectively. Null records and every other type are skipped.
void TPlotMDIChild::AddResultData(const std::list<kxCore::SpecialData>& results,
                                  const kxCore::AnalyzeFaultParams& params) {
    using kxCore::GDTypes;
    // Without a plot nothing is inserted, and Changed is left as it was.
    if (!WindowPlot) return;
    const kxCore::PlotSymbols& symbols = params.getPlotSymbols();
    const ornGraphics::GraphicsStyle pStyle = symbols.faultStyle();
    const ornGraphics::GraphicsStyle tStyle = symbols.lineStyle();
    const ornGraphics::GraphicsStyle middleStyle = symbols.lineationStyle();
    try {
        for (const kxCore::SpecialData& result : results) {
            const kxCore::LightweightDataStruct* record = result.data();
            if (!record) continue;
            // Points into one of the three local style copies, which outlive the loop.
            const ornGraphics::GraphicsStyle* style = nullptr;
            switch (record->getType()) {
                case GDTypes::GDType_PAxis:
                case GDTypes::GDType_Sig1:
                    style = &pStyle;
                    break;
                case GDTypes::GDType_TAxis:
                case GDTypes::GDType_Sig3:
                    style = &tStyle;
                    break;
                case GDTypes::GDType_Sig2:
                    style = &middleStyle;
                    break;
                default:
                    continue;
            }
            WindowPlot->insert(kxCore::PackedOrientation(result.getAz(), result.getPl()),
                               kxCore::GeoDataId::badId(), *style, kxCore::Plot_Special,
                               record->magnitude());
        }
        // The plot is regenerated once, after all inserts.
        ClearDisplay();
        WindowPlot->generatePlot();
    } catch (const std::exception&) {
        // An exception ends the loop: later results are skipped, the user is notified, and Changed
        // is still set below.
        Notify("Error adding data", "An error occurred adding data to the plot");
    }
    Changed = true;
    // The new points show at once, not at the next repaint.
    Invalidate();
}
