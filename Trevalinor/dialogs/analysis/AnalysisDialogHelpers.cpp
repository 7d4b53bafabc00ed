/*
 * Two kinds of helper shared by the analysis dialogs. One routes a command to the main window
 * while a dialog stays open. The other runs the common open or save dialog for text files, and the
 * export-file shortcut is built on it.
 */
#include "Trevalinor/dialogs/analysis/AnalysisDialogHelpers.h"

#include "platform/owl/Application.h"
#include "platform/owl/CommonDialogs.h"
#include "platform/owl/FrameWindow.h"
#include "platform/owl/Window.h"

void SendToMainWindow(owl::TWindow& dialog, int command) {
    owl::TApplication* app = dialog.GetApplication();
    // With no application, or an application without a main window, the dialog's parent is used;
    // with neither, the command is not sent.
    owl::TWindow* target = app ? app->GetMainWindow() : nullptr;
    if (!target) target = dialog.GetParentO();
    if (target) target->SendCommand(command);
}

bool ChooseTextFile(owl::TWindow* owner, bool save, std::string& path) {
    owl::TOpenSaveDialog::TData data(save ? owl::OFN_HIDEREADONLY | owl::OFN_OVERWRITEPROMPT : 0,
                                     "Text Files(*.TXT)|*.txt|All Files (*.*)|*.*|", "", "TXT");
    const bool chosen = save ? owl::TFileSaveDialog(owner, data).Execute() == owl::IDOK
                             : owl::TFileOpenDialog(owner, data).Execute() == owl::IDOK;
    // path is written only on OK, so after a cancel the caller's string keeps its old value.
    if (chosen) path = data.FileName;
    return chosen;
}

void ChooseExportFile(owl::TWindow* owner, kxCore::AnalyzeParams& params) {
    std::string path;
    if (ChooseTextFile(owner, true, path)) params.setExportFileName(path.c_str());
}
