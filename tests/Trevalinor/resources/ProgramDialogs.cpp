/*
 * Builds the two tables that the resource tests walk. ProgramDialogs pairs a name with a factory
 * that makes one dialog or page over a given parent, plus a flag for the modeless ones.
 * ProgramSheets pairs a name with a factory that makes a property sheet together with its pages.
 * Every factory binds its dialog to file-scope objects in the anonymous namespace, so those
 * objects live for the whole run and are shared by every row and opening that names them. A dialog
 * that writes back on OK therefore changes what later openings start from.
 */
#include "tests/Trevalinor/resources/ProgramDialogs.h"

#include "Trevalinor/dialogs/analysis/AddCompensateDataOptDlg.h"
#include "Trevalinor/dialogs/analysis/AnalyzeDataDlg.h"
#include "Trevalinor/dialogs/analysis/ChooseAnalyzeExportOptDlg.h"
#include "Trevalinor/dialogs/analysis/ChooseAnalyzeFaultsOptDlg.h"
#include "Trevalinor/dialogs/analysis/ChooseBestFitOptDlg.h"
#include "Trevalinor/dialogs/analysis/ChooseClusterOptDlg.h"
#include "Trevalinor/dialogs/analysis/ChooseCompensateDataOptDlg.h"
#include "Trevalinor/dialogs/analysis/ChooseFisherOptDlg.h"
#include "Trevalinor/dialogs/analysis/DisplayAnalysisResultsDlg.h"
#include "Trevalinor/dialogs/attributes/CreateDataAttrDlg.h"
#include "Trevalinor/dialogs/attributes/ExamineDataAttrDlg.h"
#include "Trevalinor/dialogs/contour/ContourDlg.h"
#include "Trevalinor/dialogs/contour/ContourSeismicDlg.h"
#include "Trevalinor/dialogs/datadisplay/ChooseDataDispOrderDlg.h"
#include "Trevalinor/dialogs/datadisplay/DataDisplayOptDlg.h"
#include "Trevalinor/dialogs/dataentry/EnterDataDlg.h"
#include "Trevalinor/dialogs/datatools/DecimateDataDlg.h"
#include "Trevalinor/dialogs/datatools/GenerateDataDlg.h"
#include "Trevalinor/dialogs/datatools/RotateDataDlg.h"
#include "Trevalinor/dialogs/datatools/SortDataDlg.h"
#include "Trevalinor/dialogs/datatools/StationDisplayDlg.h"
#include "Trevalinor/dialogs/datatools/SubsetDataDlg.h"
#include "Trevalinor/dialogs/importformat/ChooseAdvIEOptDlg.h"
#include "Trevalinor/dialogs/importformat/CustomFormatDlg.h"
#include "Trevalinor/dialogs/lists/ListCurrentDatasetsDlg.h"
#include "Trevalinor/dialogs/lists/ListPlotWindowsDlg.h"
#include "Trevalinor/dialogs/lists/ListPlotWindowsPage.h"
#include "Trevalinor/dialogs/plotoptions/ChoosePlotColorsSymbolsDlg.h"
#include "Trevalinor/dialogs/plotoptions/ChoosePlotDisplayOptDlg.h"
#include "Trevalinor/dialogs/plotoptions/ChoosePlotHighlightOptDlg.h"
#include "Trevalinor/dialogs/plotoptions/ChoosePlotSizeDlg.h"
#include "Trevalinor/dialogs/plotoptions/ChoosePlotTypeDlg.h"
#include "Trevalinor/dialogs/plotoptions/ChooseRosePlotOptPage.h"
#include "Trevalinor/dialogs/plotoptions/ChooseStereoPlotOptPage.h"
#include "Trevalinor/dialogs/plotoptions/ChooseTangentPlotOptPage.h"
#include "Trevalinor/dialogs/plotoptions/PlotDataPage.h"
#include "Trevalinor/dialogs/plotwindow/ChooseInteractiveHighlightOptDlg.h"
#include "Trevalinor/dialogs/plotwindow/ChooseNameDlg.h"
#include "Trevalinor/dialogs/plotwindow/CreatePlotLabelDlg.h"
#include "Trevalinor/dialogs/plotwindow/SelectByRegionDlg.h"
#include "Trevalinor/resources/PlotDisplayOptIds.h"
#include "Trevalinor/resources/ResourceIds.h"
#include "Trevalinor/resources/RosePlotOptIds.h"
#include "Trevalinor/resources/StereoPlotOptIds.h"
#include "Trevalinor/resources/TangentPlotOptIds.h"
#include "Trevalinor/shell/ChooseGeneralOptDlg.h"
#include "Trevalinor/shell/DisplayErrorReportDlg.h"
#include "Trevalinor/shell/GenericPropertySheet.h"
#include "Trevalinor/shell/GenericStringInputDlg.h"
#include "Trevalinor/shell/ProgressDialog.h"
#include "Trevalinor/windows/TextEntryDlg.h"
#include "platform/owl/Dialog.h"
#include "tests/Trevalinor/dialogs/TestDialogs.h"
#include "tlCore/data/DeprecatedAttributeManager.h"
#include "tlCore/files/kxIEColumnOptions.h"
#include "tlCore/files/kxIEDataTypeOptions.h"
#include "tlCore/plots/PlotState.h"

