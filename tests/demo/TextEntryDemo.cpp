// The text entry, error report, custom format, advanced options and general
// options dialogs on screen, for a person to look at:
//   scripts/screenshot.sh -o entry.png build/test/bin/text_entry_demo entry
//   scripts/screenshot.sh -o report.png build/test/bin/text_entry_demo report
//   scripts/screenshot.sh -o format.png build/test/bin/text_entry_demo format
//   scripts/screenshot.sh -o export.png build/test/bin/text_entry_demo export
//   scripts/screenshot.sh -o advanced.png build/test/bin/text_entry_demo advanced
//   scripts/screenshot.sh -o general.png build/test/bin/text_entry_demo general

#include <QApplication>
#include <string>

#include "Trevalinor/dialogs/importformat/ChooseAdvIEOptDlg.h"
#include "Trevalinor/dialogs/importformat/CustomFormatDlg.h"
#include "Trevalinor/shell/ChooseGeneralOptDlg.h"
#include "Trevalinor/shell/DisplayErrorReportDlg.h"
#include "Trevalinor/windows/TextEntryDlg.h"
#include "tests/demo/DemoSupport.h"
#include "tlCore/files/kxIEColumnOptions.h"
#include "tlCore/files/kxIEDataTypeOptions.h"

namespace {

// Four tab-separated rows whose fields follow the column choices set in main: strike, dip,
// station, then an attribute. Strikes are written both as bearings and as plain numbers.
const char* const Lines =
    "N30E\t40\tS1\tsandstone\n"
    "S10W\t20\tS1\tshale\n"
    "120\t60\tS2\tsandstone\n"
    "200\t35\tS2\tlimestone\n";

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The first argument picks the dialog. Without one the text entry dialog is shown, and any
    // word not matched below also falls through to it.
    const std::string what = argc > 1 ? argv[1] : "entry";
    kxCore::kxIEDataTypeOptions types;
    kxCore::kxIEColumnOptions columns;
    // Every dialog below gets these same two option objects, so all of them show the four column
    // assignments made here.
    columns.setColumnChoice(0, kxCore::IE_Strike);
    columns.setColumnChoice(1, kxCore::IE_Dip);
    columns.setColumnChoice(2, kxCore::IE_Station);
    columns.setColumnChoice(3, kxCore::IE_Attr1);
    if (what == "report") {
        // The report text pairs each rejected input line with the % lines that describe its error,
        // here an invalid strike and an invalid dip.
        TDisplayErrorReportDlg::ReportHeader header{"/home/geologist/field/north_block.txt", 2};
        return demo::ExitStatus(
            TDisplayErrorReportDlg(&header,
                                   "400\t40\n% <Line 3> :\n% Error on input value\n"
                                   "% Invalid strike value\n"
                                   "30\t95\n% <Line 7> :\n% Error on input value\n"
                                   "% Invalid dip value\n",
                                   &types, &columns, nullptr)
                .Execute());
    }
    if (what == "format" || what == "export") {
        // In export mode the title is a file path; otherwise the dialog edits the text entry
        // buffer format.
        const bool exporting = what == "export";
        TCustomFormatDlg dialog(
            exporting ? "/home/geologist/field/north_block.txt" : "Text Entry Buffer Format",
            exporting ? TCustomFormatDlg::Export_Mode : TCustomFormatDlg::Text_Buffer_Mode, &types,
            &columns, exporting, nullptr);
        // The sample rows go into the preview so the dialog has data to show.
        dialog.SetPreviewText(Lines);
        return demo::ExitStatus(dialog.Execute());
    }
    if (what == "advanced")
        return demo::ExitStatus(TChooseAdvIEOptDlg(&columns, nullptr).Execute());
    if (what == "general") {
        // Shows whatever a default-constructed TData holds.
        TChooseGeneralOptDlg::TData options;
        return demo::ExitStatus(TChooseGeneralOptDlg(&options, nullptr).Execute());
    }
    return demo::ExitStatus(TTextEntryDlg(&types, &columns, Lines, nullptr).Execute());
}
