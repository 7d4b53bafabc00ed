/*
 * Fills the caller's DecimateParams from a modal form. SetupWindow shows the stored method and
 * interval, and the radio handlers grey the fields that the chosen method does not use. CanClose
 * reads the form back. The data-kind boxes come from AnalyzeDataTypeCore: its controls are created
 * in the constructor and filled in SetupWindow before the lineations box is forced off. CanClose
 * builds the result on a copy and copies it over the caller's parameters only after every check
 * passes; any refusal shows an error and keeps the dialog open.
 */
#include "Trevalinor/dialogs/datatools/DecimateDataDlg.h"

#include <cmath>

#include "Trevalinor/dialogs/controls/NumberText.h"
#include "Trevalinor/shell/DialogControls.h"
#include "tlCore/analysis/CreateDecimator.h"
#include "tlCore/data/ErrorManager.h"

namespace {
using kxCore::DecimateParams;
// The text limit shared by the k-th interval, window interval and distance edits.
constexpr owl::uint IntervalLimit = 5;

// The names of a code table in the order of their codes, the current code's
// name shown (none when it has no name).
template <typename Table, typename Code>
void FillFromTable(owl::TComboBox* box, const Table& table, Code current) {
    // Every name of the table goes into the combo; when the current code has no name, the
    // selection index is set to -1 so no name is shown as chosen.
    std::list<std::string> names;
    for (const auto& entry : table.forward()) names.push_back(entry.second);
    FillComboBox(box, names);
    std::string name;
    if (table.get(current, name))
        SetComboBoxText(box, name);
    else
        SetComboBoxSelIndex(box, -1);
}

// Wraps GetComboBoxText so that the text can be passed straight into the parameter setters in
// CanClose.
std::string ComboText(const owl::TComboBox* box) {
    std::string text;
    GetComboBoxText(box, text);
    return text;
}
}  // namespace

// Each method radio has a handler, and each handler re-greys the fields that the new choice does
// not use.
DEFINE_RESPONSE_TABLE1(DecimateDataDlg, owl::TDialog)
EV_BN_CLICKED(DecimateDataIds::KthData, BnKthDataClicked),
    EV_BN_CLICKED(DecimateDataIds::MovingWindow, BnMovingWindowClicked),
    EV_BN_CLICKED(DecimateDataIds::DataInterval, BnDataIntervalClicked),
    EV_BN_CLICKED(DecimateDataIds::DataDistance, BnDataDistanceClicked), END_RESPONSE_TABLE;

DecimateDataDlg::DecimateDataDlg(const std::string& datasetName, DecimateParams* params,
                                 const kxCore::DatasetContains& kinds, owl::TWindow* parent,
                                 const owl::TResId& resource, owl::TModule* module)
    : owl::TDialog(parent, resource, module),
      AnalyzeDataTypeCore(kinds, this),
      DatasetName(datasetName),
      Params(params),
      Name(this, DecimateDataIds::DatasetName),
      KthData(this, DecimateDataIds::KthData),
      MovingWindow(this, DecimateDataIds::MovingWindow),
      DataInterval(this, DecimateDataIds::DataInterval),
      DataDistance(this, DecimateDataIds::DataDistance),
      KthInterval(this, DecimateDataIds::KthInterval, IntervalLimit),
      WindowInterval(this, DecimateDataIds::WindowInterval, IntervalLimit),
      Distance(this, DecimateDataIds::Distance, IntervalLimit),
      KthOrder(this, DecimateDataIds::KthOrder),
      WindowOrder(this, DecimateDataIds::WindowOrder),
      DistanceType(this, DecimateDataIds::DistanceType),
      ResultLocation(this, DecimateDataIds::ResultLocation),
      PerTypeDatasets(this, DecimateDataIds::PerTypeDatasets) {
    // Creates the kind boxes that SetupWindow and ChosenKind use later.
    AnalyzeDataTypeCore::CreateControls();
}

