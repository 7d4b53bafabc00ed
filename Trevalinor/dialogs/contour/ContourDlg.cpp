/*
 * Implements the contour dialog's own controls on top of the shared base and the data-kind
 * checkboxes of AnalyzeDataTypeCore. SetupWindow fills the base controls, then the kind boxes,
 * then the method, level and sigma fields from the parameters, and at the end greys fields to
 * match the radio buttons. CanClose checks the kinds and reads the numbers into locals through
 * ReadLevels. Only then does the base's CanClose store its values, and after that the contour
 * settings are written, so a refused field leaves the parameters as they were.
 */
#include "Trevalinor/dialogs/contour/ContourDlg.h"

#include "Trevalinor/dialogs/controls/NumberText.h"
#include "Trevalinor/resources/AnalyzeDataTypeIds.h"
#include "Trevalinor/shell/DialogControls.h"

namespace Kinds = AnalyzeDataTypeIds;
using kxCore::ContourParams;

namespace {

// Text limits handed to the control constructors: 5 characters for the count edit, 10 for each
// combo.
constexpr owl::uint CountLimit = 5, ComboLimit = 10;
// Upper bound of an accepted contour count; ReadLevels refuses 0 and anything above this.
constexpr long MaxContours = 1000;

// Fills a combo from one of ContourParams' static string-list functions, such as
// ContourParams::smoothingStrings.
void FillCombo(owl::TComboBox& combo, void (*strings)(std::list<std::string>&)) {
    std::list<std::string> names;
    strings(names);
    FillComboBox(&combo, names);
}

// A positive finite number, the field's whole text (blanks around it aside).
bool ReadPositive(const owl::TWindow& field, double& value) {
    std::string text;
    GetControlText(&field, text);
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return false;
    // Trims both ends: for "  2.5 " first is 2 and the last non-blank is 4, so substr(2, 3) gives
    // "2.5".
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    double read = 0.0;
    // Zero, negatives and unreadable text are refused; value is written only on success, so the
    // caller's value stays otherwise.
    if (!ReadFiniteNumber(text, read) || read <= 0.0) return false;
    value = read;
    return true;
}

}  // namespace

DEFINE_RESPONSE_TABLE1(TContourDlg, TContourDlgBase)
EV_BN_CLICKED(ContourIds::Kamb, BnContourMethodClicked),
    EV_BN_CLICKED(ContourIds::OnePercent, BnContourMethodClicked),
    EV_BN_CLICKED(ContourIds::CountLevels, BnContourLevelModeClicked),
    EV_BN_CLICKED(ContourIds::IntervalLevels, BnContourLevelModeClicked),
    EV_BN_CLICKED(AnalyzeDataTypeIds::Faults, BnContourDataTypeClicked),
    EV_BN_CLICKED(AnalyzeDataTypeIds::Planes, BnContourDataTypeClicked),
    EV_BN_CLICKED(AnalyzeDataTypeIds::Lineations, BnContourLineationsClicked), END_RESPONSE_TABLE;

TContourDlg::TContourDlg(TData& data, const std::string& datasetName,
                         std::list<std::string>* attributes, std::list<std::string>* stations,
                         owl::TWindow* parent, const owl::TResId& resource, owl::TModule* module)
    : TContourDlgBase(data, datasetName, attributes, stations, parent, resource, module),
      AnalyzeDataTypeCore(data.Kinds, this),
      KambButton(this, ContourIds::Kamb),
      OnePercentButton(this, ContourIds::OnePercent),
      CountLevelsButton(this, ContourIds::CountLevels),
      IntervalLevelsButton(this, ContourIds::IntervalLevels),
      CountEdit(this, ContourIds::Count, CountLimit),
      IntervalCombo(this, ContourIds::Interval, ComboLimit),
      SmoothingCombo(this, ContourIds::Smoothing, ComboLimit),
      StartSigmaCombo(this, ContourIds::StartSigma, ComboLimit),
      SignifSigmaCombo(this, ContourIds::SignifSigma, ComboLimit) {
    // Called in the body, once every member control above has been constructed.
    AnalyzeDataTypeCore::CreateControls();
}

void TContourDlg::SetupWindow() {
    TContourDlgBase::SetupWindow();
    TContourDlgBase::TransferToControls();
    // The base's controls first, then the kind boxes; ShowKinds later reads the boxes' state as
    // this transfer left it.
    AnalyzeDataTypeCore::TransferToControls();
    const ContourParams& params = Params();
    const bool kamb = params.contourMethod() == kxCore::Contour_Kamb;
    SetCheckBoxState(&KambButton, kamb);
    SetCheckBoxState(&OnePercentButton, !kamb);
    SetControlText(&CountEdit, std::to_string(params.numContours()));
    SetCheckBoxState(&CountLevelsButton, !params.useContourInterval());
    SetCheckBoxState(&IntervalLevelsButton, params.useContourInterval());
    // Greys the count edit or the interval combo to match the radio button just set.
    BnContourLevelModeClicked();

    // Each combo gets its preset strings and then shows the parameter's value; ShowInCombo sets
    // the text even when that value is not among the presets.
    FillCombo(SmoothingCombo, &ContourParams::smoothingStrings);
    std::string smoothing;
    ContourParams::stringFromSmoothing(params.contourSmoothing(), smoothing);
    ShowInCombo(SmoothingCombo, smoothing);
    FillCombo(SignifSigmaCombo, &ContourParams::signifSigmaStrings);
    ShowInCombo(SignifSigmaCombo, ShortestNumberText(params.signifSigma()));
    FillCombo(StartSigmaCombo, &ContourParams::startSigmaStrings);
    ShowInCombo(StartSigmaCombo, ShortestNumberText(params.startingContour()));
    FillCombo(IntervalCombo, &ContourParams::intervalSigmaStrings);
    ShowInCombo(IntervalCombo, ShortestNumberText(params.contourInterval()));

    ShowKinds();
    // Runs last, so that GridDensityCombo (filled by the base) and SignifSigmaCombo are enabled to
    // suit the chosen method.
    BnContourMethodClicked();
}

