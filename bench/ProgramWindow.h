// The program's main window with its MDI client, shown and painted, its modal
// user interface answered at once (QuickAnswers): where the benchmarks of
// the program's windows run.
#pragma once

#include <QCoreApplication>
#include <memory>

#include "AfterPainting.h"
#include "QuickAnswers.h"
#include "Trevalinor/resources/ResourceIds.h"
#include "Trevalinor/shell/client/TalvioMDIClient.h"
#include "platform/owl/DecoratedMDIFrame.h"

namespace benchSupport {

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

    QuickAnswers Hook;
    TTalvioMDIClient* Client = nullptr;  // owned by the frame
    std::unique_ptr<owl::TDecoratedMDIFrame> Frame;
};

}  // namespace benchSupport
