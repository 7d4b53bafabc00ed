/*
 * Turns a dialog template into a Qt dialog bound to a TDialog and runs it modally or modeless.
 * Create builds the widgets through MakeWidget, runs SetupWindow (which transfers data into the
 * controls), puts a colour filter on the labels, runs the control enablers and places the window.
 * The enablers run again each time the event loop is about to wait. Keys, the close box and reject
 * become the IDOK/IDCANCEL commands of the response table, and every close path ends in Destroy.
 * Destroy either ends a modal run once with its result or detaches a modeless dialog's widget for
 * later deletion.
 */
#include "platform/owl/Dialog.h"

#include <QAbstractEventDispatcher>
#include <QCheckBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/owl/ModalHook.h"
#include "platform/owl/VectorState.h"
#include "platform/owl/detail/DialogData.h"
#include "platform/owl/detail/DialogPlacement.h"
#include "platform/owl/detail/TWindowData.h"

namespace owl {

namespace detail {

// The dialog window: keys and the close box become the dialog's commands.
class DialogWidget : public QDialog {
public:
    using QDialog::QDialog;
    // Set by MakeWidget to the id of a template push button with BS_DEFPUSHBUTTON; if several have
    // it, the last one in template order wins.
    int DefaultId = IDOK;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        TWindow* owner = OwnerOf(this);
        if (!owner) return QDialog::keyPressEvent(e);
        if (e->key() == Qt::Key_Escape) {
            owner->HandleNotify(IDCANCEL, 0);
            return;
        }
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            QWidget* focus = focusWidget();
            if (auto* button = qobject_cast<QPushButton*>(focus)) {
                button->click();
                return;
            }
            // A multi-line text editor keeps Enter for itself, so it gets a new line instead of
            // closing the dialog.
            if (qobject_cast<QPlainTextEdit*>(focus)) return QDialog::keyPressEvent(e);
            owner->HandleNotify(DefaultId, 0);
            return;
        }
        QDialog::keyPressEvent(e);
    }
    void closeEvent(QCloseEvent* e) override {
        // The close box is Cancel, for a modeless dialog too.
        auto* dialog = dynamic_cast<TDialog*>(OwnerOf(this));
        // Once a modal run has ended (done has been called), the close is let through. Otherwise
        // it is refused, and Cancel runs through the dialog's own command handling.
        if (dialog && !(dialog->IsModal() && dialog->IsModalEnded())) {
            e->ignore();
            dialog->HandleNotify(IDCANCEL, 0);
            return;
        }
        QDialog::closeEvent(e);
    }
    // Any route into reject goes through the IDCANCEL command when an owner exists, so CmCancel or
    // an override decides what happens.
    void reject() override {
        if (TWindow* owner = OwnerOf(this)) {
            owner->HandleNotify(IDCANCEL, 0);
        } else {
            QDialog::reject();
        }
    }
};

// Asks a static's dialog for its colours each time the static is drawn.
class CtlColorFilter : public QObject {
public:
    // One filter object is shared by every label of every dialog. It finds the label's dialog by
    // walking up the parent widgets on each paint.
    static CtlColorFilter& Instance() {
        static CtlColorFilter filter;
        return filter;
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        auto* label = static_cast<QLabel*>(watched);
        TDialog* dialog = nullptr;
        for (QWidget* w = label->parentWidget(); w && !dialog; w = w->parentWidget())
            dialog = dynamic_cast<TDialog*>(OwnerOf(w));
        if (!dialog) return false;
        TColor background, text;
        // A disabled static is greyed as Qt greys any disabled control.
        const bool coloured = label->isEnabled() && dialog->EvCtlColor(label, background, text);
        const bool wasColoured = label->property("owlColoured").toBool();
        if (coloured) {
            QPalette p = label->palette();
            // The palette is reset only when a colour changes or the label was not yet coloured,
            // so a paint does not keep setting the palette again.
            if (p.color(QPalette::Window) != ToQ(background) ||
                p.color(QPalette::WindowText) != ToQ(text) || !wasColoured) {
                p.setColor(QPalette::Window, ToQ(background));
                p.setColor(QPalette::WindowText, ToQ(text));
                label->setPalette(p);
                label->setProperty("owlColoured", true);
            }
            // Filled here: the widget's own background fill ran before this paint.
            QPainter(label).fillRect(label->rect(), ToQ(background));
        } else if (wasColoured) {
            label->setPalette(QPalette());
            label->setProperty("owlColoured", false);
        }
        // Always false, so the label still draws its own text over the fill.
        return false;
    }
};

