#include "platform/owl/Dialog.h"

#include <QDialog>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/owl/ModalHook.h"
#include "platform/owl/VectorState.h"
#include "platform/owl/detail/DialogData.h"
#include "platform/owl/detail/TWindowData.h"

namespace owl {

namespace detail {

// The dialog window: keys and the close box become the dialog's commands.
class DialogWidget : public QDialog {
public:
    using QDialog::QDialog;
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
            if (qobject_cast<QPlainTextEdit*>(focus)) return QDialog::keyPressEvent(e);
            owner->HandleNotify(DefaultId, 0);
            return;
        }
        QDialog::keyPressEvent(e);
    }
    void closeEvent(QCloseEvent* e) override {
        auto* dialog = dynamic_cast<TDialog*>(OwnerOf(this));
        if (dialog && dialog->IsModal() && !dialog->IsModalEnded()) {
            e->ignore();
            dialog->HandleNotify(IDCANCEL, 0);
            return;
        }
        QDialog::closeEvent(e);
    }
    void reject() override {
        if (TWindow* owner = OwnerOf(this)) {
            owner->HandleNotify(IDCANCEL, 0);
        } else {
            QDialog::reject();
        }
    }
};

}  // namespace detail

DEFINE_RESPONSE_TABLE1(TDialog, TWindow)
EV_COMMAND(IDOK, CmOk), EV_COMMAND(IDCANCEL, CmCancel), END_RESPONSE_TABLE;

TDialog::TDialog(TWindow* parent, const TResId& resId, TModule* module)
    : TWindow(parent, "", module), ResId(resId), DlgData(std::make_unique<detail::TDialogData>()) {}

TDialog::~TDialog() {
    Modal = false;
    TWindow::Destroy(0);
}

THandle TDialog::DialogParentWidget() const {
    if (!Parent || !Parent->GetHandle()) return nullptr;
    return Parent->GetHandle()->window();
}

bool TDialog::Create() {
    if (IsWindow()) return true;
    const TDialogTemplate* tmpl = GetTemplate();
    if (!tmpl) throw TXWindow("no dialog template " + ResId.ToString());
    detail::EnsureApplication();
    AttachWidget(MakeWidget(DialogParentWidget()));
    try {
        SetupWindow();
    } catch (...) {
        Modal = false;
        TWindow::Destroy(0);
        DlgData->Items.clear();
        throw;
    }
    return true;
}

THandle TDialog::MakeDialogWidget(THandle parentWidget) {
    auto* d = new detail::DialogWidget(parentWidget);
    d->setModal(true);
    return d;
}

THandle TDialog::MakeWidget(THandle parentWidget) {
    const TDialogTemplate* tmpl = GetTemplate();
    QWidget* w = MakeDialogWidget(parentWidget);
    DlgData->Items.clear();
    detail::BuildFromTemplate(*tmpl, w, this, DlgData->Items);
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
    TransferData(TTransferDirection::SetData);
}

THandle TDialog::GetDlgItem(int id) const {
    auto it = DlgData->Items.find(id);
    return it == DlgData->Items.end() ? nullptr : it->second.data();
}

std::vector<int> TDialog::GetItemIds() const {
    std::vector<int> ids;
    for (const auto& [id, w] : DlgData->Items) ids.push_back(id);
    return ids;
}

int TDialog::Execute() {
    if (TModalHook* hook = TModalHook::Current()) return hook->ExecuteDialog(*this);
    Modal = true;
    Ended = false;
    Result = IDCANCEL;
    try {
        Create();
    } catch (...) {
        Modal = false;
        throw;
    }
    if (!Ended) static_cast<QDialog*>(GetHandle())->exec();
    ClearVectorState();
    Modal = false;
    TWindow::Destroy(0);
    DlgData->Items.clear();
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
        if (Ended) return;
        Ended = true;
        Result = retVal;
        if (auto* d = qobject_cast<QDialog*>(GetHandle())) d->done(retVal);
        return;
    }
    TWindow::Destroy(retVal);
    DlgData->Items.clear();
}

void TDialog::CloseWindow(int retVal) {
    if (!CanClose()) return;
    TransferData(TTransferDirection::GetData);
    Destroy(retVal);
}

void TDialog::CmOk() {
    CloseWindow(IDOK);
}
void TDialog::CmCancel() {
    Destroy(IDCANCEL);
}

}  // namespace owl
