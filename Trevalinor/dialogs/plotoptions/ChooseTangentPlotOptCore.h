#pragma once

// ChooseTangentPlotOptCore: the tangent plot's own options on a
// TangentPlotParams: tangent scaling, and the net switch, which the page
// shows disabled and hidden and writes back as it was.

#include "platform/owl/Controls.h"
#include "tlCore/plots/TangentPlotParams.h"

class ChooseTangentPlotOptCore {
public:
    ChooseTangentPlotOptCore(kxCore::TangentPlotParams* params, owl::TWindow* owner);
    virtual ~ChooseTangentPlotOptCore();

    // The two check-box wrappers on the owner (which deletes them).
    void CreateControls();
    void TransferToControls();
    void TransferFromControls();

protected:
    kxCore::TangentPlotParams* Params;
    owl::TCheckBox* ShowNetCheck = nullptr;
    owl::TCheckBox* TangentScalingCheck = nullptr;
    owl::TWindow* Owner;
};
