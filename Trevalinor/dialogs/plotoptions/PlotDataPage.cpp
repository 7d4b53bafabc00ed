/*
 * Drives the "Plot Data" page over a caller-owned TData, which supplies the page's inputs and
 * receives the user's choices. SetupWindow fills the controls from TData and then calls
 * EnableControls, which enables and ticks each data-kind box from the dataset's contents and
 * replays the click handlers so that the dependent controls match. While the page is open, the
 * pole and dip-direction handlers write their bits straight into the shared WhatToPlot, and each
 * pair excludes the other. CanClose refuses to close unless at least one kind is ticked; once it
 * accepts, TransferFromControls writes the kinds, every flag, the selected list entries and
 * PlotSelected.
 */
#include "Trevalinor/dialogs/plotoptions/PlotDataPage.h"

#include "Trevalinor/resources/ResourceIds.h"
#include "Trevalinor/shell/DialogControls.h"
#include "tlCore/data/ErrorManager.h"
#include "tlCore/plots/PlotType.h"

using Flag = kxCore::WhatToPlot::Plot_Flag;
using kxCore::WhatToPlot;

// QuickPlotAllowed is derived here once; for example, a Stereo_Plot or Tangent_Plot kind gives
// true and any other kind gives false, which later greys both quick-plot radios.
TPlotDataPage::TData::TData(kxCore::WhatToPlot* plotChoice, kxCore::DatasetContains* availableTypes,
                            bool plotSelected, bool stationsLoaded, int plotKind,
                            const std::string& datasetName)
    : PlotChoice(plotChoice),
      AvailableTypes(availableTypes),
      PlotSelected(plotSelected),
      StationsLoaded(stationsLoaded),
      PlotKind(plotKind),
      DatasetName(datasetName),
      QuickPlotAllowed(plotKind == kxCore::Stereo_Plot || plotKind == kxCore::Tangent_Plot) {}

// Both attribute radios share one handler, and so do both station radios. The lines, lineations
// and special boxes map to empty handlers because they have no dependent controls.
DEFINE_RESPONSE_TABLE1(TPlotDataPage, owl::TPropertyPage)
EV_BN_CLICKED(PlotDataIds::Faults, BnPlotFaultsClicked),
    EV_BN_CLICKED(PlotDataIds::Planes, BnPlotPlanesClicked),
    EV_BN_CLICKED(PlotDataIds::FaultPoles, BnPlotFaultPolesClicked),
    EV_BN_CLICKED(PlotDataIds::FaultDipDir, BnPlotFaultDipDirClicked),
    EV_BN_CLICKED(PlotDataIds::PlanePoles, BnPlotPlanePolesClicked),
    EV_BN_CLICKED(PlotDataIds::PlaneDipDir, BnPlotPlaneDipDirClicked),
    EV_BN_CLICKED(PlotDataIds::QuickPlotAttribute, BnAttributePlotModeClicked),
    EV_BN_CLICKED(PlotDataIds::PlotByAttribute, BnAttributePlotModeClicked),
    EV_BN_CLICKED(PlotDataIds::QuickPlotStation, BnStationPlotModeClicked),
    EV_BN_CLICKED(PlotDataIds::PlotByStation, BnStationPlotModeClicked),
    EV_BN_CLICKED(PlotDataIds::Lines, BnPlotLinesClicked),
    EV_BN_CLICKED(PlotDataIds::Lineations, BnPlotFaultLineationsClicked),
    EV_BN_CLICKED(PlotDataIds::Special, BnPlotSpecialClicked), END_RESPONSE_TABLE;

