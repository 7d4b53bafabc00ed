// The program's main window with its client, shown and painted, for the
// benchmarks of work that runs in the program's windows; its modal answers
// are a person's clicking OK at once (dialogs cancelled unless a benchmark
// plays them itself).
#pragma once

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <chrono>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "AfterPainting.h"
#include "BenchSupport.h"
#include "ModalAnswers.h"
#include "Trevalinor/resources/ResourceIds.h"
#include "Trevalinor/shell/client/TalvioMDIClient.h"
#include "Trevalinor/windows/CustomDisplayBrowse.h"
#include "Trevalinor/windows/DataDisplayMDIChild.h"
#include "platform/owl/DecoratedMDIFrame.h"
#include "platform/owl/Dialog.h"
#include "platform/owl/ModalHook.h"
#include "platform/owl/Printer.h"
#include "tlCore/files/BinaryOutput.h"

namespace bench {

using Clock = std::chrono::steady_clock;

inline double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The program's data file of a mixed dataset (with comments), on disk.
inline TempFile MixedDataFile(const std::string& name, std::size_t count,
                              const std::string& extension = "") {
    const std::unique_ptr<kxCore::Data> data = mixedDataset(count, true);
    std::ostringstream out;
    kxCore::BinaryOutput(out, *data).write();
    return TempFile(name, out.str(), extension);
}

// The program's modal calls answered at once; a benchmark that plays a
// dialog itself sets OnDialog, one that prints names the PDF file the print
// dialog answers OK into.
class Answers : public benchSupport::ModalAnswers {
public:
    // Plays a dialog when set; answers its result.
    std::function<int(owl::TDialog&)> OnDialog;
    std::string PdfFile;

    int ExecuteDialog(owl::TDialog& dialog) override {
        return OnDialog ? OnDialog(dialog) : owl::IDCANCEL;
    }
    int PrintDialog(owl::TPrinter& printer, bool) override {
        if (PdfFile.empty()) return owl::IDCANCEL;
        printer.SetOutputFile(PdfFile);
        return owl::IDOK;
    }
};

struct Program {
    Program() {
        benchSupport::afterPainting();
        owl::TModalHook::Install(&Hook);
        Client = new TTalvioMDIClient();
        Frame = std::make_unique<owl::TDecoratedMDIFrame>("Trevalinor", IDM_MAIN, *Client, true);
        Frame->Create();
        Frame->SetWindowPos(0, 0, 1200, 900, 0);
        Frame->ShowWindow(owl::SW_SHOW);
        QCoreApplication::processEvents();
    }
    // Lets Qt lay out and paint the active window's table now.
    void PaintTable(TDataDisplayMDIChild& window) {
        QCoreApplication::processEvents();
        Viewport(window)->repaint();
    }
    static QWidget* Viewport(TDataDisplayMDIChild& window) {
        return static_cast<QAbstractScrollArea*>(window.GetGrid()->GetHandle())->viewport();
    }
    TDataDisplayMDIChild* Active() const {
        return dynamic_cast<TDataDisplayMDIChild*>(Client->GetActiveChild());
    }
    // Closes every window (their datasets go with them).
    void CloseAll() {
        while (TGenericMDIChild* child = Client->GetActiveChild()) child->CloseWindow();
        QCoreApplication::processEvents();
    }

    Answers Hook;
    TTalvioMDIClient* Client = nullptr;
    std::unique_ptr<owl::TDecoratedMDIFrame> Frame;
};

// The one program of a benchmark run. It lives until the process ends: its
// windows would otherwise go after Qt's application object, at exit.
inline Program& TheProgram() {
    static Program* const program = new Program();
    return *program;
}

}  // namespace bench
