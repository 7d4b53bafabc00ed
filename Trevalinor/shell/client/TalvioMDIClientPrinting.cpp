// Print and Page Setup: the active window printed as it shows, on the
// application's printer.

#include "Trevalinor/shell/GenericMDIChild.h"
#include "Trevalinor/shell/TalvioApp.h"
#include "Trevalinor/shell/WindowPrintout.h"
#include "Trevalinor/shell/client/ModalBracket.h"
#include "Trevalinor/shell/client/TalvioMDIClient.h"
#include "platform/owl/FrameWindow.h"
#include "platform/owl/Printer.h"
#include "tlCore/data/ErrorManager.h"

namespace {

// The longest job title.
constexpr std::size_t Title_Length = 259;

TTalvioApp* Application(const owl::TWindow& window) {
    return dynamic_cast<TTalvioApp*>(window.GetApplication());
}

owl::TPrinter& PrinterOf(TTalvioApp& app) {
    if (!app.Printer) app.Printer = std::make_unique<owl::TPrinter>(&app);
    return *app.Printer;
}

}  // namespace

void TTalvioMDIClient::CmPageSetup() {
    TModalBracket bracket(*this);
    if (TTalvioApp* app = Application(*this)) PrinterOf(*app).Setup(this);
}

void TTalvioMDIClient::CmPrint() {
    // The window that chose Print, taken before the bracket hides the sender.
    TGenericMDIChild* child = FindWindow(CaptureTarget());
    TModalBracket bracket(*this);
    TTalvioApp* app = Application(*this);
    if (!app || !child) return;
    kxCore::ErrorManager& errors = kxCore::ErrorManager::instance();
    try {
        owl::TPrinter& printer = PrinterOf(*app);
        if (printer.GetDeviceName().empty()) {
            errors.notify("Print error",
                          "An error occurred printing (no printer available).\n Please ensure "
                          "that a printer is installed and operational.\n",
                          "Ok");
            return;
        }
        std::string title = child->GetCaption();
        if (title.size() > Title_Length) title.resize(Title_Length);
        TApxPrintout printout(&printer, title, child, true);
        app->Printing = true;
        PrintAndReport(printer, app->GetMainWindow(), printout);
    } catch (...) {
        errors.notify("Print error", "An error occurred while printing.", "Ok");
    }
    // The windows were not resized to print: none needs drawing afresh.
    app->Printing = false;
}
