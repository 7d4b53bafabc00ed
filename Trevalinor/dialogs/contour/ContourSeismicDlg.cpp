#include "Trevalinor/dialogs/contour/ContourSeismicDlg.h"

#include <iomanip>
#include <locale>
#include <sstream>

#include "Trevalinor/dialogs/analysis/DialogNumbers.h"
#include "Trevalinor/shell/DialogControls.h"

namespace Ids = ContourIds;

namespace {

constexpr owl::uint VelocityLimit = 6;

// Two decimals, whatever the user's locale.
std::string VelocityText(double value) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::fixed << std::setprecision(2) << value;
    return text.str();
}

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
      StartVelocityEdit(this, Ids::StartVelocity, VelocityLimit),
      VelocityIntervalEdit(this, Ids::VelocityInterval, VelocityLimit) {}

void TContourSeismicDlg::SetupWindow() {
    TContourDlgBase::SetupWindow();
    TContourDlgBase::TransferToControls();
    SetControlText(&StartVelocityEdit, VelocityText(Params().startingContour()));
    SetControlText(&VelocityIntervalEdit, VelocityText(Params().contourInterval()));
}

bool TContourSeismicDlg::CanClose() {
    if (!TContourDlgBase::CanClose()) return false;
    kxCore::ContourParams& params = Params();
    params.startingContour() = ReadVelocity(StartVelocityEdit);
    params.contourInterval() = ReadVelocity(VelocityIntervalEdit);
    params.contourMethod() = kxCore::Contour_Seismic;
    return true;
}
