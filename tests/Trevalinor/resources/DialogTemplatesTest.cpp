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

#include "Trevalinor/dialogs/attributes/CreateDataAttrDlg.h"
#include "Trevalinor/dialogs/attributes/ExamineDataAttrDlg.h"
#include "Trevalinor/dialogs/datadisplay/ChooseDataDispOrderDlg.h"
#include "Trevalinor/dialogs/datadisplay/DataDisplayOptDlg.h"
#include "Trevalinor/dialogs/dataentry/EnterDataDlg.h"
#include "Trevalinor/dialogs/lists/ListCurrentDatasetsDlg.h"
#include "Trevalinor/dialogs/lists/ListPlotWindowsDlg.h"
#include "Trevalinor/dialogs/plotoptions/ChoosePlotColorsSymbolsDlg.h"
#include "Trevalinor/resources/ResourceIds.h"
#include "Trevalinor/shell/GenericStringInputDlg.h"
#include "Trevalinor/shell/ProgressDialog.h"
#include "platform/owl/Dialog.h"
#include "tests/Trevalinor/dialogs/TestDialogs.h"
#include "tlCore/data/DeprecatedAttributeManager.h"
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
kxCore::GeoDataChanged EntryChanged;
WinGeoDataParams EntryParams;
bool ThisDatasetOnly = true;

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
        // Data display options.
        {"TDataDisplayOptDlg",
         [] {
             return std::make_unique<TDataDisplayOptDlg>(&DisplayTransfer, &DisplayParams,
                                                         &DisplayColors, nullptr);
         }},
        {"TChooseDataDispOrderDlg",
         [] { return std::make_unique<TChooseDataDispOrderDlg>(&ColumnLists, nullptr); }},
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
