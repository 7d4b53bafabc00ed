/*
 * Builds and runs the rose plot options controls on an owner window. CreateControls makes the
 * wrappers. TransferToControls loads them from RosePlotParams and sets which fields are enabled.
 * CheckControls validates the two edit fields and shows a message for the first bad one, and
 * TransferFromControls writes everything back. Both number edits go through ReadWhole, so checking
 * and writing apply the same trimming and range rules. An unreadable edit or an empty combo
 * selection leaves that parameter as it was, so writing without checking first still stores no bad
 * number.
 */
#include "Trevalinor/dialogs/plotoptions/ChooseRosePlotOptCore.h"

#include <charconv>
#include <list>

#include "Trevalinor/resources/RosePlotOptIds.h"
#include "Trevalinor/shell/DialogControls.h"
#include "tlCore/data/ErrorManager.h"

namespace {

// Edits take at most five characters. The scaling combo has its own limit of 2, passed at
// creation.
constexpr owl::uint Edit_Limit = 5, Combo_Limit = 10;
// Class start is a whole angle in degrees; 360 would equal 0, so the top of the range is 359.
constexpr int Max_Class_Start = 359;
const char* const Area_Scaling = "Area scaling (default)";
const char* const Linear_Scaling = "Linear scaling";

// The divisors of 360 up to 180 and the class counts they give.
const std::list<std::string> Class_Sizes = {"1",  "2",  "3",  "4",  "5",  "6",   "8",  "9",
                                            "10", "12", "15", "18", "20", "24",  "30", "36",
                                            "40", "45", "60", "72", "90", "120", "180"};
// Paired by position with Class_Sizes: size × count = 360, for example size 15 gives 24 classes
// and size 1 gives 360.
const std::list<std::string> Class_Counts = {"2",  "3",  "4",  "5",  "6",   "8",   "9",  "10",
                                             "12", "15", "18", "20", "24",  "30",  "36", "40",
                                             "45", "60", "72", "90", "120", "180", "360"};

// Selects the entry that reads exactly value.
void SelectNumber(owl::TComboBox* combo, unsigned value) {
    // A value not in the list, such as 7, matches nothing and leaves the selection as FillComboBox
    // left it.
    const std::string text = std::to_string(value);
    for (int i = 0; i < combo->GetCount(); ++i) {
        if (combo->GetString(i) == text) {
            combo->SetSelIndex(i);
            return;
        }
    }
}

// The selected entry as a number; false without a selection.
bool SelectedNumber(const owl::TComboBox* combo, unsigned& value) {
    const int index = combo->GetSelIndex();
    if (index < 0) return false;
    // std::stoul would throw on non-numeric text; every entry comes from the two numeric lists
    // above.
    value = static_cast<unsigned>(std::stoul(combo->GetString(index)));
    return true;
}

}  // namespace

ChooseRosePlotOptCore::ChooseRosePlotOptCore(kxCore::RosePlotParams* params, owl::TWindow* owner)
    : Params(params), Owner(owner) {}

// The controls are the owner's children: it deletes them when it goes.
ChooseRosePlotOptCore::~ChooseRosePlotOptCore() = default;

