// Every dialog of the program built against its template: creating it binds
// each of its control objects to a control of the template, and a control the
// template lacks (or of another kind) fails the build of the dialog. A new
// dialog adds one row here; its own test file then scripts OK, Cancel and the
// bad inputs (see GenericBasesTest.cpp).

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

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
#include "Trevalinor/shell/GenericStringInputDlg.h"
#include "Trevalinor/shell/ProgressDialog.h"
#include "Trevalinor/windows/TextEntryDlg.h"
#include "platform/owl/Dialog.h"
#include "tests/Trevalinor/dialogs/TestDialogs.h"
#include "tlCore/data/DeprecatedAttributeManager.h"
#include "tlCore/files/kxIEColumnOptions.h"
#include "tlCore/files/kxIEDataTypeOptions.h"
#include "tlCore/plots/PlotState.h"

namespace {

struct DialogRow {
    const char* Name;
    std::function<std::unique_ptr<owl::TDialog>()> Make;
};

std::string Label;
kxCore::PlotColors Colors;
kxCore::PlotSymbols Symbols;
kxCore::PlotState Flags;
TListCurrentDatasetsDlg::TData DatasetRecord;
std::list<std::string> WindowNames, ChosenNames;
std::vector<int> ChosenIndexes;
// Data tools.
kxCore::RotateParams RotateChoice;
kxCore::SortByField SortKey;
kxCore::GenerateDataParams GenerateChoice;
kxCore::SubsetParams SubsetChoice;
TSubsetDataDlg::TData SubsetRecord("Dataset 1", {});
std::list<std::string> ToolStations, ToolPicked;
kxCore::DecimateParams DecimateChoice;
kxCore::DatasetContains DecimateKinds(kxCore::DatasetContains::Lines);
DataDisplayOptTransfer DisplayTransfer;
WinDataDisplayParams DisplayParams;
kxCore::DataDisplayColors DisplayColors;
TChooseDataDispOrderDlg::TData ColumnLists;
kxCore::kxIEDataTypeOptions DataTypes;
kxCore::kxIEColumnOptions Columns;
TDisplayErrorReportDlg::ReportHeader Report{"data.txt", 2};
TChooseGeneralOptDlg::TData GeneralOptions;
// Plot option pages and dialogs.
int PlotSize = 400;
TChoosePlotTypeDlg::TData PlotType("Dataset", 1);
kxCore::HighlightDataParams Highlight;
kxCore::StereoPlotParams Stereo;
kxCore::RosePlotParams Rose;
kxCore::TangentPlotParams Tangent;
kxCore::PlotDisplayParams Display;
kxCore::WhatToPlot What;
kxCore::DatasetContains Contents;
TPlotDataPage::TData PlotData(&What, &Contents, false, false, 1, "Dataset");
// The analysis dialogs.
kxCore::OrientationBiasParamsMap BiasMap;
kxCore::UniformOrientationBiasParams UniformBias;
kxCore::Orientation_Bias_Type BiasType = kxCore::Orientation_Bias_None;
std::list<std::string> StationNames, AttributeNames;
std::vector<std::shared_ptr<kxCore::GeoData>> AnalysisData;
kxCore::AnalyzeParams Analysis(AnalysisData);
kxCore::AnalyzeFaultParams FaultAnalysis(AnalysisData);
kxCore::FisherStatsParams Fisher;
kxCore::LeastSquaresParams LeastSquares;
kxCore::AnalyzeClustersParams Clusters;
kxCore::GenericBasePlotParams ResultStyle;
kxCore::DatasetContains Kinds;
TAnalyzeDataDlg::TData AnalysisRecord{&Kinds, false, "", &ResultStyle};
kxCore::TextPlotAnnotationParams AnnotationRecord;
kxCore::InteractivePlotParams InteractivePlot;
kxCore::InteractiveDataParams InteractiveData;
ChooseInteractiveHighlightOptDlg::DatasetNames InteractiveDatasets{
    {"Dataset 1", kxCore::DatasetId(1)}};
kxCore::GeoDataChanged EntryChanged;
WinGeoDataParams EntryParams;
bool ThisDatasetOnly = true;
// The contour dialogs.
kxCore::ContourParams Contours;
TContourDlg::TData ContourRecord{&Contours, kxCore::DatasetContains()};

kxCore::DeprecatedAttributeManager& Attributes() {
    return kxCore::DeprecatedAttributeManager::instance();
}

const std::vector<DialogRow>& Dialogs() {
    static const std::vector<DialogRow> rows = {
        {"About", [] { return std::make_unique<owl::TDialog>(nullptr, IDD_ABOUT); }},
        {"GenericStringInputDlg",
         [] { return std::make_unique<GenericStringInputDlg>(&Label, 255, nullptr); }},
        {"ProgressDialog", [] { return std::make_unique<ProgressDialog>(); }},
        // Dialog bases and lists.
        {"TChoosePlotColorsDlg",
         [] {
             return std::make_unique<TChoosePlotColorsDlg>(&Flags, &Colors, &Symbols, nullptr,
                                                           DialogTestTemplates::PlotColorsSymbols);
         }},
        {"TChoosePlotColorsSymbolsDlg",
         [] {
             return std::make_unique<TChoosePlotColorsSymbolsDlg>(
                 &Flags, &Colors, &Symbols, true, nullptr, DialogTestTemplates::PlotColorsSymbols);
         }},
        {"TListCurrentDatasetsDlg",
         [] { return std::make_unique<TListCurrentDatasetsDlg>(&DatasetRecord, nullptr); }},
        {"TListPlotWindowsDlg",
         [] {
             return std::make_unique<TListPlotWindowsDlg>(&WindowNames, &ChosenNames,
                                                          &ChosenIndexes, nullptr);
         }},
        // Data tools.
        {"TRotateDataDlg",
         [] { return std::make_unique<TRotateDataDlg>(&RotateChoice, true, nullptr); }},
        {"SortDataDlg", [] { return std::make_unique<SortDataDlg>(&SortKey, nullptr); }},
        {"TGenerateDataDlg",
         [] { return std::make_unique<TGenerateDataDlg>(nullptr, &GenerateChoice); }},
        {"TSubsetDataDlg",
         [] {
             return std::make_unique<TSubsetDataDlg>(&SubsetRecord, &SubsetChoice, Attributes(),
                                                     nullptr);
         }},
        {"TStationDisplayDlg",
         [] {
             return std::make_unique<TStationDisplayDlg>("Dataset 1", ToolStations, ToolPicked,
                                                         nullptr);
         }},
        {"DecimateDataDlg",
         [] {
             return std::make_unique<DecimateDataDlg>("Dataset 1", &DecimateChoice, DecimateKinds,
                                                      nullptr);
         }},
        // Data display options.
        {"TDataDisplayOptDlg",
         [] {
             return std::make_unique<TDataDisplayOptDlg>(&DisplayTransfer, &DisplayParams,
                                                         &DisplayColors, nullptr);
         }},
        {"TChooseDataDispOrderDlg",
         [] { return std::make_unique<TChooseDataDispOrderDlg>(&ColumnLists, nullptr); }},
        // Text entry, custom formats and the general options.
        {"TTextEntryDlg",
         [] { return std::make_unique<TTextEntryDlg>(&DataTypes, &Columns, "30\t40", nullptr); }},
        {"TDisplayErrorReportDlg",
         [] {
             return std::make_unique<TDisplayErrorReportDlg>(&Report, "x\n<Line 1> :\n", &DataTypes,
                                                             &Columns, nullptr);
         }},
        {"TCustomFormatDlg",
         [] {
             return std::make_unique<TCustomFormatDlg>("", TCustomFormatDlg::Import_Mode,
                                                       &DataTypes, &Columns, false, nullptr);
         }},
        {"TChooseAdvIEOptDlg",
         [] { return std::make_unique<TChooseAdvIEOptDlg>(&Columns, nullptr); }},
        {"TChooseGeneralOptDlg",
         [] { return std::make_unique<TChooseGeneralOptDlg>(&GeneralOptions, nullptr); }},
        // Plot options: the pages are built without a sheet.
        {"TChooseStereoPlotOptPage",
         [] {
             return std::make_unique<TChooseStereoPlotOptPage>(&What, &Flags, &Stereo, nullptr, 0,
                                                               "Stereo Plot Options",
                                                               StereoPlotOptIds::Dialog);
         }},
        {"TChooseRosePlotOptPage",
         [] {
             return std::make_unique<TChooseRosePlotOptPage>(
                 &Flags, &Rose, nullptr, 0, "Rose Plot Options", RosePlotOptIds::Dialog);
         }},
        {"TChooseTangentPlotOptPage",
         [] {
             return std::make_unique<TChooseTangentPlotOptPage>(
                 &Flags, &Tangent, nullptr, 0, "Tangent Plot Options", TangentPlotOptIds::Dialog);
         }},
        {"TChoosePlotDisplayOptDlg",
         [] {
             return std::make_unique<TChoosePlotDisplayOptDlg>(
                 &Display, nullptr, 0, "Common Plot Options", PlotDisplayOptIds::Dialog);
         }},
        {"TPlotDataPage", [] { return std::make_unique<TPlotDataPage>(&PlotData, nullptr); }},
        {"TChoosePlotSizeDlg",
         [] { return std::make_unique<TChoosePlotSizeDlg>(&PlotSize, nullptr); }},
        {"TChoosePlotTypeDlg",
         [] { return std::make_unique<TChoosePlotTypeDlg>(&PlotType, nullptr); }},
        {"ChoosePlotHighlightOptDlg",
         [] { return std::make_unique<ChoosePlotHighlightOptDlg>(&Highlight, nullptr); }},
        // Analysis dialogs.
        {"ChooseCompensateDataOptDlg",
         [] {
             return std::make_unique<ChooseCompensateDataOptDlg>(
                 BiasMap, UniformBias, BiasType, &StationNames, &AttributeNames, nullptr);
         }},
        {"AddCompensateDataOptDlg",
         [] {
             return std::make_unique<AddCompensateDataOptDlg>(UniformBias, Label, "", StationNames,
                                                              nullptr);
         }},
        {"ChooseFisherOptDlg",
         [] {
             return std::make_unique<ChooseFisherOptDlg>(Fisher, BiasMap, UniformBias, BiasType,
                                                         &StationNames, &AttributeNames, nullptr);
         }},
        {"ChooseBestFitOptDlg",
         [] { return std::make_unique<ChooseBestFitOptDlg>(&LeastSquares, nullptr); }},
        {"ChooseClusterOptDlg",
         [] { return std::make_unique<ChooseClusterOptDlg>(&Clusters, nullptr); }},
        {"TAnalyzeDataDlg",
         [] {
             return std::make_unique<TAnalyzeDataDlg>(Analysis, AnalysisRecord, &StationNames,
                                                      &AttributeNames, nullptr);
         }},
        {"TChooseAnalyzeFaultsOptDlg",
         [] { return std::make_unique<TChooseAnalyzeFaultsOptDlg>(FaultAnalysis, nullptr); }},
        {"TDisplayAnalysisResultsDlg",
         [] { return std::make_unique<TDisplayAnalysisResultsDlg>("report", nullptr); }},
        {"TChooseAnalyzeExportOptDlg",
         [] { return std::make_unique<TChooseAnalyzeExportOptDlg>(&Analysis, nullptr); }},
        // The plot window's dialogs.
        {"ChooseNameDlg", [] { return std::make_unique<ChooseNameDlg>(&Label, nullptr); }},
        {"TCreatePlotLabelDlg",
         [] { return std::make_unique<TCreatePlotLabelDlg>(&AnnotationRecord, nullptr); }},
        {"SelectByRegionDlg", [] { return std::make_unique<SelectByRegionDlg>(nullptr, nullptr); }},
        {"ChooseInteractiveHighlightOptDlg",
         [] {
             return std::make_unique<ChooseInteractiveHighlightOptDlg>(
                 &InteractivePlot, &InteractiveData, &InteractiveDatasets, nullptr);
         }},
        // Data entry and attributes.
        {"TAttrDisplayDlg",
         [] { return std::make_unique<TAttrDisplayDlg>(Attributes(), nullptr); }},
        {"TEnterDataDlg",
         [] {
             return std::make_unique<TEnterDataDlg>(Attributes(), &EntryChanged, &EntryParams,
                                                    false, true, nullptr);
         }},
        {"TModifyDataAttrDlg",
         [] { return std::make_unique<TModifyDataAttrDlg>(Label, false, nullptr); }},
        {"CreateDataAttrDlg",
         [] {
             return std::make_unique<CreateDataAttrDlg>(Label, true, ThisDatasetOnly, "planes",
                                                        Attributes(), nullptr);
         }},
        {"TExamineDataAttrDlg",
         [] { return std::make_unique<TExamineDataAttrDlg>(Attributes(), "planes", nullptr); }},
        // Contouring.
        {"TContourDlg",
         [] {
             return std::make_unique<TContourDlg>(ContourRecord, "", &AttributeNames, &StationNames,
                                                  nullptr);
         }},
        {"TContourSeismicDlg",
         [] {
             return std::make_unique<TContourSeismicDlg>(ContourRecord, "", &AttributeNames,
                                                         &StationNames, nullptr);
         }},
    };
    return rows;
}

TEST(DialogTemplates, EveryDialogBuildsAgainstItsTemplate) {
    for (const DialogRow& row : Dialogs()) {
        SCOPED_TRACE(row.Name);
        std::unique_ptr<owl::TDialog> dialog = row.Make();
        ASSERT_NE(dialog->GetTemplate(), nullptr) << "no template";
        EXPECT_NO_THROW(dialog->Create());
        EXPECT_TRUE(dialog->IsWindow());
        for (owl::TWindow* control : dialog->GetChildren()) {
            EXPECT_TRUE(control->IsWindow()) << "control " << control->GetId() << " is not bound";
            EXPECT_NE(dialog->GetDlgItem(control->GetId()), nullptr);
        }
        dialog->Destroy(owl::IDCANCEL);
        EXPECT_FALSE(dialog->IsWindow());
    }
}

}  // namespace
