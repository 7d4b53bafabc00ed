#pragma once

// TMDIClient: the client area of an MDI frame that holds the MDI children (a
// QMdiArea). It owns the child objects: a child that closes deletes itself,
// and the client deletes those still open when it goes. It answers the Tile
// (24362) and Cascade (24361) commands itself, and WM_MDIACTIVATE with a
// child's handle activates that child.
//
// Every child opens wholly inside the client: each new one a step down and
// right from the one before, back at the left or top edge where the next
// step would not fit, and shrunk only when the client is the smaller.

#include "platform/owl/Geometry.h"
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
    // Moves a child that runs past the client's right or bottom edge back
    // inside. One larger than the client is shrunk to it, or, for a child
    // that cannot scroll its own content, keeps its size at the client's top
    // or left edge while the client scrolls to the rest.
    void KeepChildInside(TMDIChild& child, bool shrinkToFit = true);
    bool CanClose() override;

protected:
    THandle MakeWidget(THandle parentWidget) override;
    TResult WindowProc(uint msg, TParam1 p1, TParam2 p2) override;
    void CmCascadeChildren() { CascadeChildren(); }
    void CmTileChildren() { TileChildren(); }

private:
    friend class TMDIChild;
    // Puts a new child at the next place of the cascade.
    void PlaceNewChild(TMDIChild& child);

    TMDIChild* LastActive = nullptr;
    // Where the next new child's frame goes, in client coordinates.
    TPoint NextPlace;
    DECLARE_RESPONSE_TABLE(TMDIClient);
};

}  // namespace owl