// Applies an enabler's answer to a dialog's control.
class ControlEnabler : public TCommandEnabler {
public:
    ControlEnabler(int id, QWidget* control) : TCommandEnabler(id), Control(control) {}
    void Enable(bool enable) override {
        TCommandEnabler::Enable(enable);
        // setEnabled is called only when the state actually differs.
        if (Control && Control->isEnabled() != enable) Control->setEnabled(enable);
    }
    void SetCheck(int state) override {
        TCommandEnabler::SetCheck(state);
        SilentScope quiet(Control);
        if (auto* box = qobject_cast<QCheckBox*>(Control)) {
            // BF_GRAYED first turns the box tristate so it can show the partly-checked state. A
            // plain checkable button shows only checked or unchecked, so grayed appears as
            // unchecked.
            if (state == BF_GRAYED) box->setTristate(true);
            box->setCheckState(state == BF_CHECKED  ? Qt::Checked
                               : state == BF_GRAYED ? Qt::PartiallyChecked
                                                    : Qt::Unchecked);
        } else if (auto* button = qobject_cast<QAbstractButton*>(Control)) {
            if (button->isCheckable()) button->setChecked(state == BF_CHECKED);
        }
    }
    void SetText(const std::string& text) override {
        TCommandEnabler::SetText(text);
        SilentScope quiet(Control);
        if (auto* button = qobject_cast<QAbstractButton*>(Control)) button->setText(ToQ(text));
        if (auto* label = qobject_cast<QLabel*>(Control)) label->setText(ToQ(text));
    }

private:
    QPointer<QWidget> Control;
};

}  // namespace detail

// Routes the OK command (id 1) to CmOk and the Cancel command (id 2) to CmCancel.
DEFINE_RESPONSE_TABLE1(TDialog, TWindow)
EV_COMMAND(IDOK, CmOk), EV_COMMAND(IDCANCEL, CmCancel), END_RESPONSE_TABLE;

TDialog::TDialog(TWindow* parent, const TResId& resId, TModule* module)
    : TWindow(parent, "", module), ResId(resId), DlgData(std::make_unique<detail::TDialogData>()) {}

TDialog::~TDialog() {
    // Modal is cleared so that IsModal reads false during teardown.
    Modal = false;
    // An owner may delete a modeless dialog while the dialog's own click runs.
    if (qobject_cast<QDialog*>(GetHandle())) DetachWidgetLater();
    TWindow::Destroy(0);
}

THandle TDialog::DialogParentWidget() const {
    if (!Parent || !Parent->GetHandle()) return nullptr;
    // The top-level window of the parent's widget, so the dialog is made under the owner's window
    // rather than under a child control. Null when there is no parent or it has no widget yet.
    return Parent->GetHandle()->window();
}

bool TDialog::Create() {
    // Calling Create again on a dialog that already exists does nothing.
    if (IsWindow()) return true;
    const TDialogTemplate* tmpl = GetTemplate();
    if (!tmpl) throw TXWindow("no dialog template " + ResId.ToString());
    detail::EnsureApplication();
    AttachWidget(MakeWidget(DialogParentWidget()));
    try {
        SetupWindow();
    } catch (...) {
        // If set-up throws, the widget is destroyed and the item map cleared, so no half-built
        // dialog remains.
        Modal = false;
        TWindow::Destroy(0);
        DlgData->Items.clear();
        throw;
    }
    for (const auto& [id, w] : DlgData->Items) {
        if (qobject_cast<QLabel*>(w)) w->installEventFilter(&detail::CtlColorFilter::Instance());
    }
    UpdateControlStates();
    // Set-up may have shown or filled controls: the size is settled now.
    if (GetHandle()->isWindow())
        detail::PlaceDialog(GetHandle(), detail::TemplateSize(*tmpl, GetHandle()));
    if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
        QPointer<QWidget> guard(GetHandle());
        // The connection has the widget as its context, so it ends when the widget is destroyed.
        // The running flag is static and shared by all dialogs, so an enabler that spins the event
        // loop cannot start a nested update. The owner check skips a widget that outlives its
        // detachment from this object.
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, guard, [this, guard] {
            static bool running = false;
            if (running || !guard || detail::OwnerOf(guard) != this) return;
            running = true;
            UpdateControlStates();
            running = false;
        });
    }
    return true;
}

void TDialog::UpdateControlStates() {
    // Ids are collected first because an enabler may close the dialog and clear the item map while
    // the loop runs; each control is then looked up again by id.
    std::vector<int> ids;
    for (const auto& [id, w] : DlgData->Items) {
        if (w && Find(TEntryKind::CommandEnable, id)) ids.push_back(id);
    }
    for (int id : ids) {
        if (!IsWindow()) return;  // an enabler may close the dialog
        QWidget* w = GetDlgItem(id);
        if (!w) continue;
        detail::ControlEnabler ce(id, w);
        DispatchEnable(ce);
    }
}

bool TDialog::EvCtlColor(THandle, TColor&, TColor&) {
    return false;
}

THandle TDialog::MakeDialogWidget(THandle parentWidget) {
    return new detail::DialogWidget(parentWidget);
}

