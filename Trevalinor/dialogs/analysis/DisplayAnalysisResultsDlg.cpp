/*
 * Shows a report string in a read-only edit and copies it to the clipboard on request. SetupWindow
 * rewrites Report with CR LF line ends before showing it, so the copy button places the same
 * converted text.
 */
#include "Trevalinor/dialogs/analysis/DisplayAnalysisResultsDlg.h"

#include "Trevalinor/shell/DialogControls.h"
#include "platform/owl/Clipboard.h"
#include "tlCore/data/DataManager.h"

DEFINE_RESPONSE_TABLE1(TDisplayAnalysisResultsDlg, owl::TDialog)
EV_BN_CLICKED(AnalysisResultsIds::CopyToClipboard, BnCopyToClipboardClicked), END_RESPONSE_TABLE;

TDisplayAnalysisResultsDlg::TDisplayAnalysisResultsDlg(const std::string& report,
                                                       owl::TWindow* parent,
                                                       const owl::TResId& resource,
                                                       owl::TModule* module)
    : owl::TDialog(parent, resource, module),
      Report(report),
      ReportEdit(this, AnalysisResultsIds::Report),
      CopyButton(this, AnalysisResultsIds::CopyToClipboard) {}

std::string TDisplayAnalysisResultsDlg::WithCrLf(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        // Every '\r' is dropped and each '\n' gets one put back before it: "a\r\nb\rc\n" becomes
        // "a\r\nbc\r\n", with no doubled CR.
        if (c == '\r') continue;
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

void TDisplayAnalysisResultsDlg::SetupWindow() {
    owl::TDialog::SetupWindow();
    Report = WithCrLf(Report);
    SetControlText(&ReportEdit, Report);
    // Nothing selected, the caret at the start.
    ReportEdit.SetSelection(0, 0);
}

void TDisplayAnalysisResultsDlg::BnCopyToClipboardClicked() {
    // A negative id means no text format is available; the clipboard is still emptied, but nothing
    // is set on it.
    const int format = kxCore::DataManager::instance().clipboardId(kxCore::Clipboard_Text);
    owl::TClipboard clipboard;
    // If the clipboard cannot be opened, it is left as it was.
    if (!clipboard.Open(this)) return;
    clipboard.Empty();
    if (format >= 0) clipboard.SetText(static_cast<owl::uint>(format), Report);
    clipboard.Close();
}
