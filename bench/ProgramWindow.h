// The program's main window with its client, shown and painted, for the
// benchmarks of work that runs in the program's windows; its modal answers
// are a person's clicking OK at once (dialogs cancelled unless a benchmark
// plays them itself).
#pragma once

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCoreApplication>
#include <QOpenGLContext>
#include <chrono>
#include <cstdlib>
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
#include "platform/owl/PropertySheet.h"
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

// A press of the dialog's button, as a person's click.
inline void Click(owl::TDialog& dialog, int id) {
    if (auto* button = qobject_cast<QAbstractButton*>(dialog.GetDlgItem(id))) button->click();
}

// The dialog's check box or radio button clicked into the state given, left
// alone when it is in that state already.
inline void Check(owl::TDialog& dialog, int id, bool checked = true) {
    auto* button = qobject_cast<QAbstractButton*>(dialog.GetDlgItem(id));
    if (!button) return;
    if (button->isCheckable() && button->isChecked() == checked) return;
    button->click();
}

// The program's modal calls answered at once. A benchmark that plays its
// dialogs sets Script (run on the open dialog, which closes it) or, to
// answer a dialog without opening it, OnDialog; SheetScript plays property
// sheets the same way. One that prints names the PDF file the print dialog
// answers OK into.
class Answers : public benchSupport::ModalAnswers {
public:
    std::function<void(owl::TDialog&)> Script;
    // Answers a dialog in Script's place when set.
    std::function<int(owl::TDialog&)> OnDialog;
    std::function<void(owl::TPropertySheet&)> SheetScript;
    std::string PdfFile;

    int ExecuteDialog(owl::TDialog& dialog) override {
        if (OnDialog) return OnDialog(dialog);
        if (!Script) return owl::IDCANCEL;
        bool leftOpen = false;
        return dialog.RunScripted([&] { Script(dialog); }, leftOpen);
    }
    int ExecuteSheet(owl::TPropertySheet& sheet) override {
        if (!SheetScript) return benchSupport::ModalAnswers::ExecuteSheet(sheet);
        bool leftOpen = false;
        return sheet.RunScripted([&] { SheetScript(sheet); }, leftOpen);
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
        Previous = owl::TModalHook::Install(&Hook);
        Client = new TTalvioMDIClient();
        Frame = std::make_unique<owl::TDecoratedMDIFrame>("Trevalinor", IDM_MAIN, *Client, true);
        Frame->Create();
        Frame->SetWindowPos(0, 0, 1200, 900, 0);
        Frame->ShowWindow(owl::SW_SHOW);
        QCoreApplication::processEvents();
    }
    // The windows go first, while the answers are still in place.
    virtual ~Program() {
        Frame.reset();
        owl::TModalHook::Install(Previous);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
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
    owl::TModalHook* Previous = nullptr;
    TTalvioMDIClient* Client = nullptr;
    std::unique_ptr<owl::TDecoratedMDIFrame> Frame;
};

// The one program of a benchmark run (of the kind given). It lives until the
// process ends: its windows would otherwise go after the program's managers
// they use, at exit. Their window-system windows go at exit before Qt's
// application object, which would else release them after the per-thread
// state a window's release reads (made when first read, so read here first)
// is gone: a window put inside another widget lets go of its own.
template <typename Kind = Program>
Kind& TheProgram() {
    static Kind* program = nullptr;
    if (program == nullptr) {
        benchSupport::afterPainting();
        QOpenGLContext::currentContext();
        program = new Kind();
        std::atexit([] {
            auto* holder = new QWidget();
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window != holder) window->setParent(holder);
            }
        });
    }
    return *program;
}

}  // namespace bench
