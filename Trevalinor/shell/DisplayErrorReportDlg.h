#pragma once

// TDisplayErrorReportDlg: the problems an import met, shown as editable text
// (dialog 951, "Error Report") under the name of the file and the number of
// problems, so that the offending lines can be corrected and read again. It
// is the text entry dialog on its own template: the buffer, Export..., Set
// format... and OK (which hands the corrected text to the parent, command
// 3010) are that dialog's.

#include <string>

#include "Trevalinor/resources/ErrorReportIds.h"
#include "Trevalinor/windows/TextEntryDlg.h"

class TDisplayErrorReportDlg : public TTextEntryDlg {
public:
    // The header above the report.
    struct ReportHeader {
        std::string FileName;
        int ErrorCount = 0;
    };

    TDisplayErrorReportDlg(ReportHeader* report, const std::string& reportText,
                           kxCore::kxIEDataTypeOptions* dataTypes,
                           kxCore::kxIEColumnOptions* columns, owl::TWindow* parent,
                           const owl::TResId& resource = ErrorReportIds::Dialog,
                           owl::TModule* module = nullptr);

protected:
    void SetupWindow() override;

private:
    ReportHeader* Report;
    std::string ReportText;
    owl::TStatic FileNameText;
    owl::TStatic ErrorCountText;
};