namespace programDialogs {

namespace {

// Label is shared by the string input, name, compensation, modify-attribute and create-attribute
// rows, so any of them may start from another's text.
std::string Label;
kxCore::PlotColors Colors;
kxCore::PlotSymbols Symbols;
// Flags is handed to both colour dialogs and to every plot option page, whether it is built alone
// or inside a sheet.
kxCore::PlotState Flags;
TListCurrentDatasetsDlg::TData DatasetRecord;
// These three serve both the plot-window list dialog and the overlay page of the plot
// configuration sheet.
std::list<std::string> WindowNames, ChosenNames;
std::vector<int> ChosenIndexes;
// Data tools.
kxCore::RotateParams RotateChoice;
kxCore::SortByField SortKey;
kxCore::GenerateDataParams GenerateChoice;
kxCore::SubsetParams SubsetChoice;
// A subset record built from the name "Dataset 1" and an empty initialiser.
TSubsetDataDlg::TData SubsetRecord("Dataset 1", {});
std::list<std::string> ToolStations, ToolPicked;
kxCore::DecimateParams DecimateChoice;
// The decimate dialog is given Lines, while Contents below gives the plot pages Planes.
kxCore::DatasetContains DecimateKinds(kxCore::DatasetContains::Lines);
DataDisplayOptTransfer DisplayTransfer;
WinDataDisplayParams DisplayParams;
kxCore::DataDisplayColors DisplayColors;
TChooseDataDispOrderDlg::TData ColumnLists;
kxCore::kxIEDataTypeOptions DataTypes;
kxCore::kxIEColumnOptions Columns;
// The header names data.txt; its row supplies the report body.
TDisplayErrorReportDlg::ReportHeader Report{"data.txt", 2};
TChooseGeneralOptDlg::TData GeneralOptions;
// Plot option pages and dialogs.
int PlotSize = 400;
// The plot-type record starts from the name "Dataset" and the value 1.
TChoosePlotTypeDlg::TData PlotType("Dataset", 1);
kxCore::HighlightDataParams Highlight;
kxCore::StereoPlotParams Stereo;
kxCore::RosePlotParams Rose;
// Stereo, Rose and Tangent are each used by a page row and by its sheet row, so a value written in
// one opening is seen in the next.
kxCore::TangentPlotParams Tangent;
kxCore::PlotDisplayParams Display;
kxCore::WhatToPlot What;
kxCore::DatasetContains Contents(kxCore::DatasetContains::Planes);
// The plot data page gets What and Contents through these pointers, and the stereo page is handed
// What as well. In the configuration sheet, both pages therefore work on one object.
TPlotDataPage::TData PlotData(&What, &Contents, false, false, 1, "Dataset");
// The analysis dialogs.
kxCore::OrientationBiasParamsMap BiasMap;
kxCore::UniformOrientationBiasParams UniformBias;
kxCore::Orientation_Bias_Type BiasType = kxCore::Orientation_Bias_None;
std::list<std::string> StationNames, AttributeNames;
std::vector<std::shared_ptr<kxCore::GeoData>> AnalysisData;
// Analysis and FaultAnalysis are built from AnalysisData, which is still empty. File-scope objects
// in one file are initialised in order of definition, so AnalysisData must stay above them.
kxCore::AnalyzeParams Analysis(AnalysisData);
kxCore::AnalyzeFaultParams FaultAnalysis(AnalysisData);
kxCore::FisherStatsParams Fisher;
kxCore::LeastSquaresParams LeastSquares;
kxCore::AnalyzeClustersParams Clusters;
kxCore::GenericBasePlotParams ResultStyle;
kxCore::DatasetContains Kinds;
// AnalysisRecord holds the addresses of Kinds and ResultStyle, so the analysis dialog works on
// those two objects.
TAnalyzeDataDlg::TData AnalysisRecord{&Kinds, false, "", &ResultStyle};
kxCore::TextPlotAnnotationParams AnnotationRecord;
kxCore::InteractivePlotParams InteractivePlot;
kxCore::InteractiveDataParams InteractiveData;
// One named dataset with id 1, so the highlight dialog has an entry to list.
ChooseInteractiveHighlightOptDlg::DatasetNames InteractiveDatasets{
    {"Dataset 1", kxCore::DatasetId(1)}};
kxCore::GeoDataChanged EntryChanged;
WinGeoDataParams EntryParams;
bool ThisDatasetOnly = true;
// The contour dialogs.
kxCore::ContourParams Contours;
// One contour record serves both contour dialogs, with an empty DatasetContains.
TContourDlg::TData ContourRecord{&Contours, kxCore::DatasetContains()};

// Factories call this at the moment they build a dialog, so no file-scope object holds the
// attribute manager.
kxCore::DeprecatedAttributeManager& Attributes() {
    return kxCore::DeprecatedAttributeManager::instance();
}

}  // namespace

// Each row holds a name used in SCOPED_TRACE and a factory taking the parent. The progress and
// region dialogs also carry true to mark them modeless; the geometry test creates and shows those
// instead of executing them.
const std::vector<DialogRow>& ProgramDialogs() {
    // Built once on the first call and returned by reference for the rest of the run.
    static const std::vector<DialogRow> rows = {
        {"About",
         [](owl::TWindow* parent) { return std::make_unique<owl::TDialog>(parent, IDD_ABOUT); }},
        {"GenericStringInputDlg",
         [](owl::TWindow* parent) {
             return std::make_unique<GenericStringInputDlg>(&Label, 255, parent);
         }},
        {"ProgressDialog",
         [](owl::TWindow* parent) { return std::make_unique<ProgressDialog>(parent); }, true},
        // Dialog bases and lists.
        {"TChoosePlotColorsDlg",
         [](owl::TWindow* parent) {
             // Both colour dialogs are given the same explicit template,
             // DialogTestTemplates::PlotColorsSymbols.
             return std::make_unique<TChoosePlotColorsDlg>(&Flags, &Colors, &Symbols, parent,
                                                           DialogTestTemplates::PlotColorsSymbols);
         }},
        {"TChoosePlotColorsSymbolsDlg",
         [](owl::TWindow* parent) {
             return std::make_unique<TChoosePlotColorsSymbolsDlg>(
                 &Flags, &Colors, &Symbols, true, parent, DialogTestTemplates::PlotColorsSymbols);
         }},
        {"TListCurrentDatasetsDlg",
         [](owl::TWindow* parent) {
             return std::make_unique<TListCurrentDatasetsDlg>(&DatasetRecord, parent);
         }},
        {"TListPlotWindowsDlg",
         [](owl::TWindow* parent) {
             return std::make_unique<TListPlotWindowsDlg>(&WindowNames, &ChosenNames,
                                                          &ChosenIndexes, parent);
         }},
        // Data tools.
        {"TRotateDataDlg",
         [](owl::TWindow* parent) {
             return std::make_unique<TRotateDataDlg>(&RotateChoice, true, parent);
         }},
        {"SortDataDlg",
         [](owl::TWindow* parent) { return std::make_unique<SortDataDlg>(&SortKey, parent); }},
        {"TGenerateDataDlg",
         [](owl::TWindow* parent) {
             return std::make_unique<TGenerateDataDlg>(parent, &GenerateChoice);
         }},
        {"TSubsetDataDlg",
         [](owl::TWindow* parent) {
             return std::make_unique<TSubsetDataDlg>(&SubsetRecord, &SubsetChoice, Attributes(),
                                                     parent);
         }},
        {"TStationDisplayDlg",
         [](owl::TWindow* parent) {
             return std::make_unique<TStationDisplayDlg>("Dataset 1", ToolStations, ToolPicked,
                                                         parent);
         }},
        {"DecimateDataDlg",
         [](owl::TWindow* parent) {
             return std::make_unique<DecimateDataDlg>("Dataset 1", &DecimateChoice, DecimateKinds,
                                                      parent);
         }},
        // Data display options.
        {"TDataDisplayOptDlg",
         [](owl::TWindow*) {
             // These two factories ignore the parent and make the dialog with none. The Data
             // Display Options sheet below builds the same two classes as pages of a sheet.
             return std::make_unique<TDataDisplayOptDlg>(&DisplayTransfer, &DisplayParams,
                                                         &DisplayColors, nullptr);
         }},
        {"TChooseDataDispOrderDlg",
         [](owl::TWindow*) {
             // ColumnLists is the same object that the Data Display Options sheet gives this class
             // as a page.
             return std::make_unique<TChooseDataDispOrderDlg>(&ColumnLists, nullptr);
         }},
        // Text entry, custom formats and the general options.
        {"TTextEntryDlg",
         [](owl::TWindow* parent) {
             // The text entry dialog starts with a sample line of two tab-separated fields.
             return std::make_unique<TTextEntryDlg>(&DataTypes, &Columns, "30\t40", parent);
         }},
        {"TDisplayErrorReportDlg",
         [](owl::TWindow* parent) {
             return std::make_unique<TDisplayErrorReportDlg>(&Report, "x\n<Line 1> :\n", &DataTypes,
                                                             &Columns, parent);
         }},
        {"TCustomFormatDlg",
         [](owl::TWindow* parent) {
             // The custom format dialog opens in import mode. It shares DataTypes and Columns with
             // the text entry, error report and advanced options rows.
             return std::make_unique<TCustomFormatDlg>("", TCustomFormatDlg::Import_Mode,
                                                       &DataTypes, &Columns, false, parent);
         }},
        {"TChooseAdvIEOptDlg",
         [](owl::TWindow* parent) {
             return std::make_unique<TChooseAdvIEOptDlg>(&Columns, parent);
         }},
        {"TChooseGeneralOptDlg",
         [](owl::TWindow* parent) {
             return std::make_unique<TChooseGeneralOptDlg>(&GeneralOptions, parent);
         }},
        // Plot options: the pages are built without a sheet.
        {"TChooseStereoPlotOptPage",
         [](owl::TWindow*) {
             // Every page is also listed here so that DialogTemplatesTest builds it against its
             // template; the geometry test skips pages and measures them inside ProgramSheets
             // instead. Here nullptr stands where the sheet rows pass the sheet, with the same
             // title and template id.
             return std::make_unique<TChooseStereoPlotOptPage>(&What, &Flags, &Stereo, nullptr, 0,
                                                               "Stereo Plot Options",
                                                               StereoPlotOptIds::Dialog);
         }},
        {"TChooseRosePlotOptPage",
         [](owl::TWindow*) {
             return std::make_unique<TChooseRosePlotOptPage>(
                 &Flags, &Rose, nullptr, 0, "Rose Plot Options", RosePlotOptIds::Dialog);
         }},
        {"TChooseTangentPlotOptPage",
         [](owl::TWindow*) {
             return std::make_unique<TChooseTangentPlotOptPage>(
                 &Flags, &Tangent, nullptr, 0, "Tangent Plot Options", TangentPlotOptIds::Dialog);
         }},
        {"TChoosePlotDisplayOptDlg",
         [](owl::TWindow*) {
             return std::make_unique<TChoosePlotDisplayOptDlg>(
                 &Display, nullptr, 0, "Common Plot Options", PlotDisplayOptIds::Dialog);
         }},
        {"TPlotDataPage",
         [](owl::TWindow*) { return std::make_unique<TPlotDataPage>(&PlotData, nullptr); }},
        {"TChoosePlotSizeDlg",
         [](owl::TWindow* parent) {
             return std::make_unique<TChoosePlotSizeDlg>(&PlotSize, parent);
         }},
        {"TChoosePlotTypeDlg",
         [](owl::TWindow* parent) {
             return std::make_unique<TChoosePlotTypeDlg>(&PlotType, parent);
         }},
        {"ChoosePlotHighlightOptDlg",
         [](owl::TWindow* parent) {
             return std::make_unique<ChoosePlotHighlightOptDlg>(&Highlight, parent);
         }},
        // Analysis dialogs.
        {"ChooseCompensateDataOptDlg",
         [](owl::TWindow* parent) {
             // The compensation dialog and the Fisher dialog below are given the same BiasMap,
             // UniformBias and BiasType, and the add dialog the same UniformBias.
             return std::make_unique<ChooseCompensateDataOptDlg>(
                 BiasMap, UniformBias, BiasType, &StationNames, &AttributeNames, parent);
         }},
        {"AddCompensateDataOptDlg",
         [](owl::TWindow* parent) {
             return std::make_unique<AddCompensateDataOptDlg>(UniformBias, Label, "", StationNames,
                                                              parent);
         }},
        {"ChooseFisherOptDlg",
         [](owl::TWindow* parent) {
             return std::make_unique<ChooseFisherOptDlg>(Fisher, BiasMap, UniformBias, BiasType,
                                                         &StationNames, &AttributeNames, parent);
         }},
        {"ChooseBestFitOptDlg",
         [](owl::TWindow* parent) {
             return std::make_unique<ChooseBestFitOptDlg>(&LeastSquares, parent);
         }},
        {"ChooseClusterOptDlg",
         [](owl::TWindow* parent) {
             return std::make_unique<ChooseClusterOptDlg>(&Clusters, parent);
         }},
        {"TAnalyzeDataDlg",
         [](owl::TWindow* parent) {
             // The analysis dialog gets Analysis and its record, and the export dialog below gets
             // the address of the same Analysis.
             return std::make_unique<TAnalyzeDataDlg>(Analysis, AnalysisRecord, &StationNames,
                                                      &AttributeNames, parent);
         }},
        {"TChooseAnalyzeFaultsOptDlg",
         [](owl::TWindow* parent) {
             return std::make_unique<TChooseAnalyzeFaultsOptDlg>(FaultAnalysis, parent);
         }},
        {"TDisplayAnalysisResultsDlg",
         [](owl::TWindow* parent) {
             // The results dialog shows the fixed text "report".
             return std::make_unique<TDisplayAnalysisResultsDlg>("report", parent);
         }},
        {"TChooseAnalyzeExportOptDlg",
         [](owl::TWindow* parent) {
             return std::make_unique<TChooseAnalyzeExportOptDlg>(&Analysis, parent);
         }},
        // The plot window's dialogs.
        {"ChooseNameDlg",
         [](owl::TWindow* parent) { return std::make_unique<ChooseNameDlg>(&Label, parent); }},
        {"TCreatePlotLabelDlg",
         [](owl::TWindow* parent) {
             return std::make_unique<TCreatePlotLabelDlg>(&AnnotationRecord, parent);
         }},
        {"SelectByRegionDlg",
         [](owl::TWindow* parent) { return std::make_unique<SelectByRegionDlg>(nullptr, parent); },
         true},
        {"ChooseInteractiveHighlightOptDlg",
         [](owl::TWindow* parent) {
             return std::make_unique<ChooseInteractiveHighlightOptDlg>(
                 &InteractivePlot, &InteractiveData, &InteractiveDatasets, parent);
         }},
        // Data entry and attributes.
        {"TAttrDisplayDlg",
         [](owl::TWindow* parent) {
             return std::make_unique<TAttrDisplayDlg>(Attributes(), parent);
         }},
        {"TEnterDataDlg",
         [](owl::TWindow* parent) {
             return std::make_unique<TEnterDataDlg>(Attributes(), &EntryChanged, &EntryParams,
                                                    false, true, parent);
         }},
        {"TModifyDataAttrDlg",
         [](owl::TWindow* parent) {
             return std::make_unique<TModifyDataAttrDlg>(Label, false, parent);
         }},
        {"CreateDataAttrDlg",
         [](owl::TWindow* parent) {
             return std::make_unique<CreateDataAttrDlg>(Label, true, ThisDatasetOnly, "planes",
                                                        Attributes(), parent);
         }},
        {"TExamineDataAttrDlg",
         [](owl::TWindow* parent) {
             // Like CreateDataAttrDlg, the examine dialog gets the string "planes" along with the
             // attribute manager.
             return std::make_unique<TExamineDataAttrDlg>(Attributes(), "planes", parent);
         }},
        // Contouring.
        {"TContourDlg",
         [](owl::TWindow* parent) {
             // Both contour dialogs get ContourRecord and the same two name lists.
             return std::make_unique<TContourDlg>(ContourRecord, "", &AttributeNames, &StationNames,
                                                  parent);
         }},
        {"TContourSeismicDlg",
         [](owl::TWindow* parent) {
             return std::make_unique<TContourSeismicDlg>(ContourRecord, "", &AttributeNames,
                                                         &StationNames, parent);
         }},
    };
    return rows;
}

namespace {

// A sheet of the given title with the pages that add makes on it.
template <class Sheet>
ProgramSheet MakeSheet(owl::TWindow* parent, const char* title,
                       const std::function<void(owl::TPropertySheet&, ProgramSheet&)>& add) {
    // The sheet is made before add runs, because each page is built with the sheet's address. The
    // returned ProgramSheet owns both, so the caller must keep it alive while the sheet runs.
    ProgramSheet made;
    made.Sheet = std::make_unique<Sheet>(parent, title, 0, false, owl::PSH_NOAPPLYNOW);
    add(*made.Sheet, made);
    return made;
}

// The pages of the quick plot's sheet for a stereo plot.
void PlotConfigurationPages(owl::TPropertySheet& sheet, ProgramSheet& s) {
    // Pages go in the order the sheet shows them, which the geometry test's page indexes follow:
    // data, stereo options, common options. The overlay row appends a fourth.
    s.Pages.push_back(std::make_unique<TPlotDataPage>(&PlotData, &sheet));
    s.Pages.push_back(std::make_unique<TChooseStereoPlotOptPage>(
        &What, &Flags, &Stereo, &sheet, 0, "Stereo Plot Options", StereoPlotOptIds::Dialog));
    s.Pages.push_back(std::make_unique<TChoosePlotDisplayOptDlg>(
        &Display, &sheet, 0, "Common Plot Options", PlotDisplayOptIds::Dialog));
}

}  // namespace

// Each row names a sheet and gives a factory that returns the sheet with its pages; the geometry
// test opens each page in turn and then cancels.
const std::vector<SheetRow>& ProgramSheets() {
    static const std::vector<SheetRow> rows = {
        {"Data Display Options",
         [](owl::TWindow* parent) {
             // The sheet class is the template argument: plain TPropertySheet here and for plot
             // configuration, GenericPropertySheet for the rose and tangent options.
             return MakeSheet<owl::TPropertySheet>(
                 parent, "Data Display Options", [](owl::TPropertySheet& sheet, ProgramSheet& s) {
                     s.Pages.push_back(std::make_unique<TDataDisplayOptDlg>(
                         &DisplayTransfer, &DisplayParams, &DisplayColors, &sheet));
                     s.Pages.push_back(
                         std::make_unique<TChooseDataDispOrderDlg>(&ColumnLists, &sheet));
                 });
         }},
        {"Plot Configuration, first plot",
         [](owl::TWindow* parent) {
             // The first-plot sheet has no overlay page; the next row builds the same three pages
             // and then the plots-to-overlay page.
             return MakeSheet<owl::TPropertySheet>(parent, "Plot Configuration",
                                                   PlotConfigurationPages);
         }},
        {"Plot Configuration, with plots to overlay",
         [](owl::TWindow* parent) {
             return MakeSheet<owl::TPropertySheet>(
                 parent, "Plot Configuration", [](owl::TPropertySheet& sheet, ProgramSheet& s) {
                     PlotConfigurationPages(sheet, s);
                     s.Pages.push_back(std::make_unique<TListPlotWindowsPage>(
                         &WindowNames, &ChosenNames, &ChosenIndexes, &sheet, "Plots to Overlay"));
                 });
         }},
        {"Rose Plot Options",
         [](owl::TWindow* parent) {
             // Two rows share each caption, "Plot Configuration" and "Plot Options". Each row
             // opens its sheet on its own with a fresh driver, so matching by caption finds the
             // right one.
             return MakeSheet<GenericPropertySheet>(
                 parent, "Plot Options", [](owl::TPropertySheet& sheet, ProgramSheet& s) {
                     s.Pages.push_back(std::make_unique<TChooseRosePlotOptPage>(
                         &Flags, &Rose, &sheet, 0, "Rose Plot Options", RosePlotOptIds::Dialog));
                     // The common page is the same class working on the same Display in every plot
                     // sheet.
                     s.Pages.push_back(std::make_unique<TChoosePlotDisplayOptDlg>(
                         &Display, &sheet, 0, "Common Plot Options", PlotDisplayOptIds::Dialog));
                 });
         }},
        {"Tangent Plot Options",
         [](owl::TWindow* parent) {
             return MakeSheet<GenericPropertySheet>(
                 parent, "Plot Options", [](owl::TPropertySheet& sheet, ProgramSheet& s) {
                     s.Pages.push_back(std::make_unique<TChooseTangentPlotOptPage>(
                         &Flags, &Tangent, &sheet, 0, "Tangent Plot Options",
                         TangentPlotOptIds::Dialog));
                     s.Pages.push_back(std::make_unique<TChoosePlotDisplayOptDlg>(
                         &Display, &sheet, 0, "Common Plot Options", PlotDisplayOptIds::Dialog));
                 });
         }},
    };
    return rows;
}

}  // namespace programDialogs
