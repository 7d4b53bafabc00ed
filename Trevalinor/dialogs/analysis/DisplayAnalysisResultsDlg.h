#pragma once

// TDisplayAnalysisResultsDlg: dialog 935 "Analysis Results", the text report
// of an analysis in a read-only box, one line per line of the report, with
// "Copy to Clipboard" (the report as text, lines ended by CR LF).

#include <string>

#include "Trevalinor/resources/AnalysisResultsIds.h"
#include "platform/owl/Controls.h"
#include "platform/owl/Dialog.h"

class TDisplayAnalysisResultsDlg : public owl::TDialog {
public:
    TDisplayAnalysisResultsDlg(const std::string& report, owl::TWindow* parent,
                               const owl::TResId& resource = AnalysisResultsIds::Dialog,
                               owl::TModule* module = nullptr);

    // Each line feed as CR LF, every other carriage return dropped.
    static std::string WithCrLf(const std::string& text);

protected:
    void SetupWindow() override;
    void BnCopyToClipboardClicked();

    std::string Report;
    owl::TEdit ReportEdit;
    owl::TButton CopyButton;

    DECLARE_RESPONSE_TABLE(TDisplayAnalysisResultsDlg);
};
