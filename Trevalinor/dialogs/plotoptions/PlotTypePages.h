#pragma once

// The option page of a plot kind for the plot sheets: "Rose Plot Options"
// (2070), "Stereo Plot Options" (3050) or "Tangent Plot Options" (2095) on
// parameters of that kind, or null when the parameters are of another kind.
// plotChoice (the quick plot's data choice) is used by the stereo page only.

#include <memory>

#include "Trevalinor/resources/WindowKind.h"
#include "ornShared/MaskedBase.h"
#include "platform/owl/PropertySheet.h"
#include "tlCore/plots/PlotParams.h"
#include "tlCore/plots/WhatToPlot.h"

std::unique_ptr<owl::TPropertyPage> MakePlotTypePage(TWindowKind kind, owl::TPropertySheet& sheet,
                                                     kxCore::PlotParams& params,
                                                     ornShared::MaskedBase<unsigned int>& flags,
                                                     kxCore::WhatToPlot* plotChoice);
