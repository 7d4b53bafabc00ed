#include "Trevalinor/shell/client/ModalBracket.h"

#include "Trevalinor/shell/GenericMDIChild.h"
#include "Trevalinor/shell/client/TalvioMDIClient.h"

TModalBracket::TModalBracket(TTalvioMDIClient& client) : Client(client) {
    // A command that arrives while the dialog runs comes from the dialog; the
    // sender may even close meanwhile, so it is not looked at again.
    Client.Sender = nullptr;
    if (Client.ModalDepth++ == 0)
        Client.ForEach([](owl::TWindow& child) { SetMDIChildSuspended(child, true); });
}

TModalBracket::~TModalBracket() {
    if (--Client.ModalDepth == 0)
        Client.ForEach([](owl::TWindow& child) { SetMDIChildSuspended(child, false); });
}
