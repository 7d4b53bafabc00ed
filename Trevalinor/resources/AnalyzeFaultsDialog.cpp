// Dialog 3100 "Analyze Faults": the data, the slip senses, the P and T axes
// with their plot styles, and what to do with the results. The colour and
// symbol controls of the other kinds, which the dialog's base binds, are kept
// hidden.

#include "Trevalinor/resources/AnalysisResultIds.h"
#include "Trevalinor/resources/AnalyzeFaultsIds.h"
#include "Trevalinor/resources/PlotColorsSymbolsBlock.h"
#include "Trevalinor/resources/PlotColorsSymbolsIds.h"

namespace {
using owl::TControlKind;
using owl::TLayout::InBody;
using owl::TLayout::SameRow;
namespace Styles = PlotColorsSymbolsIds;
namespace Results = AnalysisResultIds;
// Width of the visible symbol combos; the size combos use half of it, 28.
constexpr int ComboWidth = 56;

// Every combo is a drop-down list placed SameRow after the control before it. The hidden ones are
// built with width 0.
owl::TControlTemplate Combo(int id, int width, bool hidden = false) {
    return {id, TControlKind::ComboBox, "", owl::CBS_DROPDOWNLIST, hidden, SameRow, 0, 0, width};
}

// The visible rows come first and the hidden controls the base binds are appended after them.
// Unlike dialog 2000, AllData (2002) is listed before SelectedData (2001).
std::vector<owl::TControlTemplate> Controls() {
    // The P axis takes the fault swatch and combos, the T axis the line ones. The Comment button
    // is both disabled and hidden, so "Display results" has no visible companion button.
    std::vector<owl::TControlTemplate> rows = {
        {AnalyzeFaultsIds::DataGroup, TControlKind::GroupBox, "Choose data to analyze"},
        {AnalyzeFaultsIds::AllData, TControlKind::AutoRadioButton, "All data", owl::WS_GROUP},
        {AnalyzeFaultsIds::SelectedData, TControlKind::AutoRadioButton, "Selected data"},
        {AnalyzeFaultsIds::SlipGroup, TControlKind::GroupBox, "Choose fault types", 0, false,
         SameRow},
        {AnalyzeFaultsIds::Normal, TControlKind::AutoCheckBox, "Normal"},
        {AnalyzeFaultsIds::LeftLateral, TControlKind::AutoCheckBox, "Left lateral", 0, false,
         SameRow},
        {AnalyzeFaultsIds::Reverse, TControlKind::AutoCheckBox, "Reverse"},
        {AnalyzeFaultsIds::RightLateral, TControlKind::AutoCheckBox, "Right lateral", 0, false,
         SameRow},
        {AnalyzeFaultsIds::StyleGroup, TControlKind::GroupBox, "Choose colors/symbols/sizes"},
        {AnalyzeFaultsIds::PAxis, TControlKind::AutoCheckBox, "P Axis"},
        SwatchRow(Styles::FaultSwatch, "Color", SameRow),
        Combo(Styles::FaultSymbol, ComboWidth),
        Combo(Styles::FaultSize, ComboWidth / 2),
        {AnalyzeFaultsIds::TAxis, TControlKind::AutoCheckBox, "T Axis"},
        SwatchRow(Styles::LineSwatch, "Color", SameRow),
        Combo(Styles::LineSymbol, ComboWidth),
        Combo(Styles::LineSize, ComboWidth / 2),
        {AnalyzeFaultsIds::ExportGroup, TControlKind::GroupBox, "Choose export options", 0, false,
         SameRow},
        {Results::PlotResults, TControlKind::AutoCheckBox, "Plot results"},
        {Results::ChoosePlot, TControlKind::PushButton, "Choose...", 0, false, InBody | SameRow},
        {Results::ExportResults, TControlKind::AutoCheckBox, "Export results"},
        {Results::ChooseFile, TControlKind::PushButton, "Choose...", 0, false, InBody | SameRow},
        {Results::AddResults, TControlKind::AutoCheckBox, "Display results"},
        {Results::Comment, TControlKind::PushButton, "Choose...", owl::WS_DISABLED, true,
         InBody | SameRow},
        {AnalyzeFaultsIds::DefaultOptions, TControlKind::PushButton, "Default options"},
        {owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
        {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}};
    // The base's other swatches and combos, out of sight.
    for (int id : {Styles::LineationSwatch, Styles::PlotTextSwatch, Styles::PlotFrameSwatch,
                   Styles::PlotBackgroundSwatch, Styles::WindowSwatch, Styles::PlaneSwatch})
        rows.push_back({id, TControlKind::Static, "", owl::SS_NOTIFY, true});
    // SpecialSwatch is added on its own because, unlike the blank swatches in the loop, it has a
    // caption and is also disabled.
    rows.push_back({Styles::SpecialSwatch, TControlKind::Static,
                    "Special:", owl::SS_NOTIFY | owl::WS_DISABLED, true});
    // Hidden combos with width 0, so that each id the base binds finds a control although none is
    // shown.
    for (int id : {Styles::LineationSymbol, Styles::LineationSize, Styles::PlaneSymbol,
                   Styles::PlaneSize, Styles::SpecialSymbol, Styles::SpecialSize})
        rows.push_back(Combo(id, 0, true));
    // The vector, visible rows first and hidden ones after, goes to the single registration below.
    return rows;
}

// Controls runs once while this file's statics are initialised; the bool exists only to run the
// call.
const bool analyzeFaultsDialogRegistered =
    owl::RegisterDialogTemplate({AnalyzeFaultsIds::Dialog, "Analyze Faults", 251, 125, Controls()});
}  // namespace
