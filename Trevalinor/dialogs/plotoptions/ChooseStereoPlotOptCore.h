#pragma once

// ChooseStereoPlotOptCore: the stereo plot's own options (projection,
// hemisphere, net and its kind, slip vectors, accurate great circles) on a
// StereoPlotParams. The options are written when the owner applies; before
// that, SetChangeFlags compares the controls with the stored options and
// flags a switched hemisphere (Hemisphere_Changed) and a changed great-circle
// accuracy (Display_Options_Changed).

#include "ornShared/MaskedBase.h"
#include "platform/owl/Controls.h"
#include "tlCore/plots/StereoPlotParams.h"
#include "tlCore/plots/WhatToPlot.h"

class ChooseStereoPlotOptCore {
public:
    // plotChoice: the data page's choice in the same sheet, or null.
    ChooseStereoPlotOptCore(kxCore::WhatToPlot* plotChoice,
                            ornShared::MaskedBase<unsigned int>* changeFlags,
                            kxCore::StereoPlotParams* params, owl::TWindow* owner);
    virtual ~ChooseStereoPlotOptCore();

    // The eight control wrappers on the owner (which deletes them).
    void CreateControls();
    void TransferToControls();
    void TransferFromControls();
    void SetChangeFlags();
    // The net kind can be chosen only while the net is shown.
    void UpdateNetTypeControl();

protected:
    kxCore::WhatToPlot* PlotChoice;
    ornShared::MaskedBase<unsigned int>* ChangeFlags;
    kxCore::StereoPlotParams* Params;
    owl::TRadioButton* EqualAreaRadio = nullptr;
    owl::TRadioButton* EqualAngleRadio = nullptr;
    owl::TRadioButton* LowerHemRadio = nullptr;
    owl::TRadioButton* UpperHemRadio = nullptr;
    owl::TCheckBox* ShowNetCheck = nullptr;
    owl::TComboBox* NetTypeCombo = nullptr;
    owl::TCheckBox* SlipVectorsCheck = nullptr;
    owl::TCheckBox* AccurateCirclesCheck = nullptr;
    owl::TWindow* Owner;
};
