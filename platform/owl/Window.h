#pragma once

// TWindow: a window of the program, shown by a Qt widget that it owns. The
// object is made first and the widget when Create() runs; Create() then calls
// SetupWindow(), where derived windows fill their controls. A window keeps its
// child windows in creation order and owns them as Qt parents do: a window
// deletes the child objects still attached to it when it goes, and a child
// that goes first (a member, or one deleted earlier) detaches itself. So a
// window's controls may be members or `new`-ed pointers, and none is deleted
// by hand. (A mix-in listed before the window base is destroyed after it: its
// controls are `new`-ed on the owner, never members.) Commands, command enablers and control
// notifications reach a window through its response table (EventHandler.h); mouse, keyboard, size
// and paint events through the Ev... and Paint virtuals, whose base versions do the widget's
// default processing.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/owl/Color.h"
#include "platform/owl/EventHandler.h"
#include "platform/owl/Module.h"

namespace owl {

class TApplication;
class TDC;

namespace detail {
struct TWindowData;
class EventBridge;
class WindowWidget;
}  // namespace detail

// Thrown when a window cannot be built: a missing template, a control id the
// template lacks, a control of the wrong kind. Nothing of the window is left.
class TXWindow : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Mouse-key flags of the mouse handlers.
constexpr uint MK_LBUTTON = 0x1, MK_RBUTTON = 0x2, MK_SHIFT = 0x4, MK_CONTROL = 0x8;
// System cursors of SetCursor (with no module).
constexpr int IDC_ARROW = 32512, IDC_WAIT = 32514, IDC_CROSS = 32515;
// Virtual-key codes of the keyboard handler (letters and digits are their
// upper-case characters).
constexpr uint VK_BACK = 0x08, VK_TAB = 0x09, VK_RETURN = 0x0D, VK_ESCAPE = 0x1B, VK_SPACE = 0x20,
               VK_LEFT = 0x25, VK_UP = 0x26, VK_RIGHT = 0x27, VK_DOWN = 0x28, VK_DELETE = 0x2E,
               VK_INSERT = 0x2D, VK_HOME = 0x24, VK_END = 0x23;

class TWindow : public TEventHandler {
public:
    explicit TWindow(TWindow* parent, const std::string& title = "", TModule* module = nullptr);
    ~TWindow() override;
    TWindow(const TWindow&) = delete;
    TWindow& operator=(const TWindow&) = delete;

    // Creation and destruction of the widget. Create() throws TXWindow.
    virtual bool Create();
    virtual void Destroy(int retVal = 0);
    bool IsWindow() const;
    THandle GetHandle() const;

    TWindow* GetParentO() const { return Parent; }
    // Moves this window object under another parent (before creation).
    void SetParent(TWindow* newParent);
    TModule* GetModule() const { return Module; }
    TApplication* GetApplication() const;
    int GetId() const { return Id; }
    const std::vector<TWindow*>& GetChildren() const { return Children; }
    void ForEach(const std::function<void(TWindow&)>& action);
    TWindow* ChildWithId(int id) const;

    // Caption: the text kept in the object and shown by the window.
    virtual void SetCaption(const std::string& title);
    const std::string& GetCaption() const { return Title; }
    virtual std::string GetWindowText() const;
    virtual void SetWindowText(const std::string& text);

    // Showing, enabling, painting and geometry (client coordinates are the
    // window's client area; window rectangles are in screen coordinates).
    virtual bool ShowWindow(int cmdShow);
    bool IsWindowVisible() const;
    virtual bool EnableWindow(bool enable);
    bool IsWindowEnabled() const;
    void Invalidate(bool erase = true);
    void UpdateWindow();
    TRect GetClientRect() const;
    TRect GetWindowRect() const;
    TPoint ClientToScreen(const TPoint& p) const;
    TPoint ScreenToClient(const TPoint& p) const;
    // Position (in the parent's client coordinates) and outer size.
    void SetWindowPos(int x, int y, int width, int height, uint flags = 0);
    // Invalidates when the colour changes (and not during the window's own paint).
    void SetBkgndColor(const TColor& color);
    TColor GetBkgndColor() const { return Bkgnd; }
    void SetFocus();
    // While this window holds the capture, every mouse event goes to it,
    // wherever the mouse is.
    void SetCapture();
    void ReleaseCapture();
    bool HasCapture() const;
    // The mouse cursor over this window (and everywhere while it holds the
    // capture): a system cursor (no module: IDC_ARROW, IDC_CROSS, IDC_WAIT)
    // or a cursor resource (RegisterCursor). False and no change when there
    // is no such cursor.
    bool SetCursor(TModule* module, const TResId& resId);
    // The child window whose widget shows at point (client coordinates),
    // hidden children passed over; null where this window shows itself or
    // the point lies outside it.
    TWindow* ChildWindowFromPoint(const TPoint& point) const;
    void DragAcceptFiles(bool accept);
    void SetRedraw(bool redraw);

