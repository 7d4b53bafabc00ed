/*
 * Builds the caller's SubsetParams from a form of range criteria, fault slip senses, stations and
 * attributes. The static RangeCriteria table describes each range once: its box, its edits, its
 * angle limit, its error text and the SubsetParams members it writes. The constructor, SetupWindow
 * and Check all walk the table in the same index order as Ranges. Every edit sets Changed, which
 * enables Apply. Apply and CanClose both run Check, which rebuilds the criteria on a copy, reports
 * every invalid range at once and assigns the copy to the caller only when all ranges hold; Apply
 * then sends CM_APPLYSUBSET to the parent.
 */
#include "Trevalinor/dialogs/datatools/SubsetDataDlg.h"

#include <vector>

#include "Trevalinor/dialogs/attributes/AttrDisplayDlg.h"
#include "Trevalinor/dialogs/controls/NumberText.h"
#include "Trevalinor/dialogs/datatools/StationDisplayDlg.h"
#include "Trevalinor/resources/PrivateCommandIds.h"
#include "Trevalinor/shell/DialogControls.h"
#include "tlCore/data/AttrGroup.h"
#include "tlCore/data/DeprecatedAttributeManager.h"
#include "tlCore/data/ErrorManager.h"
#include "tlCore/data/GDSlipTypes.h"
#include "tlCore/files/kxParser.h"