// The controls are the page's children: it deletes them when it goes.
TPlotDataPage::TPlotDataPage(TData* data, owl::TPropertySheet* sheet, const owl::TResId& resource,
                             owl::TModule* module)
    : owl::TPropertyPage(sheet, resource, "Plot Data", IDI_TREVALINOR, module),
      Data(data),
      DatasetNameText(new owl::TStatic(this, PlotDataIds::DatasetName)),
      SelectedRadio(new owl::TRadioButton(this, PlotDataIds::Selected)),
      AllRadio(new owl::TRadioButton(this, PlotDataIds::All)),
      LinesCheck(new owl::TCheckBox(this, PlotDataIds::Lines)),
      PlanesCheck(new owl::TCheckBox(this, PlotDataIds::Planes)),
      PlanePolesCheck(new owl::TCheckBox(this, PlotDataIds::PlanePoles)),
      PlaneDipDirCheck(new owl::TCheckBox(this, PlotDataIds::PlaneDipDir)),
      FaultsCheck(new owl::TCheckBox(this, PlotDataIds::Faults)),
      FaultPolesCheck(new owl::TCheckBox(this, PlotDataIds::FaultPoles)),
      FaultDipDirCheck(new owl::TCheckBox(this, PlotDataIds::FaultDipDir)),
      LineationsCheck(new owl::TCheckBox(this, PlotDataIds::Lineations)),
      SpecialCheck(new owl::TCheckBox(this, PlotDataIds::Special)),
      QuickPlotAttributeRadio(new owl::TRadioButton(this, PlotDataIds::QuickPlotAttribute)),
      PlotByAttributeRadio(new owl::TRadioButton(this, PlotDataIds::PlotByAttribute)),
      AttributeList(new owl::TListBox(this, PlotDataIds::AttributeList)),
      QuickPlotStationRadio(new owl::TRadioButton(this, PlotDataIds::QuickPlotStation)),
      PlotByStationRadio(new owl::TRadioButton(this, PlotDataIds::PlotByStation)),
      StationList(new owl::TListBox(this, PlotDataIds::StationList)) {}

// The base setup must come first so the controls exist. TransferToControls must precede
// EnableControls, which counts AttributeList's entries and would see zero before the list is
// filled.
void TPlotDataPage::SetupWindow() {
    owl::TPropertyPage::SetupWindow();
    TransferToControls();
    EnableControls();
}

void TPlotDataPage::TransferToControls() {
    SetControlText(DatasetNameText, Data->DatasetName);
    FillListBox(AttributeList, Data->Attributes);
    // Stations is a vector, so it is copied into a temporary std::list for FillListBox.
    FillListBox(StationList, std::list<std::string>(Data->Stations.begin(), Data->Stations.end()));
    // Exactly one of the two radios is ticked: with no selection, "All" is ticked.
    SetCheckBoxState(SelectedRadio, Data->PlotSelected);
    SetCheckBoxState(AllRadio, !Data->PlotSelected);
    // Only a selection of this dataset can be plotted.
    EnableControl(SelectedRadio, Data->PlotSelected);
    // The kind boxes are ticked by EnableControls, which follows.
}

void TPlotDataPage::EnableControls() {
    // Data->AvailableTypes is dereferenced without a check, so it must point to a valid
    // DatasetContains.
    const kxCore::DatasetContains& kinds = *Data->AvailableTypes;
    // Each kind box is enabled and ticked exactly when the dataset holds that kind. Every held
    // kind therefore starts selected, an absent kind cannot be chosen, and any earlier tick is
    // overwritten.
    const std::pair<owl::TCheckBox*, bool> boxes[] = {{FaultsCheck, kinds.getHasFaults()},
                                                      {LinesCheck, kinds.getHasLines()},
                                                      {PlanesCheck, kinds.getHasPlanes()},
                                                      {LineationsCheck, kinds.getHasLineations()},
                                                      {SpecialCheck, kinds.getHasSpecial()}};
    for (const auto& [box, held] : boxes) {
        EnableControl(box, held);
        SetCheckBoxState(box, held);
    }
    // For example, a rose plot with attributes loaded enables "Plot by attribute" and the list but
    // greys the quick-plot radio, since QuickPlotAllowed is false.
    const bool attributes = AttributeList->GetCount() > 0;
    EnableControl(QuickPlotAttributeRadio, attributes && Data->QuickPlotAllowed);
    EnableControl(PlotByAttributeRadio, attributes);
    EnableControl(AttributeList, attributes);
    EnableControl(QuickPlotStationRadio, Data->StationsLoaded && Data->QuickPlotAllowed);
    EnableControl(PlotByStationRadio, Data->StationsLoaded);
    EnableControl(StationList, Data->StationsLoaded);

    // Replaying the kind handlers enables or greys the pole and dip-direction boxes to match the
    // kind's tick.
    BnPlotFaultsClicked();
    BnPlotPlanesClicked();
    // Attribute grouping wins a conflict: if both quick-plot radios are ticked, this clears the
    // station one, so the call at the end finds nothing to clear. Together the two calls also
    // re-enable each list only when one of its radios is ticked, overriding the enables above.
    BnAttributePlotModeClicked();
    // These lines repeat what KindClicked does for a ticked kind, but unconditionally, so an
    // unticked kind also starts with dip direction off and its pole bit matching its box.
    SetCheckBoxState(PlaneDipDirCheck, false);
    Data->PlotChoice->setFlag(WhatToPlot::Plot_Dip_Dir_Planes, false);
    Data->PlotChoice->setFlag(WhatToPlot::Plot_Poles_To_Planes, GetCheckBoxState(PlanePolesCheck));
    SetCheckBoxState(FaultDipDirCheck, false);
    Data->PlotChoice->setFlag(WhatToPlot::Plot_Dip_Dir_Faults, false);
    Data->PlotChoice->setFlag(WhatToPlot::Plot_Poles_To_Faults, GetCheckBoxState(FaultPolesCheck));
    BnStationPlotModeClicked();
}

