// Dialog 4000 "Decimate Data": how the dataset is thinned and which kind of
// its data.

#include "Trevalinor/resources/AnalyzeDataTypeBlock.h"
#include "Trevalinor/resources/DecimateDataIds.h"
#include "Trevalinor/resources/PlotColorsSymbolsBlock.h"

namespace {
using owl::TControlKind;
using owl::TLayout::SameRow;
namespace Ids = DecimateDataIds;
constexpr int EditWidth = 32, ComboWidth = 64;

std::vector<owl::TControlTemplate> Controls() {
    std::vector<owl::TControlTemplate> rows = {
        {Ids::DatasetName, TControlKind::Static, ""},
        {-1, TControlKind::GroupBox, "Choose decimate type and options"},
        {Ids::KthData, TControlKind::AutoRadioButton, "Kth data", owl::WS_GROUP},
        {-1, TControlKind::Static, "Interval:", 0, false, SameRow},
        {Ids::KthInterval, TControlKind::Edit, "", 0, false, SameRow, 0, 0, EditWidth},
        {Ids::KthOrder, TControlKind::ComboBox, "", owl::CBS_DROPDOWNLIST, false, SameRow, 0, 0,
         ComboWidth},
        {Ids::MovingWindow, TControlKind::AutoRadioButton, "Moving window"},
        // The two kinds of window are a choice of their own.
        {Ids::DataInterval, TControlKind::AutoRadioButton, "Data interval", owl::WS_GROUP},
        {-1, TControlKind::Static, "Interval:", 0, false, SameRow},
        {Ids::WindowInterval, TControlKind::Edit, "", 0, false, SameRow, 0, 0, EditWidth},
        {Ids::WindowOrder, TControlKind::ComboBox, "", owl::CBS_DROPDOWNLIST, false, SameRow, 0, 0,
         ComboWidth},
        {Ids::DataDistance, TControlKind::AutoRadioButton, "Data distance"},
        {-1, TControlKind::Static, "Distance:", 0, false, SameRow},
        {Ids::Distance, TControlKind::Edit, "", 0, false, SameRow, 0, 0, EditWidth},
        {-1, TControlKind::Static, "Type:", 0, false, SameRow},
        {Ids::DistanceType, TControlKind::ComboBox, "", owl::CBS_DROPDOWNLIST, false, SameRow, 0, 0,
         ComboWidth / 2},
        {-1, TControlKind::Static, "Put resulting data at:"},
        {Ids::ResultLocation, TControlKind::ComboBox, "", owl::CBS_DROPDOWNLIST, false, SameRow, 0,
         0, ComboWidth},
        {Ids::PerTypeDatasets, TControlKind::AutoCheckBox, "Create new dataset for each data type",
         owl::WS_DISABLED, true}};
    AppendRows(rows, AnalyzeDataTypeRows(-1, "Choose data type to decimate",
                                         {"Decimate faults", "Decimate lines", "Decimate planes",
                                          "Decimate lineations", "Decimate special data"}));
    AppendRows(rows, AnalyzeWhichDataRows(-1, "", "Analyze selected data",
                                          "Analyze the entire dataset", true, true));
    AppendRows(rows, {{owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
                      {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}});
    return rows;
}

const bool registered =
    owl::RegisterDialogTemplate({Ids::Dialog, "Decimate Data", 240, 180, Controls()});
}  // namespace