// All controls are parented to Owner. This must run before TransferToControls, which dereferences
// every pointer.
void ChooseRosePlotOptCore::CreateControls() {
    ClassStartEdit = new owl::TEdit(Owner, RosePlotOptIds::ClassStart, Edit_Limit);
    UseClassSizeRadio = new owl::TRadioButton(Owner, RosePlotOptIds::UseClassSize);
    ClassSizeCombo = new owl::TComboBox(Owner, RosePlotOptIds::ClassSize, Combo_Limit);
    UseNumClassesRadio = new owl::TRadioButton(Owner, RosePlotOptIds::UseNumClasses);
    NumClassesCombo = new owl::TComboBox(Owner, RosePlotOptIds::NumClasses, Combo_Limit);
    UnidirectionalRadio = new owl::TRadioButton(Owner, RosePlotOptIds::Unidirectional);
    BidirectionalRadio = new owl::TRadioButton(Owner, RosePlotOptIds::Bidirectional);
    ScalingCombo = new owl::TComboBox(Owner, RosePlotOptIds::Scaling, 2);
    UseMagnitudeCheck = new owl::TCheckBox(Owner, RosePlotOptIds::UseMagnitude);
    RunningAverageCheck = new owl::TCheckBox(Owner, RosePlotOptIds::RunningAverage);
    WindowSizeEdit = new owl::TEdit(Owner, RosePlotOptIds::WindowSize, Edit_Limit);
    FillClassesCheck = new owl::TCheckBox(Owner, RosePlotOptIds::FillClasses);
    ClassBoundariesCheck = new owl::TCheckBox(Owner, RosePlotOptIds::ClassBoundaries);
    FreqBoundariesCheck = new owl::TCheckBox(Owner, RosePlotOptIds::FreqBoundaries);
    ResultantCheck = new owl::TCheckBox(Owner, RosePlotOptIds::Resultant);
    FrameOnClassesRadio = new owl::TRadioButton(Owner, RosePlotOptIds::FrameOnClasses);
    FrameRegularRadio = new owl::TRadioButton(Owner, RosePlotOptIds::FrameRegular);
    PetalsRadio = new owl::TRadioButton(Owner, RosePlotOptIds::Petals);
    OutlineRadio = new owl::TRadioButton(Owner, RosePlotOptIds::Outline);
}

void ChooseRosePlotOptCore::TransferToControls() {
    SetControlText(ClassStartEdit, std::to_string(Params->getClassStart()));
    SetCheckBoxState(UseClassSizeRadio, Params->getUseClassSize());
    // Each radio pair is set from one flag with opposite values, so exactly one of the pair is
    // checked.
    SetCheckBoxState(UseNumClassesRadio, !Params->getUseClassSize());
    FillComboBox(ClassSizeCombo, Class_Sizes);
    SelectNumber(ClassSizeCombo, Params->getClassSize());
    FillComboBox(NumClassesCombo, Class_Counts);
    SelectNumber(NumClassesCombo, Params->getNumClasses());
    SetCheckBoxState(UnidirectionalRadio, Params->getIsUnidirectional());
    SetCheckBoxState(BidirectionalRadio, !Params->getIsUnidirectional());
    SetCheckBoxState(ClassBoundariesCheck, Params->getShowClassBoundaries());
    SetCheckBoxState(FillClassesCheck, Params->getFilledClasses());
    SetCheckBoxState(ResultantCheck, Params->getShowResultantDirection());
    SetCheckBoxState(FreqBoundariesCheck, Params->getShowFreqBoundaries());
    SetCheckBoxState(FrameOnClassesRadio, Params->getFrameOnClassBoundaries());
    SetCheckBoxState(FrameRegularRadio, !Params->getFrameOnClassBoundaries());
    FillComboBox(ScalingCombo, {Area_Scaling, Linear_Scaling});
    // Index 0 is area scaling, matching the order of the list filled just above.
    SetComboBoxSelIndex(ScalingCombo, Params->getIsAreaProportional() ? 0 : 1);
    SetCheckBoxState(PetalsRadio, Params->getGenerateRosePetals());
    SetCheckBoxState(OutlineRadio, Params->getGenerateRoseOutline());
    SetCheckBoxState(UseMagnitudeCheck, Params->useMagnitude());
    SetCheckBoxState(RunningAverageCheck, Params->getApplyRunningAverage());
    SetControlText(WindowSizeEdit, std::to_string(Params->getRunningAverageWindowSize()));
    // Must follow the radio and check settings, because EnableControls reads the controls' state
    // rather than the parameters.
    EnableControls();
}

void ChooseRosePlotOptCore::EnableControls() {
    // Only the combo of the active class mode stays enabled; the window size edit is enabled only
    // while the running average box is checked.
    const bool bySize = GetCheckBoxState(UseClassSizeRadio);
    EnableControl(ClassSizeCombo, bySize);
    EnableControl(NumClassesCombo, !bySize);
    EnableControl(WindowSizeEdit, GetCheckBoxState(RunningAverageCheck));
}

