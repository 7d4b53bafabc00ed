/*
 * Builds the option page for a plot kind, using dynamic_cast to check that the parameters are of
 * the matching type. A mismatch or an unknown kind falls through to a null result. The caller owns
 * the returned page.
 */
#include "Trevalinor/dialogs/plotoptions/PlotTypePages.h"

#include "Trevalinor/dialogs/plotoptions/ChooseRosePlotOptPage.h"
#include "Trevalinor/dialogs/plotoptions/ChooseStereoPlotOptPage.h"
#include "Trevalinor/dialogs/plotoptions/ChooseTangentPlotOptPage.h"
#include "Trevalinor/resources/RosePlotOptIds.h"
#include "Trevalinor/resources/StereoPlotOptIds.h"
#include "Trevalinor/resources/TangentPlotOptIds.h"

std::unique_ptr<owl::TPropertyPage> MakePlotTypePage(TWindowKind kind, owl::TPropertySheet& sheet,
                                                     kxCore::PlotParams& params,
                                                     ornShared::MaskedBase<unsigned int>& flags,
                                                     kxCore::WhatToPlot* plotChoice) {
    switch (kind) {
        case TWindowKind::Rose:
            // The cast returns null when the dynamic type differs; for example, the Stereo kind
            // with RosePlotParams skips the return, reaches the break and ends at nullptr.
            if (auto* rose = dynamic_cast<kxCore::RosePlotParams*>(&params))
                return std::make_unique<TChooseRosePlotOptPage>(
                    &flags, rose, &sheet, 0, "Rose Plot Options", RosePlotOptIds::Dialog);
            break;
        case TWindowKind::Stereo:
            if (auto* stereo = dynamic_cast<kxCore::StereoPlotParams*>(&params))
                return std::make_unique<TChooseStereoPlotOptPage>(plotChoice, &flags, stereo,
                                                                  &sheet, 0, "Stereo Plot Options",
                                                                  StereoPlotOptIds::Dialog);
            break;
        case TWindowKind::Tangent:
            if (auto* tangent = dynamic_cast<kxCore::TangentPlotParams*>(&params))
                return std::make_unique<TChooseTangentPlotOptPage>(
                    &flags, tangent, &sheet, 0, "Tangent Plot Options", TangentPlotOptIds::Dialog);
            break;
        default:
            break;
    }
    // Reached by every failed cast and by the default case.
    return nullptr;
}
