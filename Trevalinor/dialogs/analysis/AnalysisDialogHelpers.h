#pragma once

// What the analysis dialogs share besides their cores.
//
// SendToMainWindow: how a dialog asks the MDI client for something while it
// stays open (the "Choose plot..." buttons send the plot-window chooser's
// command): the command goes to the application's main window, which routes
// it to the client, and has been carried out when this returns. Without an
// application's main window it goes to the dialog's parent.
//
// ChooseTextFile: the open or save dialog for a text file ("Text
// Files(*.TXT)" or all files; the save dialog hides the read-only box and
// asks before overwriting). ChooseExportFile stores a chosen file at once as
// the analysis's export file.

#include <string>

#include "tlCore/analysis/AnalyzeParams.h"

namespace owl {
class TWindow;
}

void SendToMainWindow(owl::TWindow& dialog, int command);
// True, with path, when a file was chosen.
bool ChooseTextFile(owl::TWindow* owner, bool save, std::string& path);
void ChooseExportFile(owl::TWindow* owner, kxCore::AnalyzeParams& params);
