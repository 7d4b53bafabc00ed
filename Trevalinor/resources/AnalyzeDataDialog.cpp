// Dialog 2000 "Analyze Data": which data, which algorithm, which kinds of data,
// and what to do with the results, with the style of plotted results.

#include "Trevalinor/resources/AnalysisResultIds.h"
#include "Trevalinor/resources/AnalyzeDataIds.h"
#include "Trevalinor/resources/AnalyzeDataTypeBlock.h"
#include "Trevalinor/resources/GenericPlotOptIds.h"
#include "Trevalinor/resources/PlotColorsSymbolsBlock.h"

namespace {
using owl::TControlKind;
using owl::TLayout::InBody;
using owl::TLayout::SameRow;
namespace Results = AnalysisResultIds;
// Width of the symbol combo; the size combo takes half of it, 28.
constexpr int ComboWidth = 56;

// Builds the rows in display order, since layout flags such as SameRow place a control relative to
// the rows before it. This Controls lives in this file's anonymous namespace and is separate from
// the one in AnalyzeFaultsDialog.
std::vector<owl::TControlTemplate> Controls() {
    // The dataset-name static starts empty, so its text must be filled in by code.
    std::vector<owl::TControlTemplate> rows = {
        {AnalyzeDataIds::DatasetName, TControlKind::Static, ""}};
    // A group id of -1 gives the block's group box no id.
    AppendRows(rows, AnalyzeWhichDataRows(-1, "Choose which data to analyze",
                                          "Analyze selected data", "Analyze the entire dataset"));
    // The algorithm group box sits SameRow beside the data group. The combo carries 90 in the same
    // last slot that holds ComboWidth below.
    AppendRows(rows, {{-1, TControlKind::GroupBox, "Choose analysis algorithm", 0, false, SameRow},
                      {AnalyzeDataIds::Algorithm, TControlKind::ComboBox, "", owl::CBS_DROPDOWNLIST,
                       false, 0, 0, 0, 90},
                      {AnalyzeDataIds::Options, TControlKind::PushButton, "Options...", 0, false,
                       InBody | SameRow},
                      {AnalyzeDataIds::Hint, TControlKind::Static,
                       "Hint: hit Options for more options ..."}});
    // The captions must follow the order of AnalyzeDataTypeRows: faults, lines, planes,
    // lineations, special data.
    AppendRows(rows, AnalyzeDataTypeRows(-1, "Choose data types to analyze",
                                         {"Analyze faults", "Analyze lines", "Analyze planes",
                                          "Analyze lineations on faults", "Analyze special data"}));
    // Besides the results group, these rows hold the swatch and the symbol and size combos for the
    // style of plotted results. The combo under AnalyzeDataIds::Unused carries true in its hidden
    // slot.
    AppendRows(
        rows,
        {{-1, TControlKind::GroupBox, "Choose results options", 0, false, SameRow},
         {Results::AddResults, TControlKind::AutoCheckBox, "Add results to this dataset"},
         {Results::Comment, TControlKind::PushButton, "Comment...", 0, false, InBody | SameRow},
         {Results::ExportResults, TControlKind::AutoCheckBox, "Export results to file"},
         {Results::ChooseFile, TControlKind::PushButton, "Choose file...", 0, false,
          InBody | SameRow},
         {Results::PlotResults, TControlKind::AutoCheckBox, "Plot results"},
         {Results::ChoosePlot, TControlKind::PushButton, "Choose plot...", 0, false,
          InBody | SameRow},
         SwatchRow(GenericPlotOptIds::ColorSwatch, "Color"),
         {GenericPlotOptIds::SymbolCombo, TControlKind::ComboBox, "", owl::CBS_DROPDOWNLIST, false,
          SameRow, 0, 0, ComboWidth},
         {GenericPlotOptIds::SizeCombo, TControlKind::ComboBox, "", owl::CBS_DROPDOWNLIST, false,
          SameRow, 0, 0, ComboWidth / 2},
         {AnalyzeDataIds::Unused, TControlKind::ComboBox, "", owl::CBS_DROPDOWNLIST, true},
         {owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
         {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}});
    return rows;
}

// Controls runs once while this file's statics are initialised, and its vector is handed straight
// to the registration.
const bool analyzeDataDialogRegistered =
    owl::RegisterDialogTemplate({AnalyzeDataIds::Dialog, "Analyze Data", 293, 146, Controls()});
}  // namespace