    // Synchronous messages: WM_COMMAND (param1 = MkParam1(id, code)) runs the
    // command's handler before it returns; the result is 1 when one ran.
    TResult SendMessage(uint msg, TParam1 p1 = 0, TParam2 p2 = 0);
    TResult ReceiveMessage(uint msg, TParam1 p1 = 0, TParam2 p2 = 0);
    // Shorthand for ReceiveMessage(WM_COMMAND, id): true when a handler ran.
    bool SendCommand(int id) { return ReceiveMessage(WM_COMMAND, MkParam1(id, 0)) != 0; }

    // A message box owned by this window; the result is IDOK, IDYES, ...
    int MessageBox(const std::string& text, const std::string& caption, uint type = MB_OK);

    // Closing: CanClose asks the children; CloseWindow destroys when allowed.
    virtual bool CanClose();
    virtual void CloseWindow(int retVal = 0);

    // Transfer of the children that have a transfer target (controls).
    virtual void TransferData(TTransferDirection direction);

    // Command routing. EvCommand offers a command to this window's table; a
    // frame passes on what it does not handle. EvCommandEnable likewise.
    virtual bool EvCommand(int id, int notifyCode = 0);
    virtual bool EvCommandEnable(TCommandEnabler& ce);
    // A control notification from child control id.
    virtual bool HandleNotify(int id, int code, TLwNotify* info = nullptr);

    // Paint into dc; rect is the part to paint. The base draws nothing.
    virtual void Paint(TDC& dc, bool erase, TRect& rect);
    // Draws what lies over the window's image (rubber bands, a dragged
    // figure) from the window's own state: it runs at every showing of the
    // window, after the image, and never draws into that image, so no repaint
    // wipes it and none needs undoing. The base draws nothing.
    virtual void PaintOverlay(TDC& dc);
    // Shows the window again with its overlay drawn afresh, without Paint.
    void InvalidateOverlay();
    virtual void EvSize(uint sizeType, const TSize& size);
    virtual void EvLButtonDown(uint modKeys, const TPoint& point);
    virtual void EvLButtonUp(uint modKeys, const TPoint& point);
    virtual void EvLButtonDblClk(uint modKeys, const TPoint& point);
    virtual void EvRButtonDown(uint modKeys, const TPoint& point);
    virtual void EvMouseMove(uint modKeys, const TPoint& point);
    virtual void EvKeyDown(uint key, uint repeatCount, uint flags);
    virtual void EvExitSizeMove();
    virtual void EvDropFiles(const std::vector<std::string>& fileNames);
    virtual void EvSetFocus(THandle lostFocus);
    // Inside an Ev... handler: the widget's own handling of the event, now.
    // Nothing when the event being handled is another window's (a handler
    // called on by a child's).
    void DefaultProcessing();

    // The widget that children's widgets live in (the client area).
    virtual THandle GetClientHandle() const;
    // The widget of control id made from this window's template, or null.
    virtual THandle GetDlgItem(int id) const {
        (void)id;
        return nullptr;
    }

protected:
    virtual TResult WindowProc(uint msg, TParam1 p1, TParam2 p2);
    virtual void SetupWindow();
    virtual void CleanupWindow() {}
    // Makes this window's widget under parentWidget; the base makes a plain
    // window that paints through Paint.
    virtual THandle MakeWidget(THandle parentWidget);
    // Takes w as this window's widget (deleted with the window).
    void AttachWidget(THandle w);
    // Forgets the widget, deleting it unless another owns it.
    void DetachWidget(bool deleteWidget = true);
    // Forgets the widget and hides it, deleting it once the event being
    // delivered (perhaps the click that closes it) is done with it.
    void DetachWidgetLater();
    void CreateChildren();
    // Deletes the child objects still attached, last made first. The window
    // base does it when it goes; a derived window whose children need its
    // own state while they go calls it from its destructor.
    void DeleteChildren();

    TWindow* Parent;
    std::string Title;
    TModule* Module;
    int Id = 0;
    TColor Bkgnd = TColor::White;

private:
    friend class detail::EventBridge;
    friend class detail::WindowWidget;
    void AddChild(TWindow* child);
    void RemoveChild(TWindow* child);

    std::vector<TWindow*> Children;
    std::unique_ptr<detail::TWindowData> Data;
};

}  // namespace owl
