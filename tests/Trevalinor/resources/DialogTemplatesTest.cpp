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

#include "Trevalinor/dialogs/datadisplay/ChooseDataDispOrderDlg.h"
#include "Trevalinor/dialogs/datadisplay/DataDisplayOptDlg.h"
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
