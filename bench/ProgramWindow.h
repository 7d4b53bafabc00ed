// The program's main window for the benchmarks of work done in its windows:
// the frame with its MDI client, shown and painted, and a modal hook that
// answers whatever the program asks (a message, the highlight after a
// selection) at once, as a person clicking OK or Cancel straight away would.
#pragma once

#include <QCoreApplication>
#include <memory>

#include "AfterPainting.h"
#include "ModalAnswers.h"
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

    ModalAnswers Hook;
    TTalvioMDIClient* Client = nullptr;
    std::unique_ptr<owl::TDecoratedMDIFrame> Frame;
};

}  // namespace benchSupport
