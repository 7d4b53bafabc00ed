// The program's modal calls answered at once, as a person clicking OK on a
// message and closing every dialog, sheet and picker unchanged would; a
// benchmark overrides what it answers otherwise.
#pragma once

#include <string>
#include <vector>

#include "platform/owl/ModalHook.h"

namespace benchSupport {

class ModalAnswers : public owl::TModalHook {
public:
    int ExecuteDialog(owl::TDialog&) override { return owl::IDCANCEL; }
    int ExecuteSheet(owl::TPropertySheet&) override { return 0; }
    int MessageBox(const std::string&, const std::string&, owl::uint) override { return owl::IDOK; }
    int FileDialog(owl::TOpenSaveDialog::TData&, bool) override { return owl::IDCANCEL; }
    int ChooseColor(owl::TChooseColorDialog::TData&) override { return owl::IDCANCEL; }
    int ChooseFont(owl::TChooseFontDialog::TData&) override { return owl::IDCANCEL; }
    int PrintDialog(owl::TPrinter&, bool) override { return owl::IDCANCEL; }
    int TrackPopupMenu(const std::vector<owl::TPopupMenuItem>&) override { return 0; }
};

}  // namespace benchSupport
