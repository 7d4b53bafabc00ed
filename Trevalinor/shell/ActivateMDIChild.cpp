/*
 * Sends WM_MDIACTIVATE to the MDI client to make it activate the child, and does nothing when
 * either window has no handle yet.
 */
#include "Trevalinor/shell/ActivateMDIChild.h"

#include "platform/owl/MDIClient.h"

void ActivateMDIChild(owl::TMDIClient& client, owl::TWindow& child) {
    if (!child.GetHandle() || !client.GetHandle()) return;
    client.ReceiveMessage(owl::WM_MDIACTIVATE, reinterpret_cast<owl::TParam1>(child.GetHandle()));
}
