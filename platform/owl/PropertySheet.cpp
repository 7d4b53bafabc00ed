/*
 * Builds a property sheet as a SheetWidget dialog holding a QTabWidget with one slot widget per
 * page, plus OK, Cancel and Apply buttons. The buttons, Escape, Enter and closing the window all
 * go through HandleNotify to CmOk, CmCancel and CmApply. Pages add themselves to their sheet when
 * constructed and remove themselves when destroyed; the sheet holds only pointers to them. Create
 * builds the widget and the start page. Other pages are built by CreatePage the first time they
 * show. A tab click is undone and replayed through SelectPage, so the page being left can refuse.
 * Execute, or RunScripted, resets Modal, Ended and Result, creates the sheet, runs it and destroys
 * its widgets; Finish records the result only once.
 */
#include "platform/owl/PropertySheet.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QSpacerItem>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/owl/ModalHook.h"
#include "platform/owl/VectorState.h"
#include "platform/owl/detail/DialogData.h"
#include "platform/owl/detail/DialogPlacement.h"
#include "platform/owl/detail/Qt.h"
#include "platform/owl/detail/TWindowData.h"

namespace owl {

namespace detail {
class SheetWidget : public QDialog {
public:
    using QDialog::QDialog;

protected:
    // Escape cancels through the sheet's handler. Return or Enter clicks the focused push button
    // if there is one, so Cancel or Apply answers Enter when focused; otherwise it acts as OK.
    void keyPressEvent(QKeyEvent* e) override {
        TWindow* owner = OwnerOf(this);
        if (owner && e->key() == Qt::Key_Escape) return void(owner->HandleNotify(IDCANCEL, 0));
        if (owner && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
            if (auto* b = qobject_cast<QPushButton*>(focusWidget())) return b->click();
            return void(owner->HandleNotify(IDOK, 0));
        }
        QDialog::keyPressEvent(e);
    }
    // Closing the window while the run is not ended becomes a Cancel, and the close itself is
    // refused. CmCancel may be vetoed by QueryCancel, and Finish closes through done.
    void closeEvent(QCloseEvent* e) override {
        auto* sheet = dynamic_cast<TPropertySheet*>(OwnerOf(this));
        if (sheet && !sheet->IsModalEnded()) {
            e->ignore();
            sheet->HandleNotify(IDCANCEL, 0);
            return;
        }
        QDialog::closeEvent(e);
    }
    void reject() override {
        // Qt's own rejection is routed the same way, so the page's QueryCancel and Reset still
        // apply.
        if (TWindow* owner = OwnerOf(this)) return void(owner->HandleNotify(IDCANCEL, 0));
        QDialog::reject();
    }
};
}  // namespace detail

// Slots matches Pages index by index. Buttons maps command ids to buttons for GetDlgItem.
// Switching marks tab changes the code makes itself, so the currentChanged handler ignores them.
struct TPropertySheet::Impl {
    QPointer<QTabWidget> Tabs;
    std::vector<QPointer<QWidget>> Slots;
    std::map<int, QPointer<QWidget>> Buttons;
    bool Switching = false;
};

// --- TPropertyPage ---

TPropertyPage::TPropertyPage(TPropertySheet* sheet, const TResId& resId, const std::string& title,
                             const TResId&, TModule* module)
    : TDialog(sheet, resId, module), Sheet(sheet), PageTitle(title) {
    // AddPage ignores a page that is already listed.
    if (Sheet) Sheet->AddPage(*this);
}

TPropertyPage::~TPropertyPage() {
    // Sheet is null once the sheet's destructor has cleared it, so no call reaches a destroyed
    // sheet.
    if (Sheet) Sheet->RemovePage(*this);
}

// A plain child widget, because the page lives inside its slot rather than as a window of its own.
THandle TPropertyPage::MakeDialogWidget(THandle parentWidget) {
    return new QWidget(parentWidget);
}

int TPropertyPage::Apply(TNotify&) {
    TransferData(TTransferDirection::GetData);
    return PSNRET_NOERROR;
}
bool TPropertyPage::KillActive(TNotify&) {
    // True refuses: a page whose CanClose fails keeps the focus.
    return !CanClose();
}
bool TPropertyPage::QueryCancel(TNotify&) {
    return false;
}
void TPropertyPage::Reset(TNotify&) {}
int TPropertyPage::SetActive(TNotify&) {
    return 0;
}

// --- TPropertySheet ---

DEFINE_RESPONSE_TABLE1(TPropertySheet, TWindow)
EV_COMMAND(IDOK, CmOk), EV_COMMAND(IDCANCEL, CmCancel),
    EV_COMMAND(ID_APPLY_NOW, CmApply), END_RESPONSE_TABLE;

TPropertySheet::TPropertySheet(TWindow* parent, const std::string& title, uint startPage, bool,
                               uint32 flags, TModule* module)
    : TWindow(parent, title, module),
      StartPage(startPage),
      Flags(flags),
      P(std::make_unique<Impl>()) {}

TPropertySheet::~TPropertySheet() {
    Modal = false;
    // Pages belong to their creator and may outlive the sheet. Clearing Sheet stops their
    // destructors from calling RemovePage on it later.
    for (TPropertyPage* page : Pages) {
        page->Sheet = nullptr;
        page->Slot = nullptr;
    }
    TWindow::Destroy(0);
}

void TPropertySheet::AddPage(TPropertyPage& page) {
    // A duplicate is not added twice, but Sheet is set either way.
    if (std::find(Pages.begin(), Pages.end(), &page) == Pages.end()) Pages.push_back(&page);
    page.Sheet = this;
}

void TPropertySheet::RemovePage(TPropertyPage& page) {
    Pages.erase(std::remove(Pages.begin(), Pages.end(), &page), Pages.end());
}

THandle TPropertySheet::GetDlgItem(int id) const {
    auto it = P->Buttons.find(id);
    return it == P->Buttons.end() ? nullptr : it->second.data();
}

THandle TPropertySheet::MakeWidget(THandle) {
    // The dialog is parented to the parent's top-level window, or to none.
    QWidget* parentWidget = Parent && Parent->GetHandle() ? Parent->GetHandle()->window() : nullptr;
    auto* d = new detail::SheetWidget(parentWidget);
    d->setModal(true);
    d->setWindowTitle(detail::ToQ(Title));
    auto* layout = new QVBoxLayout(d);
    auto* tabs = new QTabWidget(d);
    // Every tab stays in sight, as the system's sheets show them: the sheet
    // widens to its tabs rather than scrolling them.
    tabs->setUsesScrollButtons(false);
    layout->addWidget(tabs, 1);
    P->Tabs = tabs;
    P->Slots.clear();
    // Slots and tabs are made in Pages order, so index i names the same page in all three.
    for (TPropertyPage* page : Pages) {
        auto* slot = new QWidget();
        // The page goes in the slot's one cell, over a spacer of its
        // template's size: each page has that room from the start, so the
        // sheet keeps its size as pages show, and more where its layout
        // needs more.
        auto* slotLayout = new QGridLayout(slot);
        slotLayout->setContentsMargins(0, 0, 0, 0);
        if (const TDialogTemplate* tmpl = page->GetTemplate()) {
            const QSize least = detail::TemplateSize(*tmpl, d);
            slotLayout->addItem(new QSpacerItem(least.width(), least.height(), QSizePolicy::Minimum,
                                                QSizePolicy::Minimum),
                                0, 0);
        }
        tabs->addTab(slot, detail::ToQ(page->PageTitle));
        P->Slots.push_back(slot);
    }
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    auto add = [&](int id, const char* text) {
        auto* b = new QPushButton(QObject::tr(text), d);
        detail::SetWidgetId(b, id);
        b->setObjectName(QString("owl_%1").arg(id));
        QPointer<QWidget> guard(d);
        // The guard drops clicks that arrive after the dialog widget is gone.
        QObject::connect(b, &QPushButton::clicked, b, [this, guard, id] {
            if (guard) HandleNotify(id, 0);
        });
        buttons->addWidget(b);
        P->Buttons[id] = b;
        return b;
    };
    add(IDOK, "OK")->setDefault(true);
    add(IDCANCEL, "Cancel");
    QPushButton* apply = add(ID_APPLY_NOW, "&Apply");
    // Stays disabled until PageChanged, and is disabled again by a successful ApplyAll.
    apply->setEnabled(false);
    if (Flags & PSH_NOAPPLYNOW) apply->hide();
    layout->addLayout(buttons);
    // Qt changes the tab before the sheet decides. The handler puts the old tab back under
    // Switching, which also silences the echo, then asks SelectPage. For example, with Current 0
    // and a click on tab 2, the tab returns to 0, and moves to 2 only if page 0's KillActive
    // agrees.
    QObject::connect(tabs, &QTabWidget::currentChanged, tabs, [this](int index) {
        if (P->Switching || index == Current) return;
        int target = index;
        P->Switching = true;
        P->Tabs->setCurrentIndex(Current);
        P->Switching = false;
        SelectPage(target);
    });
    return d;
}

bool TPropertySheet::Create() {
    // Creating again while the widget exists does nothing.
    if (IsWindow()) return true;
    detail::EnsureApplication();
    AttachWidget(MakeWidget(nullptr));
    Current = -1;
    Changed = false;
    try {
        // Binds the controls made on the sheet's buttons; pages wait until shown.
        for (TWindow* child : std::vector<TWindow*>(GetChildren())) {
            // Loops over a copy, so a child's Create cannot disturb the loop.
            if (!dynamic_cast<TPropertyPage*>(child) && !child->IsWindow()) child->Create();
        }
        // A start past the end falls on the last page. With 3 pages and StartPage 7, start is 2;
        // with no pages it is -1, and no tab is selected.
        int start = Pages.empty() ? -1 : std::min<int>(int(StartPage), int(Pages.size()) - 1);
        if (start >= 0) {
            CreatePage(start);
            Current = start;
            P->Switching = true;
            P->Tabs->setCurrentIndex(start);
            P->Switching = false;
            TNotify n;
            Pages[start]->SetActive(n);
        }
        // The pages' least sizes are their minimums: the sheet opens at its layout's least.
        detail::PlaceDialog(GetHandle(), QSize());
    } catch (...) {
        // Tears down a half-built sheet, so a later Create starts over.
        Destroy(0);
        throw;
    }
    return true;
}

void TPropertySheet::CreatePage(int index) {
    TPropertyPage* page = Pages[index];
    if (page->IsWindow()) return;
    page->Slot = P->Slots[index];
    page->Create();
    // The slot's layout is the grid made in MakeWidget; the page shares cell 0,0 with the
    // template-sized spacer.
    static_cast<QGridLayout*>(page->Slot->layout())->addWidget(page->GetHandle(), 0, 0);
    // Shown now rather than once the event loop runs, so that the sheet's
    // layout counts the page when it is sized.
    page->GetHandle()->show();
    page->Shown = true;
}

bool TPropertySheet::SelectPage(int index) {
    if (index < 0 || index >= int(Pages.size()) || !IsWindow()) return false;
    if (index == Current) return true;
    TNotify n;
    // The old page is asked only if it has been built; a true from KillActive vetoes the move.
    if (Current >= 0 && Pages[Current]->IsWindow() && Pages[Current]->KillActive(n)) return false;
    ShowPage(index);
    return true;
}

void TPropertySheet::ShowPage(int index) {
    if (index == Current) return;
    TNotify n;
    // The centre is taken before the page grows the sheet, so the sheet stays centred where it
    // was.
    const QPoint centre = GetHandle()->frameGeometry().center();
    CreatePage(index);
    Current = index;
    P->Switching = true;
    P->Tabs->setCurrentIndex(index);
    P->Switching = false;
    // A page may need more room than its template promised (known once it shows).
    detail::GrowDialogToFit(GetHandle(), centre);
    Pages[index]->SetActive(n);
}

void TPropertySheet::PageChanged(TPropertyPage&) {
    Changed = true;
    if (QWidget* apply = GetDlgItem(ID_APPLY_NOW)) apply->setEnabled(true);
}

bool TPropertySheet::ApplyAll() {
    TNotify n;
    // Each page shown checks (and reports) once; the first that refuses is
    // shown and nothing is applied.
    for (int i = 0; i < int(Pages.size()); ++i) {
        // Pages never shown have no widgets, so they are neither checked nor applied.
        if (Pages[i]->Shown && Pages[i]->KillActive(n)) {
            ShowPage(i);
            return false;
        }
    }
    for (int i = 0; i < int(Pages.size()); ++i) {
        TPropertyPage* page = Pages[i];
        if (!page->Shown) continue;
        int r = page->Apply(n);
        if (r != PSNRET_NOERROR) {
            // On PSNRET_INVALID_NOCHANGEPAGE, or any other code, the current page stays. Pages
            // applied earlier in this pass are not undone.
            if (r == PSNRET_INVALID) ShowPage(i);
            return false;
        }
    }
    Changed = false;
    if (QWidget* apply = GetDlgItem(ID_APPLY_NOW)) apply->setEnabled(false);
    return true;
}

void TPropertySheet::CmOk() {
    if (ApplyAll()) Finish(IDOK);
}

void TPropertySheet::CmApply() {
    ApplyAll();
}

void TPropertySheet::CmCancel() {
    TNotify n;
    // A true from QueryCancel keeps the sheet open, and no page is reset.
    if (Current >= 0 && Pages[Current]->QueryCancel(n)) return;
    for (TPropertyPage* page : Pages) {
        if (page->Shown) page->Reset(n);
    }
    Finish(0);
}

void TPropertySheet::Finish(int result) {
    // Ended makes a second OK or Cancel a no-op, and keeps Result at the first answer.
    if (Ended) return;
    Ended = true;
    Result = result;
    if (auto* d = qobject_cast<QDialog*>(GetHandle())) d->done(result);
}

void TPropertySheet::Destroy(int) {
    for (TPropertyPage* page : Pages) {
        // Shown is reset so that the next Create treats every page as new and builds it again when
        // shown.
        page->Modal = false;
        page->Destroy(0);
        page->Shown = false;
        page->Slot = nullptr;
    }
    TWindow::Destroy(0);
    P->Buttons.clear();
    P->Slots.clear();
}

int TPropertySheet::Execute() {
    // The hook runs the sheet itself; nothing is created here.
    if (TModalHook* hook = TModalHook::Current()) return hook->ExecuteSheet(*this);
    Modal = true;
    Ended = false;
    Result = 0;
    Create();
    // An OK already given during Create ends the run without entering exec.
    if (!Ended) static_cast<QDialog*>(GetHandle())->exec();
    ClearVectorState();
    Modal = false;
    Destroy(0);
    return Result;
}

int TPropertySheet::RunScripted(const std::function<void()>& script, bool& leftOpen) {
    Modal = true;
    Ended = false;
    Result = 0;
    Create();
    GetHandle()->show();
    // The script drives the sheet without a modal loop. A sheet it leaves open counts as cancelled
    // (Result 0), and leftOpen reports it.
    if (!Ended) script();
    leftOpen = !Ended;
    if (leftOpen) {
        Ended = true;
        Result = 0;
    }
    Modal = false;
    Destroy(0);
    return Result;
}

}  // namespace owl