THandle TDialog::MakeWidget(THandle parentWidget) {
    const TDialogTemplate* tmpl = GetTemplate();
    QWidget* w = MakeDialogWidget(parentWidget);
    // The map is refilled on every build, so a dialog run again binds its new widgets.
    DlgData->Items.clear();
    detail::BuildFromTemplate(*tmpl, w, this, DlgData->Items);
    // The dialog's own Title wins over the template caption when it is set.
    w->setWindowTitle(detail::ToQ(Title.empty() ? tmpl->Caption : Title));
    if (auto* d = dynamic_cast<detail::DialogWidget*>(w)) {
        for (const auto& c : tmpl->Controls) {
            if (c.Kind == TControlKind::PushButton && (c.Style & BS_DEFPUSHBUTTON))
                d->DefaultId = c.Id;
        }
    }
    return w;
}

void TDialog::SetupWindow() {
    TWindow::SetupWindow();
    // The base set-up runs first, then data goes into the controls.
    TransferData(TTransferDirection::SetData);
}

void TDialog::FocusNextControl(bool forward) {
    QWidget* dialog = GetHandle();
    if (!dialog) return;
    QWidget* start = dialog->focusWidget();
    // When the focus is outside the dialog, the search starts from the dialog itself.
    if (!start || !dialog->isAncestorOf(start)) start = dialog;
    QWidget* w = start;
    // The focus chain is a ring over every widget of the window.
    do {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        // A widget qualifies only if it is a visible, enabled descendant that accepts Tab focus.
        // If a full turn of the ring finds none, the focus stays where it was.
        if (w != dialog && dialog->isAncestorOf(w) && w->isVisibleTo(dialog) && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    } while (w != start);
}

THandle TDialog::GetDlgItem(int id) const {
    auto it = DlgData->Items.find(id);
    // Null for an unknown id or for a control whose widget is already gone.
    return it == DlgData->Items.end() ? nullptr : it->second.data();
}

std::vector<int> TDialog::GetItemIds() const {
    std::vector<int> ids;
    for (const auto& [id, w] : DlgData->Items) ids.push_back(id);
    return ids;
}

int TDialog::Execute() {
    // With a modal hook installed, the hook runs the dialog and none of the steps below happen.
    if (TModalHook* hook = TModalHook::Current()) return hook->ExecuteDialog(*this);
    Modal = true;
    Ended = false;
    // IDCANCEL is the result unless Destroy records another one.
    Result = IDCANCEL;
    try {
        Create();
    } catch (...) {
        Modal = false;
        throw;
    }
    // Set-up or an enabler may already have ended the dialog during Create, and then the loop is
    // skipped.
    if (!Ended) static_cast<QDialog*>(GetHandle())->exec();
    ClearVectorState();
    Modal = false;
    TWindow::Destroy(0);
    DlgData->Items.clear();
    // The widgets and the item map are gone at this point, so the same object can run again.
    return Result;
}

int TDialog::RunScripted(const std::function<void()>& script, bool& leftOpen) {
    Modal = true;
    Ended = false;
    Result = IDCANCEL;
    try {
        Create();
    } catch (...) {
        Modal = false;
        throw;
    }
    GetHandle()->show();
    if (!Ended) script();
    // leftOpen is true only when the script did not end the dialog itself; the result is then
    // forced to IDCANCEL.
    leftOpen = !Ended;
    if (leftOpen) {
        Ended = true;
        Result = IDCANCEL;
    }
    Modal = false;
    TWindow::Destroy(0);
    DlgData->Items.clear();
    return Result;
}

void TDialog::Destroy(int retVal) {
    if (Modal) {
        // Only the first close of a modal run counts. For example, CmOk gives Destroy(IDOK), which
        // records 1 and ends exec, so Execute returns 1; a later Cancel is ignored.
        if (Ended) return;
        Ended = true;
        Result = retVal;
        if (auto* d = qobject_cast<QDialog*>(GetHandle())) d->done(retVal);
        return;
    }
    // A QDialog widget means a modeless dialog. Any other widget is a page area and is destroyed
    // at once.
    if (qobject_cast<QDialog*>(GetHandle())) {
        // A modeless dialog: the click that closes it may still be running.
        CleanupWindow();
        DetachWidgetLater();
    } else {
        TWindow::Destroy(retVal);
    }
    DlgData->Items.clear();
}

void TDialog::CloseWindow(int retVal) {
    // If CanClose refuses, the dialog stays open and nothing is transferred.
    if (!CanClose()) return;
    TransferData(TTransferDirection::GetData);
    Destroy(retVal);
}

void TDialog::CmOk() {
    CloseWindow(IDOK);
}
void TDialog::CmCancel() {
    // Cancel neither asks CanClose nor transfers data out of the controls.
    Destroy(IDCANCEL);
}

}  // namespace owl