// When the kind is unticked, the function returns after greying the boxes and leaves both
// WhatToPlot bits as they were.
void TPlotDataPage::KindClicked(owl::TCheckBox* kind, owl::TCheckBox* poles, owl::TCheckBox* dipDir,
                                Flag poleBit, Flag dipBit) {
    const bool on = GetCheckBoxState(kind);
    EnableControl(poles, on);
    EnableControl(dipDir, on);
    if (!on) return;
    // Ticking a kind always resets it to "not dip direction", keeping whatever the pole box shows.
    SetCheckBoxState(dipDir, false);
    Data->PlotChoice->setFlag(dipBit, false);
    Data->PlotChoice->setFlag(poleBit, GetCheckBoxState(poles));
}

// For example, ticking fault dip direction while fault poles is ticked unticks poles, sets
// Plot_Poles_To_Faults false and sets Plot_Dip_Dir_Faults true; unticking it leaves both bits
// false.
void TPlotDataPage::RepresentationClicked(owl::TCheckBox* clicked, owl::TCheckBox* other,
                                          Flag clickedBit, Flag otherBit) {
    SetCheckBoxState(other, false);
    Data->PlotChoice->setFlag(otherBit, false);
    Data->PlotChoice->setFlag(clickedBit, GetCheckBoxState(clicked));
}

void TPlotDataPage::BnPlotFaultsClicked() {
    KindClicked(FaultsCheck, FaultPolesCheck, FaultDipDirCheck, WhatToPlot::Plot_Poles_To_Faults,
                WhatToPlot::Plot_Dip_Dir_Faults);
}

void TPlotDataPage::BnPlotPlanesClicked() {
    KindClicked(PlanesCheck, PlanePolesCheck, PlaneDipDirCheck, WhatToPlot::Plot_Poles_To_Planes,
                WhatToPlot::Plot_Dip_Dir_Planes);
}

// The two handlers of a pair pass the same boxes and bits in swapped order: the clicked box and
// its bit come first.
void TPlotDataPage::BnPlotFaultPolesClicked() {
    RepresentationClicked(FaultPolesCheck, FaultDipDirCheck, WhatToPlot::Plot_Poles_To_Faults,
                          WhatToPlot::Plot_Dip_Dir_Faults);
}

void TPlotDataPage::BnPlotFaultDipDirClicked() {
    RepresentationClicked(FaultDipDirCheck, FaultPolesCheck, WhatToPlot::Plot_Dip_Dir_Faults,
                          WhatToPlot::Plot_Poles_To_Faults);
}

void TPlotDataPage::BnPlotPlanePolesClicked() {
    RepresentationClicked(PlanePolesCheck, PlaneDipDirCheck, WhatToPlot::Plot_Poles_To_Planes,
                          WhatToPlot::Plot_Dip_Dir_Planes);
}