namespace {

using Criteria = kxCore::SubsetParams::Subset_Criteria;
using kxCore::SubsetParams;

// Text limits count the terminating null: four digits of an angle,
// fourteen characters of a location.
constexpr owl::uint AngleLimit = 5, LocationLimit = 15;
// Any location range must lie within plus or minus this value.
constexpr double Largest_Location = 3.4028234663852886e38;
// Shown while nothing is chosen; SetupWindow shows both placeholders at every opening.
constexpr const char* NoStations = "No stations selected";
constexpr const char* NoAttributes = "No attributes selected";

// What a range criterion of the dialog stands for.
struct RangeCriterion {
    Criteria Criterion;
    int Box, From, To;
    int Limit;            // the highest angle; 0 for a location
    bool Azimuth;         // a strike or trend: a range may run through north
    const char* Message;  // when the range is not valid
    // Exactly one of Angles and Reals is set in each entry: angle criteria read whole degrees from
    // 0 to Limit, and location criteria read real numbers.
    ornShared::Range<int> SubsetParams::*Angles;
    ornShared::Range<double> SubsetParams::*Reals;
    // The data-kind flag, such as selectPlanes, that a valid range also sets.
    bool SubsetParams::*Group;
};

// A function-local static, so the table is built once on first use; its order is the order of
// Ranges.
const std::array<RangeCriterion, 11>& RangeCriteria() {
    static const std::array<RangeCriterion, 11> criteria = {{
        {Criteria::Plane_Strike, SubsetDataIds::PlaneStrike, SubsetDataIds::PlaneStrikeFrom,
         SubsetDataIds::PlaneStrikeTo, 360, true, "Invalid plane strike criteria.",
         &SubsetParams::planeStrike, nullptr, &SubsetParams::selectPlanes},
        {Criteria::Plane_Dip, SubsetDataIds::PlaneDip, SubsetDataIds::PlaneDipFrom,
         SubsetDataIds::PlaneDipTo, 90, false, "Invalid plane dip criteria.",
         &SubsetParams::planeDip, nullptr, &SubsetParams::selectPlanes},
        {Criteria::Line_Trend, SubsetDataIds::LineTrend, SubsetDataIds::LineTrendFrom,
         SubsetDataIds::LineTrendTo, 360, true, "Invalid line trend criteria.",
         &SubsetParams::lineTrend, nullptr, &SubsetParams::selectLines},
        {Criteria::Line_Plunge, SubsetDataIds::LinePlunge, SubsetDataIds::LinePlungeFrom,
         SubsetDataIds::LinePlungeTo, 90, false, "Invalid line plunge criteria.",
         &SubsetParams::linePlunge, nullptr, &SubsetParams::selectLines},
        {Criteria::Fault_Rake, SubsetDataIds::FaultRake, SubsetDataIds::FaultRakeFrom,
         SubsetDataIds::FaultRakeTo, 180, false, "Invalid fault rake criteria.",
         &SubsetParams::faultRake, nullptr, &SubsetParams::selectFaults},
        {Criteria::Fault_Strike, SubsetDataIds::FaultStrike, SubsetDataIds::FaultStrikeFrom,
         SubsetDataIds::FaultStrikeTo, 360, true, "Invalid fault strike criteria.",
         &SubsetParams::faultStrike, nullptr, &SubsetParams::selectFaults},
        {Criteria::Fault_Dip, SubsetDataIds::FaultDip, SubsetDataIds::FaultDipFrom,
         SubsetDataIds::FaultDipTo, 90, false, "Invalid fault dip criteria.",
         &SubsetParams::faultDip, nullptr, &SubsetParams::selectFaults},
        {Criteria::X_Location, SubsetDataIds::XLocation, SubsetDataIds::XFrom, SubsetDataIds::XTo,
         0, false, "Invalid X location criteria.", nullptr, &SubsetParams::xRange,
         &SubsetParams::selectX},
        {Criteria::Y_Location, SubsetDataIds::YLocation, SubsetDataIds::YFrom, SubsetDataIds::YTo,
         0, false, "Invalid Y location criteria.", nullptr, &SubsetParams::yRange,
         &SubsetParams::selectY},
        {Criteria::Z_Location, SubsetDataIds::ZLocation, SubsetDataIds::ZFrom, SubsetDataIds::ZTo,
         0, false, "Invalid Z location criteria.", nullptr, &SubsetParams::zRange,
         &SubsetParams::selectZ},
        {Criteria::Measured_Depth, SubsetDataIds::MeasuredDepth, SubsetDataIds::MDFrom,
         SubsetDataIds::MDTo, 0, false, "Invalid MD criteria.", nullptr, &SubsetParams::mdRange,
         &SubsetParams::selectMD},
    }};
    return criteria;
}

// Pairs each slip sense box with the slip-type bit it adds to the slip mask.
struct SlipSenseBox {
    int Box;
    unsigned char Sense;
};
constexpr std::array<SlipSenseBox, 4> SlipSenseBoxes = {{
    {SubsetDataIds::SlipNormal, kxCore::GDSlipTypes::GDSlipType_NormalSlip},
    {SubsetDataIds::SlipReverse, kxCore::GDSlipTypes::GDSlipType_ReverseSlip},
    {SubsetDataIds::SlipLeftLateral, kxCore::GDSlipTypes::GDSlipType_LeftLatSlip},
    {SubsetDataIds::SlipRightLateral, kxCore::GDSlipTypes::GDSlipType_RightLatSlip},
}};

// Comma-separated names for the shown text: {"A", "B"} gives "A, B", and an empty list gives an
// empty string.
std::string Joined(const std::list<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

// A whole number of degrees; false for anything else.
bool ReadAngle(const std::string& text, int& value) {
    kxCore::kxParser parser;
    // An empty text is refused before parsing, and the parser must return 1 for the text to count
    // as an angle.
    return !text.empty() && parser.ParseNumberGeneric(text.c_str(), value) == 1;
}

}  // namespace

// The range boxes share BnRangeClicked, which receives the id of the box clicked, and every range
// edit shares EnRangeChange; CeApply decides whether Apply is enabled.
DEFINE_RESPONSE_TABLE1(TSubsetDataDlg, owl::TDialog)
EV_COMMAND_AND_ID(SubsetDataIds::PlaneStrike, BnRangeClicked),
    EV_COMMAND_AND_ID(SubsetDataIds::PlaneDip, BnRangeClicked),
    EV_COMMAND_AND_ID(SubsetDataIds::LineTrend, BnRangeClicked),
    EV_COMMAND_AND_ID(SubsetDataIds::LinePlunge, BnRangeClicked),
    EV_COMMAND_AND_ID(SubsetDataIds::FaultRake, BnRangeClicked),
    EV_COMMAND_AND_ID(SubsetDataIds::FaultStrike, BnRangeClicked),
    EV_COMMAND_AND_ID(SubsetDataIds::FaultDip, BnRangeClicked),
    EV_COMMAND_AND_ID(SubsetDataIds::XLocation, BnRangeClicked),
    EV_COMMAND_AND_ID(SubsetDataIds::YLocation, BnRangeClicked),
    EV_COMMAND_AND_ID(SubsetDataIds::ZLocation, BnRangeClicked),
    EV_COMMAND_AND_ID(SubsetDataIds::MeasuredDepth, BnRangeClicked),
    EV_BN_CLICKED(SubsetDataIds::FaultSlip, BnSlipClicked),
    EV_BN_CLICKED(SubsetDataIds::SlipNormal, BnSlipSenseClicked),
    EV_BN_CLICKED(SubsetDataIds::SlipReverse, BnSlipSenseClicked),
    EV_BN_CLICKED(SubsetDataIds::SlipLeftLateral, BnSlipSenseClicked),
    EV_BN_CLICKED(SubsetDataIds::SlipRightLateral, BnSlipSenseClicked),
    EV_EN_CHANGE(SubsetDataIds::PlaneStrikeFrom, EnRangeChange),
    EV_EN_CHANGE(SubsetDataIds::PlaneStrikeTo, EnRangeChange),
    EV_EN_CHANGE(SubsetDataIds::PlaneDipFrom, EnRangeChange),
    EV_EN_CHANGE(SubsetDataIds::PlaneDipTo, EnRangeChange),
    EV_EN_CHANGE(SubsetDataIds::LineTrendFrom, EnRangeChange),
    EV_EN_CHANGE(SubsetDataIds::LineTrendTo, EnRangeChange),
    EV_EN_CHANGE(SubsetDataIds::LinePlungeFrom, EnRangeChange),
    EV_EN_CHANGE(SubsetDataIds::LinePlungeTo, EnRangeChange),
    EV_EN_CHANGE(SubsetDataIds::FaultRakeFrom, EnRangeChange),
    EV_EN_CHANGE(SubsetDataIds::FaultRakeTo, EnRangeChange),
    EV_EN_CHANGE(SubsetDataIds::FaultStrikeFrom, EnRangeChange),
    EV_EN_CHANGE(SubsetDataIds::FaultStrikeTo, EnRangeChange),
    EV_EN_CHANGE(SubsetDataIds::FaultDipFrom, EnRangeChange),
    EV_EN_CHANGE(SubsetDataIds::FaultDipTo, EnRangeChange),
    EV_EN_CHANGE(SubsetDataIds::XFrom, EnRangeChange),
    EV_EN_CHANGE(SubsetDataIds::XTo, EnRangeChange),
    EV_EN_CHANGE(SubsetDataIds::YFrom, EnRangeChange),
    EV_EN_CHANGE(SubsetDataIds::YTo, EnRangeChange),
    EV_EN_CHANGE(SubsetDataIds::ZFrom, EnRangeChange),
    EV_EN_CHANGE(SubsetDataIds::ZTo, EnRangeChange),
    EV_EN_CHANGE(SubsetDataIds::MDFrom, EnRangeChange),
    EV_EN_CHANGE(SubsetDataIds::MDTo, EnRangeChange),
    EV_BN_CLICKED(SubsetDataIds::ChooseStations, BnStationsClicked),
    EV_BN_CLICKED(SubsetDataIds::ChooseAttributes, BnAttributesClicked),
    EV_BN_CLICKED(SubsetDataIds::Apply, BnApplyClicked),
    EV_COMMAND_ENABLE(SubsetDataIds::Apply, CeApply), END_RESPONSE_TABLE;

TSubsetDataDlg::TSubsetDataDlg(TData* data, kxCore::SubsetParams* params,
                               kxCore::DeprecatedAttributeManager& attributes, owl::TWindow* parent,
                               const owl::TResId& resource, owl::TModule* module)
    : owl::TDialog(parent, resource, module),
      Data(data),
      Params(params),
      Attributes(attributes),
      SlipBox(this, SubsetDataIds::FaultSlip),
      StationsShown(this, SubsetDataIds::StationsShown),
      AttributesShown(this, SubsetDataIds::AttributesShown),
      CreateNew(this, SubsetDataIds::CreateNew),
      Highlight(this, SubsetDataIds::Highlight),
      ChosenAttributeMask(kxCore::Bad_Attr_Mask) {
    // The range controls belong to the dialog as its children.
    for (std::size_t i = 0; i < Range_Count; ++i) {
        const RangeCriterion& criterion = RangeCriteria()[i];
        // A non-zero Limit marks an angle criterion, which gets the shorter text limit.
        const owl::uint limit = criterion.Limit ? AngleLimit : LocationLimit;
        // Ranges[i] belongs to RangeCriteria()[i], and the later loops rely on that pairing.
        Ranges[i] = {new owl::TCheckBox(this, criterion.Box),
                     new owl::TEdit(this, criterion.From, limit),
                     new owl::TEdit(this, criterion.To, limit)};
    }
    for (std::size_t i = 0; i < SlipSenseBoxes.size(); ++i)
        SlipSenses[i] = new owl::TCheckBox(this, SlipSenseBoxes[i].Box);
}

void TSubsetDataDlg::SetupWindow() {
    owl::TDialog::SetupWindow();
    SetControlText(&StationsShown, NoStations);
    SetControlText(&AttributesShown, NoAttributes);
    // Stations and attributes are not taken from the parameters, so each opening starts with none
    // chosen.
    StationsChosen = AttributesChosen = false;
    ChosenStations.clear();
    ChosenAttributes.clear();
    ChosenAttributeMask = kxCore::Bad_Attr_Mask;
    for (std::size_t i = 0; i < Range_Count; ++i) {
        const RangeCriterion& criterion = RangeCriteria()[i];
        const RangeControls& range = Ranges[i];
        // A range's box is ticked when the parameters already hold that criterion, and only then
        // are its bounds shown.
        const bool set = Params->getCriteria(criterion.Criterion);
        SetCheckBoxState(range.Box, set);
        // Angle bounds are shown as whole numbers; location bounds are shown in the text
        // ShortestNumberText gives.
        if (set && criterion.Angles) {
            const ornShared::Range<int>& bounds = Params->*criterion.Angles;
            SetControlText(range.From, std::to_string(bounds.min()));
            SetControlText(range.To, std::to_string(bounds.max()));
        } else if (set) {
            const ornShared::Range<double>& bounds = Params->*criterion.Reals;
            SetControlText(range.From, ShortestNumberText(bounds.min()));
            SetControlText(range.To, ShortestNumberText(bounds.max()));
        }
        // Greys the edits of an unticked range.
        EnableRange(range);
    }
    bool anySense = false;
    for (std::size_t i = 0; i < SlipSenseBoxes.size(); ++i) {
        // The slip box is ticked when any of the four sense bits is set in the stored mask.
        const bool on = (Params->slipMask & SlipSenseBoxes[i].Sense) != 0;
        SetCheckBoxState(SlipSenses[i], on);
        anySense = anySense || on;
    }
    SetCheckBoxState(&SlipBox, anySense);
    EnableSlipSenses();
    SetCheckBoxState(&Highlight, true);
    SetCheckBoxState(&CreateNew, false);
    // Cleared last, so Apply starts greyed until the user changes something.
    Changed = false;
}

void TSubsetDataDlg::EnableRange(const RangeControls& range) {
    const bool on = GetCheckBoxState(range.Box);
    EnableControl(range.From, on);
    EnableControl(range.To, on);
}

void TSubsetDataDlg::EnableSlipSenses() {
    const bool on = GetCheckBoxState(&SlipBox);
    for (owl::TCheckBox* box : SlipSenses) EnableControl(box, on);
}

// Finds the range whose box sent the click by its control id and re-greys only that range's edits.
void TSubsetDataDlg::BnRangeClicked(int id) {
    for (const RangeControls& range : Ranges) {
        if (range.Box->GetId() == id) EnableRange(range);
    }
    Changed = true;
}

void TSubsetDataDlg::BnSlipClicked() {
    EnableSlipSenses();
    Changed = true;
}

void TSubsetDataDlg::BnSlipSenseClicked() {
    Changed = true;
}

void TSubsetDataDlg::EnRangeChange() {
    Changed = true;
}

void TSubsetDataDlg::BnStationsClicked() {
    // Interim text while the station dialog runs; it is replaced below in either case.
    SetControlText(&StationsShown, "Selecting stations ...");
    std::list<std::string> chosen;
    // The station dialog writes into a local list, so the chosen stations change only on OK.
    TStationDisplayDlg stations(Data->DisplayName, Data->Stations, chosen, this);
    if (stations.Execute() == owl::IDOK) {
        ChosenStations = chosen;
        // OK with no picks counts as no station criterion, and Changed is set only when some
        // station was picked.
        StationsChosen = !chosen.empty();
        if (StationsChosen) Changed = true;
    } else {
        // Cancel drops the station criterion; ChosenStations keeps its names but is not read while
        // StationsChosen is false.
        StationsChosen = false;
    }
    SetControlText(&StationsShown, StationsChosen ? Joined(ChosenStations) : NoStations);
}

void TSubsetDataDlg::BnAttributesClicked() {
    SetControlText(&AttributesShown, "Selecting attributes ...");
    // A group chosen there selects its attributes: the names say it all.
    TAttrDisplayDlg chooser(Attributes, this);
    if (chooser.Execute() == owl::IDOK) {
        const std::list<std::string>& names = chooser.SelectedAttributes;
        // An empty pick maps straight to the bad mask. Otherwise the attribute manager turns the
        // names into an index mask, and a bad mask there also means no attribute criterion.
        const unsigned mask =
            names.empty() ? kxCore::Bad_Attr_Mask : Attributes.getAttributeIndexMask(names);
        AttributesChosen = mask != kxCore::Bad_Attr_Mask;
        ChosenAttributes = AttributesChosen ? names : std::list<std::string>();
        ChosenAttributeMask = AttributesChosen ? mask : kxCore::Bad_Attr_Mask;
        // Any OK marks a change, even one that leaves no attribute chosen; Cancel keeps the
        // earlier choice and its shown names.
        Changed = true;
    }
    SetControlText(&AttributesShown, AttributesChosen ? Joined(ChosenAttributes) : NoAttributes);
}

void TSubsetDataDlg::BnApplyClicked() {
    // Check writes *Params before the command goes out; on failure nothing is sent and Changed
    // stays set.
    if (!Check()) return;
    Changed = false;
    if (owl::TWindow* parent = GetParentO()) parent->SendCommand(CM_APPLYSUBSET);
}

void TSubsetDataDlg::CeApply(owl::TCommandEnabler& ce) {
    // Apply is enabled only after a change, and only while Highlight is ticked.
    ce.Enable(Changed && GetCheckBoxState(&Highlight));
}

bool TSubsetDataDlg::CanClose() {
    // A failed check keeps the dialog open; on success Params already holds the result.
    return owl::TDialog::CanClose() && Check();
}

bool TSubsetDataDlg::Check() {
    kxCore::ErrorManager& errors = kxCore::ErrorManager::instance();
    // Only what adds a criterion counts.
    bool slip = false;
    // A ticked slip box with no sense ticked adds no criterion.
    unsigned char senses = kxCore::GDSlipTypes::GDSlipType_NoSlip;
    if (GetCheckBoxState(&SlipBox)) {
        for (std::size_t i = 0; i < SlipSenseBoxes.size(); ++i) {
            if (GetCheckBoxState(SlipSenses[i])) senses |= SlipSenseBoxes[i].Sense;
        }
        slip = senses != kxCore::GDSlipTypes::GDSlipType_NoSlip;
    }
    // Stations and attributes count only through the flags that their choosers set.
    bool any = slip || StationsChosen || AttributesChosen;
    // A ticked range counts here even when its values prove invalid below; those are reported
    // separately.
    for (const RangeControls& range : Ranges) any = any || GetCheckBoxState(range.Box);
    if (!any) {
        errors.notify("Subset error",
                      "No subset parameters defined.  Please select parameters or cancel.", "Ok");
        return false;
    }

    SubsetParams chosen = *Params;
    // Criteria are cleared on the copy, so only the ranges that are ticked and valid now are set.
    chosen.resetCriteria();
    // Problems are collected for every invalid range and shown together in one message, one line
    // each.
    std::string problems;
    const kxCore::kxParser parser;
    for (std::size_t i = 0; i < Range_Count; ++i) {
        const RangeCriterion& criterion = RangeCriteria()[i];
        const RangeControls& range = Ranges[i];
        if (!GetCheckBoxState(range.Box)) continue;
        std::string from, to;
        GetControlText(range.From, from);
        GetControlText(range.To, to);
        bool valid = false;
        if (criterion.Angles) {
            ornShared::Range<int>& bounds = chosen.*criterion.Angles;
            // Both texts are read within 0 to the criterion's Limit into the copy's bounds; for
            // example, a dip range must lie within 0 to 90.
            valid = parser.convertNumberInRange(from, to, ornShared::Range<int>(0, criterion.Limit),
                                                bounds);
            // A strike or trend range from the higher value runs through north:
            // it is kept as given, and the subset reads it so.
            int first = 0, second = 0;
            // A strike from 350 to 10 reads as two whole angles with 350 > 10, so the bounds
            // become (350, 10) whatever the parser stored; a dip from 60 to 30 is not an azimuth
            // and is left to the parser.
            if (valid && criterion.Azimuth && ReadAngle(from, first) && ReadAngle(to, second) &&
                first > second)
                bounds = ornShared::Range<int>(first, second);
        } else {
            // Locations use the same parser with real bounds of plus or minus Largest_Location.
            valid = parser.convertNumberInRange(
                from, to, ornShared::Range<double>(-Largest_Location, Largest_Location),
                chosen.*criterion.Reals);
        }
        if (valid) {
            // A valid range sets its criterion and the flag of its data kind: a line trend, for
            // example, also sets selectLines.
            chosen.set(criterion.Criterion);
            chosen.*criterion.Group = true;
        } else {
            problems += criterion.Message;
            problems += "\n";
        }
    }
    if (slip) {
        // Slip senses also select faults, with the mask built above.
        chosen.set(Criteria::Fault_Slip);
        chosen.selectFaults = true;
        chosen.slipMask = senses;
    }
    // The copy's stations are cleared first so that earlier stations never survive when none are
    // chosen now.
    chosen.stations.clear();
    if (StationsChosen) chosen.stations.assign(ChosenStations.begin(), ChosenStations.end());
    chosen.selectStations = StationsChosen;
    // The mask is Bad_Attr_Mask whenever no attribute is chosen.
    chosen.attributeMask = ChosenAttributeMask;
    chosen.selectAttributes = AttributesChosen;
    chosen.createNew = GetCheckBoxState(&CreateNew);
    // Problems are checked only after the whole copy is built, so every invalid range is listed,
    // and the caller's parameters stay untouched on failure.
    if (!problems.empty()) {
        errors.notify("Subset criteria error", problems, "Ok");
        return false;
    }
    *Params = chosen;
    return true;
}