void DecimateDataDlg::SetupWindow() {
    owl::TDialog::SetupWindow();
    // The kind boxes are filled before the lineations box is forced off, so whatever the transfer
    // puts in that box is overridden.
    AnalyzeDataTypeCore::TransferToControls();
    // Lineations on faults are never thinned on their own.
    SetCheckBoxState(LineationsBox, false);
    EnableControl(LineationsBox, false);
    SetControlText(&Name, DatasetName);
    // DataInterval is ticked first so that the window-by-count case starts from it; only the
    // distance case turns it off again.
    SetCheckBoxState(&DataInterval, true);
    // The stored interval as a whole group size, shown by the k-th and count methods; the distance
    // method shows the raw interval with four decimals instead.
    const std::string wholeInterval = std::to_string(kxCore::decimateGroupSize(Params->interval()));
    // Each case ticks its method radios and then runs the matching click handler, which greys the
    // other fields; an unknown type falls back to the k-th method with an interval of 1.
    switch (Params->type()) {
        case DecimateParams::Decimate_Count:
            SetControlText(&WindowInterval, wholeInterval);
            SetCheckBoxState(&KthData, false);
            SetCheckBoxState(&MovingWindow, true);
            BnDataIntervalClicked();
            break;
        case DecimateParams::Decimate_Distance:
            SetControlText(&Distance, FixedNumberText(Params->interval(), 4));
            SetCheckBoxState(&KthData, false);
            SetCheckBoxState(&MovingWindow, true);
            SetCheckBoxState(&DataInterval, false);
            SetCheckBoxState(&DataDistance, true);
            BnDataDistanceClicked();
            break;
        case DecimateParams::Decimate_Kth_Data:
            SetControlText(&KthInterval, wholeInterval);
            SetCheckBoxState(&KthData, true);
            BnKthDataClicked();
            break;
        default:
            SetControlText(&KthInterval, "1");
            SetCheckBoxState(&KthData, true);
            BnKthDataClicked();
            break;
    }
    // Both order combos show the same stored order, so switching between the k-th and window
    // methods keeps the order the user sees.
    FillFromTable(&KthOrder, Params->dataOrderStorage(), Params->order());
    FillFromTable(&WindowOrder, Params->dataOrderStorage(), Params->order());
    FillFromTable(&DistanceType, Params->distanceTypeStorage(), Params->distanceType());
    FillFromTable(&ResultLocation, Params->dataLocStorage(), Params->loc());
    SetCheckBoxState(&PerTypeDatasets, Params->createIndividualDatasets());
}

// kth true enables the k-th interval and order and greys every window field; false does the
// reverse, and the per-type datasets box stays greyed either way.
void DecimateDataDlg::EnableMethodFields(bool kth) {
    EnableControl(&KthInterval, kth);
    EnableControl(&KthOrder, kth);
    for (owl::TWindow* control : std::initializer_list<owl::TWindow*>{
             &DataInterval, &WindowInterval, &WindowOrder, &DataDistance, &Distance, &DistanceType,
             &ResultLocation})
        EnableControl(control, !kth);
    EnableControl(&PerTypeDatasets, false);
}

void DecimateDataDlg::BnKthDataClicked() {
    EnableMethodFields(GetCheckBoxState(&KthData));
}

// Enabling the window method first enables every window field; the interval or distance handler
// then greys the half that the current choice does not use, and without that second step both
// halves would stay enabled.
void DecimateDataDlg::BnMovingWindowClicked() {
    EnableMethodFields(!GetCheckBoxState(&MovingWindow));
    if (GetCheckBoxState(&DataInterval))
        BnDataIntervalClicked();
    else
        BnDataDistanceClicked();
}

// count true keeps the window interval and order and greys the distance, distance type and result
// location; false does the reverse.
void DecimateDataDlg::EnableWindowFields(bool count) {
    EnableControl(&WindowInterval, count);
    EnableControl(&WindowOrder, count);
    EnableControl(&Distance, !count);
    EnableControl(&DistanceType, !count);
    EnableControl(&ResultLocation, !count);
    EnableControl(&PerTypeDatasets, false);
}

void DecimateDataDlg::BnDataIntervalClicked() {
    EnableWindowFields(GetCheckBoxState(&DataInterval));
}

