// The program's modal user interface answered as a person clicking at once
// would: OK to every message, Cancel to dialogs, and to the print dialog OK
// into a PDF file when one is named (Cancel otherwise).
#pragma once

#include <string>
#include <vector>

#include "platform/owl/ModalHook.h"
#include "platform/owl/Printer.h"

namespace benchSupport {

class QuickAnswers : public owl::TModalHook {
public:
    int ExecuteDialog(owl::TDialog&) override { return owl::IDCANCEL; }
    int ExecuteSheet(owl::TPropertySheet&) override { return 0; }
    int MessageBox(const std::string&, const std::string&, owl::uint) override { return owl::IDOK; }
    int FileDialog(owl::TOpenSaveDialog::TData&, bool) override { return owl::IDCANCEL; }
    int ChooseColor(owl::TChooseColorDialog::TData&) override { return owl::IDCANCEL; }
    int ChooseFont(owl::TChooseFontDialog::TData&) override { return owl::IDCANCEL; }
    int PrintDialog(owl::TPrinter& printer, bool) override {
        if (PdfFile.empty()) return owl::IDCANCEL;
        printer.SetOutputFile(PdfFile);
        return owl::IDOK;
    }
    int TrackPopupMenu(const std::vector<owl::TPopupMenuItem>&) override { return 0; }

    std::string PdfFile;
};

}  // namespace benchSupport
