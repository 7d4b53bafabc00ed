// A person at the program for the benchmarks that run it whole: every
// message box is answered OK at once, and a dialog runs its script (set
// its controls, press a button) or, without one, is cancelled. The other
// modal user interface is cancelled.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/owl/Dialog.h"
#include "platform/owl/ModalHook.h"

namespace benchSupport {

class PersonAtTheProgram : public owl::TModalHook {
public:
    std::function<void(owl::TDialog&)> Script;

    int ExecuteDialog(owl::TDialog& dialog) override {
        if (!Script) return owl::IDCANCEL;
        bool leftOpen = false;
        return dialog.RunScripted([&] { Script(dialog); }, leftOpen);
    }
    int ExecuteSheet(owl::TPropertySheet&) override { return 0; }
    int MessageBox(const std::string&, const std::string&, owl::uint) override { return owl::IDOK; }
    int FileDialog(owl::TOpenSaveDialog::TData&, bool) override { return owl::IDCANCEL; }
    int ChooseColor(owl::TChooseColorDialog::TData&) override { return owl::IDCANCEL; }
    int ChooseFont(owl::TChooseFontDialog::TData&) override { return owl::IDCANCEL; }
    int PrintDialog(owl::TPrinter&, bool) override { return owl::IDCANCEL; }
    int TrackPopupMenu(const std::vector<owl::TPopupMenuItem>&) override { return 0; }
};

}  // namespace benchSupport
