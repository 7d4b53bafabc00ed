// Dialog 4000 "Decimate Data": how the dataset is thinned and which kind of
// its data.

#include "Trevalinor/resources/AnalyzeDataTypeBlock.h"
#include "Trevalinor/resources/DecimateDataIds.h"
#include "Trevalinor/resources/PlotColorsSymbolsBlock.h"

namespace {
using owl::TControlKind;
using owl::TLayout::SameRow;
// Every interval and distance edit is 32 wide and each order or location combo is 64; the
// distance-type combo gets half of ComboWidth, so 32.
constexpr int EditWidth = 32, ComboWidth = 64;

// The rows are built in display order: the thinning choices, the shared data-type block, the
// selected-or-entire rows, then OK and Cancel. A row marked SameRow sits beside the row before it,
// so moving an entry also moves the controls placed after it on that line.
std::vector<owl::TControlTemplate> Controls() {
    // The WS_GROUP on DataInterval ends the group that KthData starts, so that group holds only
    // KthData and MovingWindow. PerTypeDatasets starts disabled and carries the same true flag as
    // the group list that EnterDataDialog never shows.
    std::vector<owl::TControlTemplate> rows = {
        {DecimateDataIds::DatasetName, TControlKind::Static, ""},
        {-1, TControlKind::GroupBox, "Choose decimate type and options"},
        {DecimateDataIds::KthData, TControlKind::AutoRadioButton, "Kth data", owl::WS_GROUP},
        {-1, TControlKind::Static, "Interval:", 0, false, SameRow},
        {DecimateDataIds::KthInterval, TControlKind::Edit, "", 0, false, SameRow, 0, 0, EditWidth},
        {DecimateDataIds::KthOrder, TControlKind::ComboBox, "", owl::CBS_DROPDOWNLIST, false,
         SameRow, 0, 0, ComboWidth},
        {DecimateDataIds::MovingWindow, TControlKind::AutoRadioButton, "Moving window"},
        // The two kinds of window are a choice of their own.
        {DecimateDataIds::DataInterval, TControlKind::AutoRadioButton, "Data interval",
         owl::WS_GROUP},
        {-1, TControlKind::Static, "Interval:", 0, false, SameRow},
        {DecimateDataIds::WindowInterval, TControlKind::Edit, "", 0, false, SameRow, 0, 0,
         EditWidth},
        {DecimateDataIds::WindowOrder, TControlKind::ComboBox, "", owl::CBS_DROPDOWNLIST, false,
         SameRow, 0, 0, ComboWidth},
        {DecimateDataIds::DataDistance, TControlKind::AutoRadioButton, "Data distance"},
        {-1, TControlKind::Static, "Distance:", 0, false, SameRow},
        {DecimateDataIds::Distance, TControlKind::Edit, "", 0, false, SameRow, 0, 0, EditWidth},
        {-1, TControlKind::Static, "Type:", 0, false, SameRow},
        {DecimateDataIds::DistanceType, TControlKind::ComboBox, "", owl::CBS_DROPDOWNLIST, false,
         SameRow, 0, 0, ComboWidth / 2},
        {-1, TControlKind::Static, "Put resulting data at:"},
        {DecimateDataIds::ResultLocation, TControlKind::ComboBox, "", owl::CBS_DROPDOWNLIST, false,
         SameRow, 0, 0, ComboWidth},
        {DecimateDataIds::PerTypeDatasets, TControlKind::AutoCheckBox,
         "Create new dataset for each data type", owl::WS_DISABLED, true}};
    // The data-kind block gets no group id (-1) and one caption for each of the five kinds of data
    // it lists.
    AppendRows(rows, AnalyzeDataTypeRows(-1, "Choose data type to decimate",
                                         {"Decimate faults", "Decimate lines", "Decimate planes",
                                          "Decimate lineations", "Decimate special data"}));
    // The selected-or-entire choice gets no group id and an empty group caption.
    AppendRows(rows, AnalyzeWhichDataRows(-1, "", "Analyze selected data",
                                          "Analyze the entire dataset", true, true));
    // OK is the default button, so Enter confirms the dialog.
    AppendRows(rows, {{owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
                      {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}});
    return rows;
}

// The template is registered once, during this file's static initialization, and Controls() runs
// at that time. The bool only holds the result of the call.
const bool decimateDataDialogRegistered =
    owl::RegisterDialogTemplate({DecimateDataIds::Dialog, "Decimate Data", 240, 180, Controls()});
}  // namespace