void DecimateDataDlg::BnDataDistanceClicked() {
    EnableWindowFields(!GetCheckBoxState(&DataDistance));
}

// kind ends as the kind of the last usable ticked box, but the result is true only when exactly
// one box counts: with faults and lines both ticked it is false.
bool DecimateDataDlg::ChosenKind(kxCore::GDTypes::GDType& kind) const {
    const struct {
        const owl::TCheckBox* Box;
        kxCore::GDTypes::GDType Kind;
    } boxes[] = {{FaultsBox, kxCore::GDTypes::GDType_Fault},
                 {LinesBox, kxCore::GDTypes::GDType_Line},
                 {PlanesBox, kxCore::GDTypes::GDType_Plane},
                 {SpecialBox, kxCore::GDTypes::GDType_Spec}};
    int ticked = 0;
    for (const auto& box : boxes) {
        // A box greyed for a kind the dataset lacks counts for nothing.
        if (!GetCheckBoxState(box.Box) || !box.Box->IsWindowEnabled()) continue;
        kind = box.Kind;
        ++ticked;
    }
    return ticked == 1;
}

// Shows the message and returns false, so that CanClose can refuse in one statement.
bool DecimateDataDlg::Refuse(const char* message) {
    kxCore::ErrorManager::instance().notify("Decimate error", message, "Ok");
    return false;
}

bool DecimateDataDlg::CanClose() {
    if (!owl::TDialog::CanClose()) return false;
    // Worked out on a copy: the caller's parameters change only when it all holds.
    DecimateParams chosen = *Params;
    kxCore::GDTypes::GDType kind = kxCore::GDTypes::GDType_Unknown;
    if (!ChosenKind(kind)) return Refuse("Please select one data type to decimate.");
    chosen.dataType(kind);
    const bool kth = GetCheckBoxState(&KthData);
    // count means the moving window over a number of data; neither kth nor count means the moving
    // window over a distance.
    const bool count = !kth && GetCheckBoxState(&DataInterval);
    std::string text;
    // Only the edit of the chosen method is read.
    GetControlText(kth ? &KthInterval : count ? &WindowInterval : &Distance, text);
    double interval = 0.0;
    // A group of data needs at least one whole datum; a distance only more than none.
    const bool valid = ReadFiniteNumber(text, interval) &&
                       (kth || count ? kxCore::decimateGroupSize(interval) >= 1 : interval > 0.0);
    // For example, a distance of 0 or a text that is not a number is refused here, and so is a
    // k-th or count interval whose group size comes out below 1.
    if (!valid) return Refuse("Please enter a valid interval.");
    // The raw interval is stored, not the group size; SetupWindow converts it back through
    // decimateGroupSize.
    chosen.interval() = interval;
    if (kth || count) {
        chosen.type() = kth ? DecimateParams::Decimate_Kth_Data : DecimateParams::Decimate_Count;
        // The order is looked up by the combo's name, and a name the parameters do not accept
        // refuses the close.
        if (!chosen.setOrder(ComboText(kth ? &KthOrder : &WindowOrder)))
            return Refuse("An error occurred setting data order parameter.");
    } else {
        chosen.type() = DecimateParams::Decimate_Distance;
        if (!chosen.setDistance(ComboText(&DistanceType)))
            return Refuse("An error occurred setting distance type parameter.");
    }
    // The result location is read only for the window methods; the k-th method keeps the copy's
    // stored location.
    if (!kth) {
        DecimateParams::Decimate_Data_Loc loc = chosen.loc();
        // loc starts as the stored location and is overwritten only when the combo's name is found
        // in the location table.
        if (!chosen.dataLocStorage().get(ComboText(&ResultLocation), loc))
            return Refuse("An error occurred setting output data location.");
        chosen.loc() = loc;
    }
    // The caller's object is assigned just after this line; every earlier return leaves it
    // untouched.
    chosen.createIndividualDatasets(GetCheckBoxState(&PerTypeDatasets));
    *Params = chosen;
    return true;
}