void TPlotDataPage::BnPlotPlaneDipDirClicked() {
    RepresentationClicked(PlaneDipDirCheck, PlanePolesCheck, WhatToPlot::Plot_Dip_Dir_Planes,
                          WhatToPlot::Plot_Poles_To_Planes);
}

// Each list is usable only while one of its two radios is ticked.
void TPlotDataPage::EnableLists() {
    EnableControl(AttributeList, GetCheckBoxState(PlotByAttributeRadio) ||
                                     GetCheckBoxState(QuickPlotAttributeRadio));
    EnableControl(StationList,
                  GetCheckBoxState(PlotByStationRadio) || GetCheckBoxState(QuickPlotStationRadio));
}

// Colours can follow only one grouping: a quick plot by attribute and one
// by station exclude each other.
void TPlotDataPage::BnAttributePlotModeClicked() {
    // Only the other group's quick-plot radio is cleared; its "plot by" radio stays as it is.
    if (GetCheckBoxState(QuickPlotAttributeRadio)) SetCheckBoxState(QuickPlotStationRadio, false);
    EnableLists();
}

void TPlotDataPage::BnStationPlotModeClicked() {
    if (GetCheckBoxState(QuickPlotStationRadio)) SetCheckBoxState(QuickPlotAttributeRadio, false);
    EnableLists();
}

bool TPlotDataPage::CanClose() {
    // Only the five kind boxes are checked. The representation bits were already written to
    // WhatToPlot as they were clicked, even if the sheet is rejected here.
    const bool anyKind = GetCheckBoxState(FaultsCheck) || GetCheckBoxState(LinesCheck) ||
                         GetCheckBoxState(LineationsCheck) || GetCheckBoxState(PlanesCheck) ||
                         GetCheckBoxState(SpecialCheck);
    if (!anyKind) {
        kxCore::ErrorManager::instance().notify(
            "Plot data error", "Please select one or more data types to plot", "Ok");
        return false;
    }
    // Nothing is written back unless the check passes.
    TransferFromControls();
    return true;
}

void TPlotDataPage::TransferFromControls() {
    kxCore::GDTypeCollector& types = Data->PlotChoice->types();
    types.faults(GetCheckBoxState(FaultsCheck));
    types.lines(GetCheckBoxState(LinesCheck));
    types.lineations(GetCheckBoxState(LineationsCheck));
    types.special(GetCheckBoxState(SpecialCheck));
    types.planes(GetCheckBoxState(PlanesCheck));
    // The eight flags are rewritten from the controls' final state, which includes the pole and
    // dip-direction bits that the click handlers already set.
    const std::pair<Flag, owl::TCheckBox*> bits[] = {
        {WhatToPlot::Plot_Poles_To_Faults, FaultPolesCheck},
        {WhatToPlot::Plot_Poles_To_Planes, PlanePolesCheck},
        {WhatToPlot::Plot_Dip_Dir_Faults, FaultDipDirCheck},
        {WhatToPlot::Plot_Dip_Dir_Planes, PlaneDipDirCheck},
        {WhatToPlot::Quick_Plot_Attribute, QuickPlotAttributeRadio},
        {WhatToPlot::Plot_By_Attribute, PlotByAttributeRadio},
        {WhatToPlot::Quick_Plot_Station, QuickPlotStationRadio},
        {WhatToPlot::Plot_By_Station, PlotByStationRadio}};
    for (const auto& [bit, box] : bits) Data->PlotChoice->setFlag(bit, GetCheckBoxState(box));
    // Attributes now holds only the selected entries, so filling the list again from TData would
    // offer just those.
    GetListBoxSelStrings(AttributeList, Data->Attributes);
    // The selection is read into a list and then copied into the Stations vector.
    std::list<std::string> stations;
    GetListBoxSelStrings(StationList, stations);
    Data->Stations.assign(stations.begin(), stations.end());
    // PlotSelected changes meaning here: it now records whether "Selected" was chosen.
    Data->PlotSelected = GetCheckBoxState(SelectedRadio);
}
