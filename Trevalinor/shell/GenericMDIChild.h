#pragma once

// TGenericMDIChild: the base of the plot and data windows. The MDI client and
// the dialogs reach a window only through its ten operations and its document
// id. Untitled (no file yet), Changed (unsaved changes) and Suspended (inside
// a modal bracket: activation and focus changes are ignored) are set directly
// by the client and the windows.

#include <string>
#include <vector>

#include "Trevalinor/resources/WindowKind.h"
#include "platform/owl/MDIChild.h"
#include "platform/owl/Printer.h"
#include "tlCore/data/DatasetContains.h"
#include "tlCore/data/DatasetId.h"
#include "tlCore/data/DocumentId.h"

class TTalvioMDIClient;

class TGenericMDIChild : public owl::TMDIChild {
public:
    TGenericMDIChild(TTalvioMDIClient& client, const kxCore::DocumentId& id,
                     owl::TWindow* clientWnd = nullptr, owl::TModule* module = nullptr);
    ~TGenericMDIChild() override;

    virtual void Refresh() = 0;
    virtual bool Print(owl::TPrinter* printer) = 0;
    virtual bool QuerySave() = 0;
    virtual std::string GetTitle();
    virtual void SetTitle(const std::string& title);
    virtual kxCore::DatasetContains GetAvailableDataTypes();
    virtual std::vector<kxCore::DatasetId> GetDatasetsInUse();
    virtual bool UsesDataset(const kxCore::DatasetId& id) = 0;
    virtual kxCore::DatasetId GetDatasetId();
    virtual TWindowKind GetWindowKind() = 0;

    // Printing (WindowPrintout): how many pages the window prints on pages
    // of that size (logical units of dc; one unless the window says
    // otherwise), and page n of them drawn on dc (by default the window's
    // paint on the printer's context).
    virtual int GetPageCount(owl::TDC& dc, const owl::TRect& page);
    virtual void PaintPage(owl::TDC& dc, int page, owl::TRect& rect);

    kxCore::DocumentId GetDocumentId() const { return DocId; }
    // Runs command id in the MDI client with this window as its sender (the
    // client's handler reads it through CaptureTarget); the handler has
    // finished on return.
    void SendCommandToClient(int id);
    // The new outer size, keeping the window's place in the client as far as
    // the window stays wholly inside it. A window larger than the client is
    // shrunk to it, unless it cannot scroll its own content: then the client
    // scrolls to it.
    void ResizeWindow(int width, int height, bool scrollsOwnContent = true);

    TTalvioMDIClient& Client;
    kxCore::DocumentId DocId;
    bool Untitled = true;
    bool Changed = false;
    bool Suspended = false;

protected:
    void SetupWindow() override;
    void EvMDIActivate(owl::THandle activated, owl::THandle deactivated) override;
    void EvSetFocus(owl::THandle lostFocus) override;
    void CmExamineAttributes();

    DECLARE_RESPONSE_TABLE(TGenericMDIChild);
};

// Sets or clears Suspended on a child of the MDI client that is a
// TGenericMDIChild (the modal bracket's walk); other windows are skipped.
void SetMDIChildSuspended(owl::TWindow& child, bool suspended);
