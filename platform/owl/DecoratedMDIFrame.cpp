/*
 * Builds the Qt main window of a decorated MDI frame and keeps its menu bar, tool bar and status
 * bar tied to the frame's commands. Menu items and tool-bar buttons are actions fetched by command
 * id from the frame's action map, so a TMenu edit by id reaches every place a command appears.
 * Popups refresh their actions' states each time they open. SetupWindow builds the menu, then the
 * accelerators, then each inserted bar, and calls the base set-up last. TPopupMenu collects items
 * and either shows them as a context menu or hands them to an installed modal hook, then sends the
 * choice as a command.
 */
#include "platform/owl/DecoratedMDIFrame.h"

#include <QCloseEvent>
#include <QCursor>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>

#include "platform/owl/Application.h"
#include "platform/owl/MDIClient.h"
#include "platform/owl/ModalHook.h"
#include "platform/owl/Resources.h"
#include "platform/owl/detail/FrameData.h"
#include "platform/owl/detail/TWindowData.h"

namespace owl {

namespace detail {

class MainWindowWidget : public QMainWindow {
public:
    using QMainWindow::QMainWindow;

protected:
    // The owning frame's CanClose can veto the close; the event is then ignored and the window
    // stays open.
    void closeEvent(QCloseEvent* e) override {
        auto* frame = dynamic_cast<TFrameWindow*>(OwnerOf(this));
        if (frame && !frame->CanClose()) {
            e->ignore();
            return;
        }
        e->accept();
        // Closing the application's main window also ends the application with exit code 0;
        // closing any other frame's window does not.
        if (frame && GetApplicationObject() && GetApplicationObject()->GetMainWindow() == frame) {
            GetApplicationObject()->PostQuitMessage(0);
        }
    }
};

namespace {

// An action can sit in menus and tool bars at once; only the QMenu owners are kept, so a command
// that appears only on a tool bar yields an empty list.
QList<QMenu*> MenusOf(QAction* action) {
    QList<QMenu*> menus;
    for (QObject* o : action->associatedObjects()) {
        if (auto* m = qobject_cast<QMenu*>(o)) menus.push_back(m);
    }
    return menus;
}

// Recursive: an item with sub-items becomes a submenu. An item with id 0 and empty text is a
// separator. Any other item reuses the frame's single action for its id. The frame is captured by
// reference in the lambdas, so it must outlive these menus.
void AddItems(TFrameWindow& frame, QMenu* menu, const std::vector<TMenuItemTemplate>& items,
              bool hints) {
    for (const auto& item : items) {
        if (!item.Items.empty()) {
            QMenu* sub = menu->addMenu(ToQ(item.Text));
            AddItems(frame, sub, item.Items, hints);
            // Refreshes the enabled and checked state of this submenu's leaf actions just before
            // it opens. Nested submenus are skipped here because each one refreshes itself in the
            // same way.
            QObject::connect(sub, &QMenu::aboutToShow, sub, [&frame, sub] {
                for (QAction* a : sub->actions()) {
                    if (!a->isSeparator() && !a->menu()) {
                        UpdateActionState(frame, a->data().toInt(), a);
                    }
                }
            });
        } else if (item.Id == 0 && item.Text.empty()) {
            menu->addSeparator();
        } else {
            // A command that already sits on the tool bar but in no menu keeps this action, and
            // its button takes the menu text set below.
            QAction* a = FrameAction(frame, item.Id);
            // If the command is already in a menu under the same text, the same action is simply
            // added to this menu as well.
            if (!MenusOf(a).isEmpty() && a->text() != ToQ(item.Text)) {
                // The command is in another popup under another text: this item
                // gets an action of its own that follows the command's state.
                QAction* shared = a;
                a = new QAction(menu);
                a->setEnabled(shared->isEnabled());
                // The mirror copies only the enabled flag; it gets its own text, data and status
                // tip below, so the refresh on opening a popup works on it by id as well.
                QObject::connect(shared, &QAction::changed, a,
                                 [a, shared] { a->setEnabled(shared->isEnabled()); });
                const int id = item.Id;
                QObject::connect(a, &QAction::triggered, a, [&frame, id] { frame.EvCommand(id); });
            }
            a->setText(ToQ(item.Text));
            a->setData(item.Id);
            // With menu tracking on, the status tip is the string-table entry of the same id, and
            // the status bar shows it while the item is highlighted.
            if (hints) a->setStatusTip(ToQ(LoadString(item.Id)));
            if (item.Grayed) a->setEnabled(false);
            menu->addAction(a);
        }
    }
}

}  // namespace
}  // namespace detail

// --- TMenu ---

namespace {
// Returns null when the id has no action in the frame's map, or when that action's object is
// already gone.
QAction* FindAction(TFrameWindow& frame, int id) {
    auto& actions = frame.FrameData->Actions;
    auto it = actions.find(id);
    return it == actions.end() ? nullptr : it->second.data();
}
}  // namespace

bool TMenu::HasItem(int id) const {
    QAction* a = FindAction(Frame, id);
    // A command that has an action only on the tool bar does not count as a menu item.
    return a && !detail::MenusOf(a).isEmpty();
}

bool TMenu::EnableMenuItem(int id, uint flags) {
    QAction* a = FindAction(Frame, id);
    if (!a) return false;
    // The id is recorded in StatesSetByCode; ModifyMenu carries this mark over to a new id, and
    // DeleteMenu drops it.
    Frame.FrameData->StatesSetByCode.insert(id);
    // Either MF_GRAYED or MF_DISABLED disables the item; any other flags enable it.
    a->setEnabled(!(flags & (MF_GRAYED | MF_DISABLED)));
    return true;
}

bool TMenu::IsItemEnabled(int id) const {
    QAction* a = FindAction(Frame, id);
    return a && a->isEnabled();
}

bool TMenu::ModifyMenu(int id, uint flags, int newId, const std::string& text) {
    QAction* a = FindAction(Frame, id);
    if (!a) return false;
    a->setText(detail::ToQ(text));
    std::set<int>& setByCode = Frame.FrameData->StatesSetByCode;
    if (flags & (MF_GRAYED | MF_DISABLED)) {
        a->setEnabled(false);
        setByCode.insert(id);
    }
    // Changing the id replaces the action. The old id leaves the map, its set-by-code mark moves
    // to the new id, and the replacement takes the old action's slot in each menu that held it.
    // Deleting the old action then also removes it from any tool bar.
    if (newId != id) {
        Frame.FrameData->Actions.erase(id);
        if (setByCode.erase(id)) setByCode.insert(newId);
        QAction* replacement = detail::FrameAction(Frame, newId);
        replacement->setText(a->text());
        replacement->setData(newId);
        for (QMenu* m : detail::MenusOf(a)) {
            m->insertAction(a, replacement);
            m->removeAction(a);
        }
        delete a;
    }
    return true;
}

std::string TMenu::GetMenuString(int id) const {
    QAction* a = FindAction(Frame, id);
    return a ? detail::FromQ(a->text()) : std::string();
}

bool TMenu::InsertMenu(int beforeId, uint flags, int newId, const std::string& text) {
    QAction* before = FindAction(Frame, beforeId);
    if (!before) return false;
    // The new entry goes before beforeId in every menu that holds it. The new id shares one action
    // across them all. Returns true even if beforeId is in no menu, and then nothing is inserted.
    for (QMenu* m : detail::MenusOf(before)) {
        if (flags & MF_SEPARATOR) {
            m->insertSeparator(before);
        } else {
            QAction* a = detail::FrameAction(Frame, newId);
            a->setText(detail::ToQ(text));
            a->setData(newId);
            m->insertAction(before, a);
        }
    }
    return true;
}

bool TMenu::DeleteMenu(int id) {
    QAction* a = FindAction(Frame, id);
    if (!a) return false;
    Frame.FrameData->Actions.erase(id);
    Frame.FrameData->StatesSetByCode.erase(id);
    // Deleting the action removes it from every menu and tool bar that holds it.
    delete a;
    return true;
}

// popupIndex counts menu-bar entries from 0. For example, a File popup holding Open (101), a
// separator and Exit (102) gives {101, 0, 102}: separators and submenus report 0. An index out of
// range, or an entry with no popup, gives an empty vector.
std::vector<int> TMenu::GetPopupIds(int popupIndex) const {
    std::vector<int> ids;
    auto* mw = dynamic_cast<QMainWindow*>(Frame.GetHandle());
    if (!mw) return ids;
    auto menus = mw->menuBar()->actions();
    if (popupIndex < 0 || popupIndex >= menus.size() || !menus[popupIndex]->menu()) return ids;
    for (QAction* a : menus[popupIndex]->menu()->actions()) {
        ids.push_back(a->isSeparator() || a->menu() ? 0 : a->data().toInt());
    }
    return ids;
}

// --- TPopupMenu ---

bool TPopupMenu::AppendMenu(uint flags, int id, const std::string& text) {
    // A separator is stored as id 0 with empty text, the same form the menu templates and
    // TrackPopupMenu treat as a separator.
    if (flags & MF_SEPARATOR) {
        Items.push_back({0, "", false});
    } else {
        Items.push_back({id, text, (flags & (MF_GRAYED | MF_DISABLED)) != 0});
    }
    return true;
}

// The flags are ignored. x and y are passed straight to QMenu::exec as a global screen position.
// The result is 0 when the menu is dismissed or an item with id 0 is picked; only a nonzero id is
// sent to owner as a command.
int TPopupMenu::TrackPopupMenu(uint, int x, int y, TWindow& owner) {
    int chosen = 0;
    if (TModalHook* hook = TModalHook::Current()) {
        chosen = hook->TrackPopupMenu(Items);
    } else {
        detail::EnsureApplication();
        QMenu menu;
        for (const auto& item : Items) {
            if (item.Id == 0 && item.Text.empty()) {
                menu.addSeparator();
                continue;
            }
            QAction* a = menu.addAction(detail::ToQ(item.Text));
            a->setData(item.Id);
            a->setEnabled(!item.Grayed);
        }
        if (QAction* a = menu.exec(QPoint(x, y))) chosen = a->data().toInt();
    }
    if (chosen) owner.SendCommand(chosen);
    return chosen;
}

// --- Gadgets ---

struct TTextGadget::Impl {
    // The label stays null until a status bar builds this gadget, and becomes null again if the
    // label is destroyed.
    QPointer<QLabel> Label;
};

TTextGadget::TTextGadget(int id, TBorderStyle, TAlign align, uint numChars, const std::string& text)
    : TGadget(id), Text(text), Align(align), NumChars(numChars), P(std::make_unique<Impl>()) {}
TTextGadget::~TTextGadget() = default;

void TTextGadget::SetText(const std::string& text) {
    // Text is always stored, so a label built later by TStatusBar::Build starts with the latest
    // text.
    Text = text;
    if (P->Label) P->Label->setText(detail::ToQ(text));
}

QWidget* TTextGadget::GetWidget() const {
    return P->Label;
}

TGadgetWindow::~TGadgetWindow() = default;

void TGadgetWindow::Insert(TGadget& gadget) {
    // The gadget is owned by the window from here on, so it must be heap-allocated.
    Gadgets.emplace_back(&gadget);
}

TStatusBar::TStatusBar(TWindow*, TGadget::TBorderStyle, uint, int fontHeight,
                       const std::string& fontFace)
    : FontHeight(fontHeight), FontFace(fontFace) {}

QWidget* TStatusBar::Build(TFrameWindow&) {
    auto* bar = new QStatusBar();
    // A zero or negative height keeps the bar's own font. A face is applied only together with a
    // positive height.
    if (FontHeight > 0) {
        QFont f = bar->font();
        if (!FontFace.empty()) f.setFamily(detail::ToQ(FontFace));
        f.setPixelSize(FontHeight);
        bar->setFont(f);
    }
    for (auto& g : Gadgets) {
        if (auto* text = dynamic_cast<TTextGadget*>(g.get())) {
            auto* label = new QLabel(detail::ToQ(text->Text));
            // The minimum width is the average character width times NumChars; for example, 8 px
            // times 10 characters gives 80 px. Stretch 1 shares the spare width among the labels.
            label->setMinimumWidth(label->fontMetrics().averageCharWidth() * int(text->NumChars));
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            text->P->Label = label;
            bar->addWidget(label, 1);
        }
    }
    return bar;
}

TControlBar::TControlBar(TWindow*, TTileDirection, TGadgetWindowFont* font) : Font(font) {}
TControlBar::~TControlBar() = default;

QWidget* TControlBar::Build(TFrameWindow& frame) {
    auto* bar = new QToolBar();
    bar->setMovable(false);
    bar->setIconSize(QSize(20, 20));
    for (auto& g : Gadgets) {
        if (auto* button = dynamic_cast<TButtonGadget*>(g.get())) {
            // The button uses the same per-id action as the menu. Because the menu is built first,
            // a command that is on the menu already has its text, and the fallback below applies
            // only to commands missing from the menu.
            QAction* a = detail::FrameAction(frame, button->GetId());
            a->setData(button->GetId());
            if (const auto* bytes = FindImage(button->Glyph)) {
                a->setIcon(detail::IconFromBytes(*bytes, {20, 40}));
            }
            if (a->text().isEmpty()) a->setText(QString::number(button->GetId()));
            if (!button->Enabled) a->setEnabled(false);
            bar->addAction(a);
        } else if (dynamic_cast<TSeparatorGadget*>(g.get())) {
            bar->addSeparator();
        }
    }
    return bar;
}

// --- TDecoratedMDIFrame ---

TDecoratedMDIFrame::TDecoratedMDIFrame(const std::string& title, const TResId& menuResId,
                                       TMDIClient& client, bool trackMenuSelection, TModule* module)
    : TFrameWindow(nullptr, title, &client, false, module), Client(client), MenuId(menuResId) {
    // Read by BuildMenu, which gives each item its string-table hint only when this is on.
    FrameData->TrackMenuSelection = trackMenuSelection;
}

TDecoratedMDIFrame::~TDecoratedMDIFrame() {
    // The client (with its children) goes before the frame's widget and state.
    ClientWnd = nullptr;
    // Children are deleted before Destroy tears down the frame's widget.
    DeleteChildren();
    Destroy(0);
}

void TDecoratedMDIFrame::Insert(TGadgetWindow& bar, TLocation location) {
    Bars.emplace_back(&bar, location);
}

TMenu* TDecoratedMDIFrame::GetMenu() {
    // Created on first use and bound to this frame; every call after that returns the same object.
    if (!FrameData->Menu) FrameData->Menu = std::make_unique<TMenu>(*this);
    return FrameData->Menu.get();
}

THandle TDecoratedMDIFrame::MakeWidget(THandle parentWidget) {
    auto* mw = new detail::MainWindowWidget(parentWidget);
    mw->setWindowTitle(detail::ToQ(Title));
    auto* central = new QWidget(mw);
    mw->setCentralWidget(central);
    // The empty central widget is recorded as the frame's client area.
    FrameData->ClientArea = central;
    mw->resize(1000, 700);
    return mw;
}

void TDecoratedMDIFrame::SetupWindow() {
    BuildMenu();
    BuildAccelerators();
    auto* mw = static_cast<QMainWindow*>(GetHandle());
    for (auto& [bar, location] : Bars) {
        QWidget* w = bar->Build(*this);
        if (auto* tb = qobject_cast<QToolBar*>(w)) {
            // A tool bar goes to the top area for Top and to the bottom area otherwise. A status
            // bar ignores its location, and a bar that builds any other widget type is not placed.
            mw->addToolBar(location == Top ? Qt::TopToolBarArea : Qt::BottomToolBarArea, tb);
        } else if (auto* sb = qobject_cast<QStatusBar*>(w)) {
            mw->setStatusBar(sb);
        }
    }
    TFrameWindow::SetupWindow();
}

void TDecoratedMDIFrame::BuildMenu() {
    const TMenuTemplate* tmpl = FindMenu(MenuId);
    if (!tmpl) return;
    auto* mw = static_cast<QMainWindow*>(GetHandle());
    QMenuBar* bar = mw->menuBar();
    // The bar is cleared first, so building the menu again does not duplicate its popups.
    bar->clear();
    for (const auto& popup : tmpl->Popups) {
        QMenu* menu = bar->addMenu(detail::ToQ(popup.Text));
        detail::AddItems(*this, menu, popup.Items, FrameData->TrackMenuSelection);
        QObject::connect(menu, &QMenu::aboutToShow, menu, [this, menu] {
            for (QAction* a : menu->actions()) {
                if (!a->isSeparator() && !a->menu()) {
                    detail::UpdateActionState(*this, a->data().toInt(), a);
                }
            }
        });
    }
}

void TDecoratedMDIFrame::BuildAccelerators() {
    // If no accelerator table was assigned, AccelId stays at its default id 0 and is looked up as
    // such. No shortcuts are made when no table is found.
    const TAcceleratorTemplate* tmpl = FindAccelerators(AccelId);
    if (!tmpl) return;
    QWidget* mw = GetHandle();
    for (const auto& [key, id] : tmpl->Keys) {
        auto* shortcut = new QShortcut(QKeySequence(detail::ToQ(key)), mw);
        int command = id;
        // A key press runs the command only if it is enabled at that moment, so a greyed menu
        // command cannot be reached through its accelerator.
        QObject::connect(shortcut, &QShortcut::activated, mw, [this, command] {
            if (IsCommandEnabled(command)) EvCommand(command);
        });
    }
}

}  // namespace owl