void TContourDlg::ShowKinds() {
    const kxCore::GDTypeCollector& types = Params().types();
    const struct {
        owl::TCheckBox* Box;
        unsigned Kind;
        bool Named;
    } kinds[] = {{FaultsBox, kxCore::DatasetContains::Faults, types.faults()},
                 {LinesBox, kxCore::DatasetContains::Lines, types.lines()},
                 {PlanesBox, kxCore::DatasetContains::Planes, types.planes()},
                 {LineationsBox, kxCore::DatasetContains::Lineations, types.lineations()},
                 {SpecialBox, kxCore::DatasetContains::Special, types.special()}};
    // A box is ticked only when the plot shows its kind and either the parameters name it or it is
    // already ticked; for a kind the plot lacks, the box is cleared.
    for (const auto& kind : kinds) {
        const bool shown = Available.has(kind.Kind);
        SetCheckBoxState(kind.Box, shown && (kind.Named || GetCheckBoxState(kind.Box)));
    }
}

void TContourDlg::BnContourMethodClicked() {
    // The grid density applies to 1% area counting only, and the significance sigma to Kamb only.
    EnableControl(&GridDensityCombo, GetCheckBoxState(&OnePercentButton));
    EnableControl(&SignifSigmaCombo, GetCheckBoxState(&KambButton));
}

void TContourDlg::BnContourLevelModeClicked() {
    const bool counting = GetCheckBoxState(&CountLevelsButton);
    EnableControl(&CountEdit, counting);
    EnableControl(&IntervalCombo, !counting);
}

bool TContourDlg::ReadLevels(unsigned& count, double& interval, double& sigma) {
    // Only the active level mode is read; the other out-parameter keeps the value passed in.
    if (GetCheckBoxState(&CountLevelsButton)) {
        std::string text;
        GetControlText(&CountEdit, text);
        long read = 0;
        // "1000" passes; "0" and "1001" are refused.
        if (!ReadLeadingInteger(text, read) || read < 1 || read > MaxContours) {
            NotifyError("Contour Error", "The requested contour count is empty or invalid.");
            return false;
        }
        count = static_cast<unsigned>(read);
    } else if (!ReadPositive(IntervalCombo, interval)) {
        NotifyError("Contour Error", "The requested contour interval is empty or invalid.");
        return false;
    }
    // The significance applies to Kamb counting only; with 1% area its field
    // is greyed and a value it holds is kept unread.
    if (GetCheckBoxState(&KambButton) && !ReadPositive(SignifSigmaCombo, sigma)) {
        NotifyError("Contour Error", "The requested significance sigma is empty or invalid.");
        return false;
    }
    return true;
}

bool TContourDlg::CanClose() {
    if (!AnyDataTypeChecked()) {
        NotifyError(
            "Contour data",
            "Please select the data type(s) you want to contour.\nOr, select 'Cancel' to exit");
        return false;
    }
    ContourParams& params = Params();
    // The locals start at the stored values, so the mode not read, and the sigma under 1% area,
    // are written back unchanged.
    unsigned count = params.numContours();
    double interval = params.contourInterval(), sigma = params.signifSigma();
    if (!ReadLevels(count, interval, sigma)) return false;
    // The base check runs after the numbers are read, so when one is refused nothing is stored
    // yet, the base's values included.
    if (!TContourDlgBase::CanClose()) return false;

    params.contourMethod() =
        GetCheckBoxState(&KambButton) ? kxCore::Contour_Kamb : kxCore::Contour_One_Percent;
    const bool byInterval = !GetCheckBoxState(&CountLevelsButton);
    // Only the active mode's value is stored; the other keeps its former setting.
    params.useContourInterval(byInterval);
    if (byInterval)
        params.contourInterval() = interval;
    else
        params.numContours() = count;
    std::string text;
    GetComboBoxText(&SmoothingCombo, text);
    params.contourSmoothing(text);
    // With Kamb off, sigma still holds the stored value, so this assignment keeps it.
    params.signifSigma() = sigma;
    double start = 0.0;
    // The starting sigma is optional: text that is not a finite number leaves the stored start as
    // it was.
    if (GetComboBoxText(&StartSigmaCombo, text) && ReadFiniteNumber(text, start))
        params.startingContour() = start;
    // The ticked kinds go into the parameters' type collector last, after every check has passed.
    TransferDataTypesFromControls(params.types());
    return true;
}