// Accepts only a whole number within [low, high]. Spaces around it are trimmed, but nothing else
// may surround it. For example, " 45 " gives 45; "4a" fails because from_chars stops early; "-5"
// parses but fails a low bound of 0; empty or all-space text fails.
bool ChooseRosePlotOptCore::ReadWhole(const owl::TEdit* edit, int low, int high, int& value) {
    std::string text;
    GetControlText(edit, text);
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    // last is npos too in this case, so the check must come before begin and end are formed.
    if (first == std::string::npos) return false;
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    // from_chars accepts no leading '+' and no inner spaces, so "+5" and "4 5" are both rejected.
    const auto [stop, error] = std::from_chars(begin, end, value);
    return error == std::errc() && stop == end && value >= low && value <= high;
}

// Class start is always validated, even though TransferFromControls would simply keep the old
// value for bad text.
bool ChooseRosePlotOptCore::CheckControls() const {
    kxCore::ErrorManager& errors = kxCore::ErrorManager::instance();
    int value = 0;
    if (!ReadWhole(ClassStartEdit, 0, Max_Class_Start, value)) {
        errors.notify("Bin start error", "Bin start value\n must be 0 ... 359.", "Ok");
        return false;
    }
    // The window size is validated only while the running average is on, matching
    // TransferFromControls, which ignores the edit otherwise.
    if (GetCheckBoxState(RunningAverageCheck) &&
        !ReadWhole(WindowSizeEdit, kxCore::RosePlotParams::Min_Running_Average_Window,
                   kxCore::RosePlotParams::Max_Running_Average_Window, value)) {
        errors.notify("Window size error", "Running average window size\n must be 1 ... 360.",
                      "Ok");
        return false;
    }
    return true;
}

void ChooseRosePlotOptCore::TransferFromControls() {
    int value = 0;
    // Bad text keeps the stored class start rather than writing a partial value.
    if (ReadWhole(ClassStartEdit, 0, Max_Class_Start, value))
        Params->setClassStart(static_cast<unsigned>(value));
    unsigned classes = 0;
    // Only the active mode's combo is read; the other mode keeps its stored size or count.
    if (GetCheckBoxState(UseClassSizeRadio)) {
        Params->setUseClassSize(true);
        if (SelectedNumber(ClassSizeCombo, classes)) Params->setClassSize(classes);
    } else {
        Params->setUseClassSize(false);
        if (SelectedNumber(NumClassesCombo, classes)) Params->setNumClasses(classes);
    }
    Params->setIsUnidirectional(GetCheckBoxState(UnidirectionalRadio));
    Params->setShowClassBoundaries(GetCheckBoxState(ClassBoundariesCheck));
    Params->setFilledClasses(GetCheckBoxState(FillClassesCheck));
    Params->setShowFreqBoundaries(GetCheckBoxState(FreqBoundariesCheck));
    Params->setShowResultantDirection(GetCheckBoxState(ResultantCheck));
    Params->setFrameOnClassBoundaries(GetCheckBoxState(FrameOnClassesRadio));
    // Any selection other than index 0, including none at all (-1), stores linear scaling.
    Params->setIsAreaProportional(ScalingCombo->GetSelIndex() == 0);
    // Petals and outline are written from their own radios separately, so the stored pair follows
    // the radios exactly.
    Params->setGenerateRosePetals(GetCheckBoxState(PetalsRadio));
    Params->setGenerateRoseOutline(GetCheckBoxState(OutlineRadio));
    Params->useMagnitude(GetCheckBoxState(UseMagnitudeCheck));
    Params->setApplyRunningAverage(GetCheckBoxState(RunningAverageCheck));
    // The window size is written only while the running average is on and the text reads as a
    // whole number from Min_Running_Average_Window to Max_Running_Average_Window.
    if (GetCheckBoxState(RunningAverageCheck) &&
        ReadWhole(WindowSizeEdit, kxCore::RosePlotParams::Min_Running_Average_Window,
                  kxCore::RosePlotParams::Max_Running_Average_Window, value))
        Params->setRunningAverageWindowSize(static_cast<unsigned>(value));
}
