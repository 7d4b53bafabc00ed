/*
 * Implements the shared base of the program's MDI child windows. It keeps the client and the
 * document id, and answers the default dataset queries for a window that has no dataset. It
 * forwards commands to the client and tells the client when the window becomes active or is
 * destroyed. The activation and focus handlers read Suspended, so a window marked by
 * SetMDIChildSuspended ignores those messages until the flag is cleared.
 */
#include "Trevalinor/shell/GenericMDIChild.h"

#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/resources/PrivateCommandIds.h"
#include "Trevalinor/shell/client/TalvioMDIClient.h"
#include "tlCore/data/DataManager.h"

DEFINE_RESPONSE_TABLE1(TGenericMDIChild, owl::TMDIChild)
EV_COMMAND(CM_EXAMINEATTRIBUTES, CmExamineAttributes), END_RESPONSE_TABLE;

TGenericMDIChild::TGenericMDIChild(TTalvioMDIClient& client, const kxCore::DocumentId& id,
                                   owl::TWindow* clientWnd, owl::TModule* module)
    : owl::TMDIChild(client, "", clientWnd, true, module), Client(client), DocId(id) {}

// The client releases what the window named when it closed; the derived
// window's own parts are gone by now.
TGenericMDIChild::~TGenericMDIChild() {
    Client.ChildDestroyed(*this);
}

void TGenericMDIChild::SetupWindow() {
    owl::TMDIChild::SetupWindow();
}

std::string TGenericMDIChild::GetTitle() {
    return GetCaption();
}

void TGenericMDIChild::SetTitle(const std::string& title) {
    SetCaption(title);
}

kxCore::DatasetContains TGenericMDIChild::GetAvailableDataTypes() {
    kxCore::DatasetContains kinds;
    // The data manager fills kinds for the id from GetDatasetId; in the base class that id is the
    // bad id.
    kxCore::DataManager::instance().getAvailableDataTypes(GetDatasetId(), kinds);
    return kinds;
}

std::vector<kxCore::DatasetId> TGenericMDIChild::GetDatasetsInUse() {
    kxCore::DatasetId id = GetDatasetId();
    // A window without a good dataset id reports no datasets in use, rather than one bad id.
    if (id.good()) return {id};
    return {};
}

kxCore::DatasetId TGenericMDIChild::GetDatasetId() {
    return kxCore::DatasetId::badId();
}

int TGenericMDIChild::GetPageCount(owl::TDC&, const owl::TRect&) {
    // One page by default; the dc and page size are ignored here.
    return 1;
}

void TGenericMDIChild::PaintPage(owl::TDC& dc, int, owl::TRect& rect) {
    Paint(dc, false, rect);
}

void TGenericMDIChild::SendCommandToClient(int id) {
    Client.ReceiveCommandFrom(*this, id);
}

void TGenericMDIChild::ResizeWindow(int width, int height, bool scrollsOwnContent) {
    owl::TRect outer = GetWindowRect();
    // Child windows are placed in the client's area, whose border the
    // coordinates already leave out.
    owl::TPoint origin = Client.ClientToScreen({0, 0});
    // Subtracting the client's screen origin turns the screen position into client coordinates, so
    // the top-left corner stays in place. For example, a window at screen (300, 200) with the
    // client origin at (100, 50) is placed at (200, 150).
    SetWindowPos(outer.left - origin.x, outer.top - origin.y, width, height, 0);
    // A window that grows past the client's edge would be out of reach.
    Client.KeepChildInside(*this, scrollsOwnContent);
}

void TGenericMDIChild::EvMDIActivate(owl::THandle activated, owl::THandle deactivated) {
    // A suspended window drops the message before the base handler runs, so neither the activation
    // nor the client's notice happens.
    if (Suspended) return;
    owl::TMDIChild::EvMDIActivate(activated, deactivated);
    // The client is told only when this window becomes active, not when it loses activation.
    if (activated && activated == GetHandle()) Client.ChildActivated(GetHandle());
}

void TGenericMDIChild::EvSetFocus(owl::THandle lostFocus) {
    if (Suspended) return;
    owl::TMDIChild::EvSetFocus(lostFocus);
}

void TGenericMDIChild::CmExamineAttributes() {
    // The attribute examination runs in the client, which learns the sender through
    // SendCommandToClient.
    SendCommandToClient(CM_EXAMINEATTRIBUTESCLIENT);
}

void SetMDIChildSuspended(owl::TWindow& child, bool suspended) {
    if (auto* generic = dynamic_cast<TGenericMDIChild*>(&child)) generic->Suspended = suspended;
}
