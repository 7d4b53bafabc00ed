/*
 * Seismic variant of the contour dialog: the base handles the shared controls, and this class adds
 * the starting velocity and the velocity step. Both are read back only after the base's CanClose
 * has stored the shared values. Closing also sets the contour method to seismic.
 */
#include "Trevalinor/dialogs/contour/ContourSeismicDlg.h"

#include "Trevalinor/dialogs/controls/NumberText.h"
#include "Trevalinor/shell/DialogControls.h"

namespace {

// Six characters per velocity edit.
constexpr owl::uint VelocityLimit = 6;

// The velocity is the number LeadingDecimal reads from the start of the edit's text.
double ReadVelocity(const owl::TEdit& edit) {
    std::string text;
    GetControlText(&edit, text);
    return LeadingDecimal(text);
}

}  // namespace

TContourSeismicDlg::TContourSeismicDlg(TData& data, const std::string& datasetName,
                                       std::list<std::string>* attributes,
                                       std::list<std::string>* stations, owl::TWindow* parent,
                                       const owl::TResId& resource, owl::TModule* module)
    : TContourDlgBase(data, datasetName, attributes, stations, parent, resource, module),
      StartVelocityEdit(this, ContourIds::StartVelocity, VelocityLimit),
      VelocityIntervalEdit(this, ContourIds::VelocityInterval, VelocityLimit) {}

void TContourSeismicDlg::SetupWindow() {
    TContourDlgBase::SetupWindow();
    TContourDlgBase::TransferToControls();
    SetControlText(&StartVelocityEdit, FixedNumberText(Params().startingContour(), 2));
    SetControlText(&VelocityIntervalEdit, FixedNumberText(Params().contourInterval(), 2));
}

bool TContourSeismicDlg::CanClose() {
    if (!TContourDlgBase::CanClose()) return false;
    kxCore::ContourParams& params = Params();
    // The start and the interval reuse the parameters' contour fields, so after this OK they hold
    // velocities rather than sigma values.
    params.startingContour() = ReadVelocity(StartVelocityEdit);
    params.contourInterval() = ReadVelocity(VelocityIntervalEdit);
    params.contourMethod() = kxCore::Contour_Seismic;
    return true;
}
