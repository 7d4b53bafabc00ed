// The program's main window for the benchmarks of work done in its windows:
// the frame with its MDI client, shown and painted, and a modal hook that
// answers whatever the program asks (a message, the highlight after a
// selection) at once, as a person clicking OK or Cancel straight away would.
#pragma once

#include <QCoreApplication>
#include <memory>
#include <string>
#include <vector>

#include "AfterPainting.h"
#include "Trevalinor/resources/ResourceIds.h"
#include "Trevalinor/shell/client/TalvioMDIClient.h"
#include "platform/owl/DecoratedMDIFrame.h"
#include "platform/owl/ModalHook.h"

namespace benchSupport {

class AnswersAtOnce : public owl::TModalHook {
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

struct ProgramWindow {
    ProgramWindow() {
        afterPainting();
        owl::TModalHook::Install(&Hook);
        Client = new TTalvioMDIClient();
        Frame = std::make_unique<owl::TDecoratedMDIFrame>("Trevalinor", IDM_MAIN, *Client, true);
        Frame->Create();
        Frame->SetWindowPos(0, 0, 1200, 900, 0);
        Frame->ShowWindow(owl::SW_SHOW);
        QCoreApplication::processEvents();
    }

    AnswersAtOnce Hook;
    TTalvioMDIClient* Client = nullptr;
    std::unique_ptr<owl::TDecoratedMDIFrame> Frame;
};

}  // namespace benchSupport
