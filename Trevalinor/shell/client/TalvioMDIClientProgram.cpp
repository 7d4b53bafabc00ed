// The program's own commands: About, Help, Exit and the recent files.

#include "Trevalinor/resources/ResourceIds.h"
#include "Trevalinor/shell/ShellOpen.h"
#include "Trevalinor/shell/TalvioApp.h"
#include "Trevalinor/shell/client/ModalBracket.h"
#include "Trevalinor/shell/client/TalvioMDIClient.h"
#include "platform/owl/Application.h"
#include "platform/owl/Dialog.h"
#include "tlCore/data/ErrorManager.h"

// The id is the menu command that arrived; the ten ids 31990 to 31999 all reach this handler, and
// it is passed on to the application unchanged. Nothing happens when the application is not a
// TTalvioApp.
void TTalvioMDIClient::CmRecentFile(int id) {
    if (auto* app = dynamic_cast<TTalvioApp*>(GetApplication())) app->OpenRecentFile(id, 0);
}

void TTalvioMDIClient::CmAbout() {
    TModalBracket bracket(*this);
    owl::TDialog(this, IDD_ABOUT).Execute();
}

// A notice is shown both when the application is not a TTalvioApp and when the help path fails to
// open.
void TTalvioMDIClient::CmHelp() {
    auto* app = dynamic_cast<TTalvioApp*>(GetApplication());
    if (!app || !ShellOpenFile(app->GetHelpPath()))
        kxCore::ErrorManager::instance().notify("Trevalinor help",
                                                "An error occurred opening help.", "Ok");
}

void TTalvioMDIClient::CmExit() {
    // Nothing quits unless every window agrees to close.
    if (!CanClose()) return;
    if (owl::TApplication* app = GetApplication()) app->PostQuitMessage(0);
}
