#pragma once

// TDialog: a dialog built from the template registered under its resource id
// (Resources.h), laid out automatically. Control objects are made on their
// ids in the derived dialog's constructor and bound when the dialog is
// created; SetupWindow then transfers data into them. Execute runs the dialog
// modally (or, with a modal test hook installed, through the hook) and
// returns the id it was closed with; its widgets are destroyed afterwards and
// the object can run again. OK (id 1) asks CanClose, transfers data out of
// the controls and closes with IDOK; Cancel (id 2), Escape and the close box
// close with IDCANCEL. Enter presses the focused push button, or else sends
// the default button's command (IDOK when none is marked).
//
// A dialog made with Create (and shown with ShowWindow) instead of Execute is
// modeless: it stays open beside its owner's window until it closes itself
// (CloseWindow, Destroy, its close box), and typically tells its owner with a
// command (Parent->SendCommand). Its widgets go once the click that closed it
// is done with them, so the owner may delete the object in that command.
//
// Command enablers: an EV_COMMAND_ENABLE entry for a control id enables or
// greys that control, checks it or sets its text; they run after set-up and
// then whenever the program waits for input, as the main window's do.

#include <functional>
#include <memory>
#include <vector>

#include "platform/owl/Resources.h"
#include "platform/owl/Window.h"

namespace owl {

namespace detail {
struct TDialogData;
}

class TDialog : public TWindow {
public:
    TDialog(TWindow* parent, const TResId& resId, TModule* module = nullptr);
    ~TDialog() override;

    // Builds the widgets and binds the controls; throws TXWindow and leaves
    // nothing built when the template or a control is missing.
    bool Create() override;
    virtual int Execute();
    void Destroy(int retVal = IDCANCEL) override;
    void CloseWindow(int retVal = IDOK) override;

    const TResId& GetResourceId() const { return ResId; }
    const TDialogTemplate* GetTemplate() const { return FindDialogTemplate(ResId); }
    THandle GetDlgItem(int id) const override;
    std::vector<int> GetItemIds() const;
    bool IsModal() const { return Modal; }
    bool IsModalEnded() const { return Ended; }

    // A modal run without a person: creates the dialog, shows it, runs script,
    // closes it with IDCANCEL if the script left it open (leftOpen tells), and
    // destroys the widgets. Returns the id the dialog was closed with.
    int RunScripted(const std::function<void()>& script, bool& leftOpen);

    void CmOk();
    void CmCancel();

    // Runs the enablers of the controls now.
    void UpdateControlStates();
    // Moves the keyboard focus to the next control that takes it (the
    // previous one with forward false), wrapping round, as Tab does.
    void FocusNextControl(bool forward = true);
    // Standing in for WM_CTLCOLOR: asked for an enabled static control (with
    // an id) each time it is drawn; a disabled one is drawn greyed. A handler
    // that colours it sets its background and caption colours and answers
    // true; the base answers false (the system's colours).
    virtual bool EvCtlColor(THandle control, TColor& background, TColor& text);

protected:
    void SetupWindow() override;
    THandle MakeWidget(THandle parentWidget) override;
    // The widget the template is laid out in: a QDialog, or a page's area.
    virtual THandle MakeDialogWidget(THandle parentWidget);
    // The widget under which the dialog's own widget is made.
    virtual THandle DialogParentWidget() const;

    TResId ResId;
    bool Modal = false;
    bool Ended = false;
    int Result = IDCANCEL;

private:
    std::unique_ptr<detail::TDialogData> DlgData;
    DECLARE_RESPONSE_TABLE(TDialog);
};

}  // namespace owl
