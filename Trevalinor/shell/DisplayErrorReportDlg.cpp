/*
 * Fills the error report dialog. The text entry base shows the report text, and two statics above
 * it show the file name and the number of problems from the caller's header.
 */
#include "Trevalinor/shell/DisplayErrorReportDlg.h"

#include "Trevalinor/shell/DialogControls.h"

namespace {
// These are the text limits given to the file name static and the error count static.
constexpr owl::uint File_Name_Limit = 260, Error_Count_Limit = 5;
}

TDisplayErrorReportDlg::TDisplayErrorReportDlg(ReportHeader* report, const std::string& reportText,
                                               kxCore::kxIEDataTypeOptions* dataTypes,
                                               kxCore::kxIEColumnOptions* columns,
                                               owl::TWindow* parent, const owl::TResId& resource,
                                               owl::TModule* module)
    : TTextEntryDlg(dataTypes, columns, parent, resource, module),
      Report(report),
      ReportText(reportText),
      FileNameText(this, ErrorReportIds::FileName, File_Name_Limit),
      ErrorCountText(this, ErrorReportIds::ErrorCount, Error_Count_Limit) {}

void TDisplayErrorReportDlg::SetupWindow() {
    TTextEntryDlg::SetupWindow();
    // The report text is set even without a header. A null header leaves the two statics as the
    // template has them.
    SetText(ReportText);
    if (!Report) return;
    SetControlText(&FileNameText, Report->FileName);
    SetControlText(&ErrorCountText, std::to_string(Report->ErrorCount));
}
