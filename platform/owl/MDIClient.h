#pragma once

// TMDIClient: the client area of an MDI frame that holds the MDI children (a
// QMdiArea). It owns the child objects: a child that closes deletes itself,
// and the client deletes those still open when it goes. It answers the Tile
// (24362) and Cascade (24361) commands itself, and WM_MDIACTIVATE with a
// child's handle activates that child.

#include "platform/owl/Window.h"

namespace owl {

class TMDIChild;

class TMDIClient : public TWindow {
public:
    explicit TMDIClient(TModule* module = nullptr);
    ~TMDIClient() override;

    // The active child; also when the frame itself is not the active window.
    TMDIChild* GetActiveMDIChild() const;
    std::vector<TMDIChild*> GetMDIChildren() const;
    void CascadeChildren();
    void TileChildren();
    bool CanClose() override;

protected:
    THandle MakeWidget(THandle parentWidget) override;
    TResult WindowProc(uint msg, TParam1 p1, TParam2 p2) override;
    void CmCascadeChildren() { CascadeChildren(); }
    void CmTileChildren() { TileChildren(); }

private:
    friend class TMDIChild;
    TMDIChild* LastActive = nullptr;
    DECLARE_RESPONSE_TABLE(TMDIClient);
};

}  // namespace owl
