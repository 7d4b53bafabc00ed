#pragma once

// TControl: the base of the control objects. A control made on a resource id
// is bound, when its parent dialog is created, to the widget that the
// dialog's template made for that id; a template without the id, or with a
// control of another kind there, makes the dialog's creation fail. A control
// made with a position is created by code as a child of its parent. Control
// notifications (clicks, changes, selection changes) go to the parent's
// response table; values set by code raise none, except an edit's change
// notice, which also follows text set by code.

#include "platform/owl/Resources.h"
#include "platform/owl/Window.h"

namespace owl {

class TControl : public TWindow {
public:
    // Bound to control resourceId of the parent's template.
    TControl(TWindow* parent, int resourceId, TModule* module = nullptr);
    // Made by code at x, y with that size (pixels), with the given style bits.
    TControl(TWindow* parent, int id, const std::string& title, int x, int y, int w, int h,
             uint32 style = 0, TModule* module = nullptr);
    ~TControl() override;

    bool Create() override;
    uint32 GetStyle() const { return Style; }
    bool IsBoundToResource() const { return FromResource; }

    std::string GetWindowText() const override;
    void SetWindowText(const std::string& text) override;
    void SetCaption(const std::string& title) override { SetWindowText(title); }

protected:
    // Whether w is a widget this control can stand for.
    virtual bool Accepts(const QWidget* w) const = 0;
    // The kind of widget made for a control made by code.
    virtual TControlKind Kind() const = 0;
    // Called once the control has its widget.
    virtual void Bound() {}

    uint32 Style = 0;
    bool FromResource;
    TRect Place;
};

}  // namespace owl
