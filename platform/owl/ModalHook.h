#pragma once

// The seam through which modal user interface is answered without a person.
// While a hook is installed, every dialog's Execute, property sheet, message
// box, common dialog, print dialog and context menu asks it instead of
// waiting for input. Tests install one (owl::testing::Driver).

#include <string>
#include <vector>

#include "platform/owl/CommonDialogs.h"
#include "platform/owl/Menu.h"

namespace owl {

class TDialog;
class TPropertySheet;
class TPrinter;

class TModalHook {
public:
    virtual ~TModalHook() = default;
    // Runs a dialog: its widgets are built (TDialog::RunScripted does that).
    virtual int ExecuteDialog(TDialog& dialog) = 0;
    virtual int ExecuteSheet(TPropertySheet& sheet) = 0;
    virtual int MessageBox(const std::string& text, const std::string& caption, uint type) = 0;
    virtual int FileDialog(TOpenSaveDialog::TData& data, bool save) = 0;
    virtual int ChooseColor(TChooseColorDialog::TData& data) = 0;
    virtual int ChooseFont(TChooseFontDialog::TData& data) = 0;
    // The print (setup false) or page set-up dialog; IDOK or IDCANCEL.
    virtual int PrintDialog(TPrinter& printer, bool setup) = 0;
    // The chosen command of a context menu, 0 for none.
    virtual int TrackPopupMenu(const std::vector<TPopupMenuItem>& items) = 0;

    static TModalHook* Current();
    // Installs hook (null removes it) and returns the one before.
    static TModalHook* Install(TModalHook* hook);
};

}  // namespace owl
