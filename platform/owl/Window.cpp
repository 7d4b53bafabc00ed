/*
 * Binds TWindow objects to Qt widgets and routes Qt input back to them. Each widget carries its
 * owning TWindow and its id as dynamic properties. One EventBridge filter, installed on every
 * attached widget and every marked viewport, turns mouse and key events into the owner's Ev
 * handlers and consumes them; a handler that calls DefaultProcessing resends the event past the
 * filter to Qt. WindowWidget runs Paint into a persistent backing image only when a paint was
 * requested, then copies that image to the screen with an overlay on top. TWindow keeps its parent
 * and child lists apart from widgets: Create makes the widget and its children's, and Destroy or
 * the destructor unbinds and deletes it.
 */
#include "platform/owl/Window.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QInputDevice>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <QVariant>
#include <algorithm>

#include "platform/owl/Application.h"
#include "platform/owl/CommonDialogs.h"
#include "platform/owl/DC.h"
#include "platform/owl/VectorState.h"
#include "platform/owl/detail/DCData.h"
#include "platform/owl/detail/TWindowData.h"
#include "platform/owl/detail/WideLines.h"

namespace owl {

namespace detail {

namespace {

// The argument count and vector are static because QApplication keeps references to them for as
// long as it lives.
std::unique_ptr<QApplication> NewApplication() {
    static int argc = 1;
    static char name[] = "Trevalinor";
    static char* argv[] = {name, nullptr};
    auto made = std::make_unique<QApplication>(argc, argv);
    // The primary keyboard is made with the application: made later (as
    // platforms without input devices do on the first key), Qt's device list
    // could go first at exit while the application still holds the keyboard.
    QInputDevice::primaryKeyboard();
    // Constructing the application runs Qt code, so the vector state is cleared before control
    // returns to the program.
    ClearVectorState();
    return made;
}

}  // namespace

// Returns an existing QApplication, whether it came from MakeOwnedApplication or from elsewhere;
// otherwise it makes one that lives in a function static until exit.
QApplication* EnsureApplication() {
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return app;
    // Made before its exit handler is registered, so that it goes before the
    // statics that Qt made while it was made (the keyboard among them).
    static std::unique_ptr<QApplication> kept = NewApplication();
    return kept.get();
}

// Gives null when an application already exists; otherwise the caller owns the new one, and
// EnsureApplication then finds it through QCoreApplication::instance.
std::unique_ptr<QApplication> MakeOwnedApplication() {
    if (QCoreApplication::instance()) return nullptr;
    return NewApplication();
}

// The owner is stored as an integer property; an object that never had one yields 0, and therefore
// null.
TWindow* OwnerOf(const QObject* widget) {
    if (!widget) return nullptr;
    return reinterpret_cast<TWindow*>(widget->property("owlWindow").value<quintptr>());
}
void SetOwner(QObject* widget, TWindow* owner) {
    widget->setProperty("owlWindow", QVariant::fromValue(reinterpret_cast<quintptr>(owner)));
}
// 0 both for a null widget and for a widget whose id was never set.
int WidgetId(const QObject* widget) {
    return widget ? widget->property("owlId").toInt() : 0;
}
void SetWidgetId(QObject* widget, int id) {
    widget->setProperty("owlId", id);
}

// Remembers the earlier flag and restores it at the end of the scope, so nested scopes on one
// widget unwind correctly; a null widget makes both ends do nothing.
SilentScope::SilentScope(QWidget* w) : Widget(w), Previous(IsSilent(w)) {
    if (w) w->setProperty("owlSilent", true);
}
SilentScope::~SilentScope() {
    if (Widget) Widget->setProperty("owlSilent", Previous);
}
bool SilentScope::IsSilent(const QObject* w) {
    return w && w->property("owlSilent").toBool();
}

EventBridge& EventBridge::Instance() {
    static EventBridge bridge;
    return bridge;
}

// The event being dispatched (object, event, owner), read by PassOn; eventFilter saves and
// restores it around each handler call.
EventBridge::Current& EventBridge::Now() {
    static Current now;
    return now;
}

namespace {

// Maps only the left and right buttons and Shift and Control; the middle button and Alt are
// dropped.
uint MouseKeys(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods) {
    uint k = 0;
    if (buttons & Qt::LeftButton) k |= MK_LBUTTON;
    if (buttons & Qt::RightButton) k |= MK_RBUTTON;
    if (mods & Qt::ShiftModifier) k |= MK_SHIFT;
    if (mods & Qt::ControlModifier) k |= MK_CONTROL;
    return k;
}

// Qt's codes for digits and letters equal their upper-case ASCII values (Qt::Key_A is 0x41), so
// these are returned unchanged. Any key that is not mapped gives 0, and the filter leaves it to
// Qt.
uint VirtualKey(int key) {
    switch (key) {
        case Qt::Key_Backspace:
            return VK_BACK;
        case Qt::Key_Tab:
            return VK_TAB;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return VK_RETURN;
        case Qt::Key_Escape:
            return VK_ESCAPE;
        case Qt::Key_Space:
            return VK_SPACE;
        case Qt::Key_Left:
            return VK_LEFT;
        case Qt::Key_Up:
            return VK_UP;
        case Qt::Key_Right:
            return VK_RIGHT;
        case Qt::Key_Down:
            return VK_DOWN;
        case Qt::Key_Delete:
            return VK_DELETE;
        case Qt::Key_Insert:
            return VK_INSERT;
        case Qt::Key_Home:
            return VK_HOME;
        case Qt::Key_End:
            return VK_END;
        default:
            break;
    }
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)) {
        return static_cast<uint>(key);
    }
    return 0;
}

}  // namespace

// A scroll area's mouse events reach its viewport, not the control that a TWindow owns. The
// viewport is therefore flagged and watched, and eventFilter finds the owner through the
// viewport's parent.
void EventBridge::MarkViewport(QWidget* viewport) {
    viewport->setProperty("owlViewport", true);
    viewport->installEventFilter(&Instance());
}

bool EventBridge::eventFilter(QObject* watched, QEvent* event) {
    // The event PassOn is resending to this object goes on to Qt's own handling and does not come
    // back into the window.
    if (watched == Passing) return false;
    TWindow* w = OwnerOf(watched);
    QPoint offset;
    if (!w && watched->property("owlViewport").toBool()) {
        auto* viewport = static_cast<QWidget*>(watched);
        if (QWidget* control = viewport->parentWidget()) {
            w = OwnerOf(control);
            // Converts viewport positions to the control's coordinates: with the viewport at (2,2)
            // inside the control, a click at (10,5) reaches the handler as (12,7).
            offset = viewport->mapTo(control, QPoint(0, 0));
        }
    }
    if (!w) return false;
    // Any event other than a mouse event leaves the position at (0,0) and the keys at 0.
    auto* me = dynamic_cast<QMouseEvent*>(event);
    TPoint at;
    uint keys = 0;
    if (me) {
        QPoint p = me->position().toPoint() + offset;
        at = {p.x(), p.y()};
        keys = MouseKeys(me->buttons(), me->modifiers());
    }
    // Only events that pick a handler are consumed; middle-button presses, right releases,
    // unmapped keys and every other event type fall through to Qt. The lambdas capture by
    // reference, and they run before this function returns.
    std::function<void()> call;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (me->button() == Qt::LeftButton) {
                call = [&] { w->EvLButtonDown(keys, at); };
            } else if (me->button() == Qt::RightButton) {
                call = [&] { w->EvRButtonDown(keys, at); };
            }
            break;
        case QEvent::MouseButtonRelease:
            if (me->button() == Qt::LeftButton) call = [&] { w->EvLButtonUp(keys, at); };
            break;
        case QEvent::MouseButtonDblClick:
            if (me->button() == Qt::LeftButton) call = [&] { w->EvLButtonDblClk(keys, at); };
            break;
        case QEvent::MouseMove:
            call = [&] { w->EvMouseMove(keys, at); };
            break;
        case QEvent::KeyPress: {
            auto* ke = static_cast<QKeyEvent*>(event);
            uint vk = VirtualKey(ke->key());
            if (vk == 0) return false;
            call = [w, vk] { w->EvKeyDown(vk, 1, 0); };  // vk ends with this block
            break;
        }
        default:
            break;
    }
    // Returning true consumes the event, so Qt sees it only if the handler calls
    // DefaultProcessing. The earlier Now is restored afterwards, so an event handled inside
    // another handler leaves the outer one current again.
    if (!call) return false;
    Current saved = Now();
    Now() = {watched, event, w};
    ClearVectorState();
    call();
    Now() = saved;
    return true;
}

// Acts only for the window whose event is current. Passing makes the filter let the resent event
// through. Now is empty during the send, so a handler reached by the resend cannot pass the same
// event again. Both values are restored afterwards for the outer dispatch.
void EventBridge::PassOn(const TWindow* caller) {
    Current n = Now();
    if (!n.Object || n.Owner != caller) return;
    auto& bridge = Instance();
    QObject* saved = bridge.Passing;
    bridge.Passing = n.Object;
    Now() = {};
    QCoreApplication::sendEvent(n.Object, n.Event);
    Now() = n;
    bridge.Passing = saved;
}

// paintEvent copies the whole backing image over the widget, so Qt need not clear it first. Mouse
// tracking delivers EvMouseMove with no button held, and strong focus lets key events reach the
// window.
WindowWidget::WindowWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

WindowWidget::~WindowWidget() {
    FlushWideLines();
    if (Painter) Painter->end();
}

// Calls Backing first, so the painter is opened on the image at its current size. A resize ends
// and drops the painter, and the next call opens a new one; between resizes the same painter and
// its state carry over from one paint to the next.
QPainter* WindowWidget::BackingPainter() {
    Backing();
    if (!Painter) Painter = std::make_unique<QPainter>(&Image);
    return Painter.get();
}

QImage& WindowWidget::Backing() {
    // The image is at least 1×1: a widget of 0×30 gets a 1×30 image.
    QSize s = size().expandedTo(QSize(1, 1));
    if (Image.size() != s) {
        FlushWideLines();
        // The painter is active on the old image, so it has to end before that image is replaced.
        if (Painter) Painter->end();
        Painter.reset();
        QImage fresh(s, QImage::Format_RGB32);
        TWindow* w = OwnerOf(this);
        fresh.fill(w ? ToQ(w->GetBkgndColor()) : QColor(Qt::white));
        // Keeps the old drawing in the top-left corner of the new background-filled image, and
        // marks the image so the next paint runs Paint over it.
        if (!Image.isNull()) {
            QPainter p(&fresh);
            p.drawImage(0, 0, Image);
        }
        Image = fresh;
        NeedsPaint = true;
    }
    return Image;
}

// Ignored while Paint runs, so a window that invalidates from inside Paint does not schedule
// itself endlessly. Erase requests accumulate until the next paint clears them.
void WindowWidget::RequestPaint(bool erase) {
    if (Painting) return;
    NeedsPaint = true;
    NeedsErase = NeedsErase || erase;
    update();
}

void WindowWidget::paintEvent(QPaintEvent*) {
    QImage& image = Backing();
    TWindow* w = OwnerOf(this);
    // Paint runs only when a paint was requested; otherwise the screen is refreshed from the image
    // as it stands, for example after InvalidateOverlay or an expose.
    if (NeedsPaint && w) {
        bool erase = NeedsErase;
        NeedsPaint = NeedsErase = false;
        QPainter* painter = BackingPainter();
        if (erase) {
            // The painter persists, so any transform, clip or composition mode left from earlier
            // drawing is reset before the whole image is filled.
            painter->resetTransform();
            painter->setClipping(false);
            painter->setCompositionMode(QPainter::CompositionMode_Source);
            painter->fillRect(image.rect(), ToQ(w->GetBkgndColor()));
        }
        TPaintDC dc(*painter);
        // Paint is always given the whole client area.
        TRect r(0, 0, width(), height());
        Painting = true;
        ClearVectorState();
        w->Paint(dc, erase, r);
        Painting = false;
    }
    FlushWideLines();
    QPainter screen(this);
    screen.drawImage(0, 0, image);
    // The overlay is drawn on the screen painter rather than into the image, so it never persists
    // and is redrawn on every paint.
    if (w) {
        TPaintDC overlay(screen);
        w->PaintOverlay(overlay);
    }
}

void WindowWidget::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // The backing image is resized first, an erasing paint is requested, and only then does EvSize
    // receive the new size.
    Backing();
    RequestPaint(true);
    ClearVectorState();
    if (TWindow* w = OwnerOf(this)) w->EvSize(0, {width(), height()});
}

void WindowWidget::dragEnterEvent(QDragEnterEvent* e) {
    // Only drags that carry URLs are accepted.
    if (e->mimeData()->hasUrls()) e->acceptProposedAction();
}

void WindowWidget::dropEvent(QDropEvent* e) {
    std::vector<std::string> names;
    for (const QUrl& url : e->mimeData()->urls()) {
        // Only local file paths are passed on. A drop of web links still calls EvDropFiles, but
        // with an empty list.
        if (url.isLocalFile()) names.push_back(FromQ(url.toLocalFile()));
    }
    e->acceptProposedAction();
    ClearVectorState();
    if (TWindow* w = OwnerOf(this)) w->EvDropFiles(names);
}

}  // namespace detail

// The module defaults to the global one. The window joins its parent's child list at once, before
// either of them has a widget.
TWindow::TWindow(TWindow* parent, const std::string& title, TModule* module)
    : Parent(parent),
      Title(title),
      Module(module ? module : &GetGlobalModule()),
      Data(std::make_unique<detail::TWindowData>()) {
    if (Parent) Parent->AddChild(this);
}

TWindow::~TWindow() {
    // The children go first, so their widgets, which sit inside this window's widget, are deleted
    // by their own DetachWidget before this widget is deleted.
    DeleteChildren();
    if (Parent) Parent->RemoveChild(this);
    DetachWidget();
}

void TWindow::DeleteChildren() {
    // Each child removes itself from the list as it goes.
    while (!Children.empty()) delete Children.back();
}

void TWindow::AddChild(TWindow* child) {
    Children.push_back(child);
}
void TWindow::RemoveChild(TWindow* child) {
    Children.erase(std::remove(Children.begin(), Children.end(), child), Children.end());
}

TModule& GetGlobalModule() {
    static TModule module;
    return module;
}

// Does nothing if a widget is already attached. The parent must already have its client widget. If
// SetupWindow throws, the widget is destroyed and the exception is rethrown, so a failed Create
// leaves no widget behind.
bool TWindow::Create() {
    if (IsWindow()) return true;
    detail::EnsureApplication();
    QWidget* parentWidget = nullptr;
    if (Parent) {
        parentWidget = Parent->GetClientHandle();
        if (!parentWidget) throw TXWindow("window created before its parent");
    }
    AttachWidget(MakeWidget(parentWidget));
    try {
        SetupWindow();
    } catch (...) {
        Destroy(0);
        throw;
    }
    return true;
}

// A null parent widget makes a top-level window.
THandle TWindow::MakeWidget(THandle parentWidget) {
    auto* w = new detail::WindowWidget(parentWidget);
    if (!Title.empty()) w->setWindowTitle(detail::ToQ(Title));
    return w;
}

// An id of 0 is not stored, and WidgetId reads 0 for it all the same.
void TWindow::AttachWidget(THandle w) {
    Data->Widget = w;
    detail::SetOwner(w, this);
    if (Id) detail::SetWidgetId(w, Id);
    w->installEventFilter(&detail::EventBridge::Instance());
}

namespace {
// Nothing the widget does while it goes may reach a window object.
void Disown(QWidget* w, const TWindow* owner) {
    // Every descendant is unhooked: the bridge filter is removed and every signal connection is
    // dropped. Its owner is cleared only if it is this window, so widgets owned by child windows
    // keep their owners.
    for (QObject* o : w->findChildren<QObject*>()) {
        o->removeEventFilter(&detail::EventBridge::Instance());
        o->disconnect();
        if (detail::OwnerOf(o) == owner) detail::SetOwner(o, nullptr);
    }
    w->removeEventFilter(&detail::EventBridge::Instance());
    w->disconnect();
    detail::SetOwner(w, nullptr);
}
}  // namespace

namespace {
// An edit holding this many lines or more lets go of them once the program
// is idle again.
constexpr int Large_Document_Blocks = 10000;
// Delay before the handed-over documents are deleted.
constexpr int Idle_Release_Ms = 100;

// Freeing the text of a large edit (a text buffer of 100,000 lines) takes Qt
// a good part of a frame per 10,000 lines. The closing window's edits hand
// such a document over to be freed a moment later, so that what the closing
// made visible is painted first; until then the application holds it.
void ReleaseLargeDocumentsLater(QWidget* w) {
    // Each large document is reparented to the application so it outlives the edit. The edit gets
    // a fresh empty document with the plain-text layout QPlainTextEdit needs, and a timer deletes
    // the old document later. If the document goes first, for example with the application, the
    // QPointer becomes null and the delete does nothing.
    for (QPlainTextEdit* edit : w->findChildren<QPlainTextEdit*>()) {
        QTextDocument* text = edit->document();
        if (!text || text->blockCount() < Large_Document_Blocks) continue;
        text->setParent(QCoreApplication::instance());
        auto* empty = new QTextDocument(edit);
        empty->setDocumentLayout(new QPlainTextDocumentLayout(empty));
        edit->setDocument(empty);
        QPointer<QTextDocument> going(text);
        QTimer::singleShot(Idle_Release_Ms, QCoreApplication::instance(),
                           [going] { delete going; });
    }
}
}  // namespace

// With deleteWidget false, the widget is only unbound and stays alive, to go with whatever
// ancestor holds it. With true, it is disowned, its large documents are handed over, and it is
// deleted at once.
void TWindow::DetachWidget(bool deleteWidget) {
    QWidget* w = Data->Widget;
    Data->Widget = nullptr;
    if (!w) return;
    if (!deleteWidget) {
        w->removeEventFilter(&detail::EventBridge::Instance());
        if (detail::OwnerOf(w) == this) detail::SetOwner(w, nullptr);
        return;
    }
    Disown(w, this);
    ReleaseLargeDocumentsLater(w);
    delete w;
}

// Hides the widget now but deletes it only when control returns to the event loop, so it can be
// called from inside that widget's own event handling.
void TWindow::DetachWidgetLater() {
    QWidget* w = Data->Widget;
    if (!w) return;
    // The children's widgets inside w go with it; the children are unbound
    // now, so that a new Create binds them afresh.
    for (TWindow* c : Children) {
        if (c->Data->Widget && w->isAncestorOf(c->Data->Widget)) c->DetachWidget(false);
    }
    Data->Widget = nullptr;
    Disown(w, this);
    w->hide();
    w->deleteLater();
}

// CleanupWindow runs while the widget still exists. The argument is ignored here.
void TWindow::Destroy(int) {
    if (!IsWindow()) return;
    CleanupWindow();
    DetachWidget();
}

bool TWindow::IsWindow() const {
    return Data->Widget != nullptr;
}
THandle TWindow::GetHandle() const {
    return Data->Widget;
}
THandle TWindow::GetClientHandle() const {
    return Data->Widget;
}

TApplication* TWindow::GetApplication() const {
    return GetApplicationObject();
}

// Iterates over a copy, so the action may add or delete children.
void TWindow::ForEach(const std::function<void(TWindow&)>& action) {
    std::vector<TWindow*> copy = Children;
    for (TWindow* c : copy) action(*c);
}

TWindow* TWindow::ChildWithId(int id) const {
    for (TWindow* c : Children) {
        if (c->Id == id) return c;
    }
    return nullptr;
}

// Creates only the children that have no widget yet.
void TWindow::SetupWindow() {
    CreateChildren();
}

void TWindow::CreateChildren() {
    std::vector<TWindow*> copy = Children;
    for (TWindow* c : copy) {
        if (!c->IsWindow()) c->Create();
    }
}

void TWindow::SetCaption(const std::string& title) {
    Title = title;
    if (IsWindow()) Data->Widget->setWindowTitle(detail::ToQ(title));
}

// Reads the widget's title while it exists, and the stored Title before the widget is made or
// after it is gone.
std::string TWindow::GetWindowText() const {
    return IsWindow() ? detail::FromQ(Data->Widget->windowTitle()) : Title;
}

void TWindow::SetWindowText(const std::string& text) {
    SetCaption(text);
}

// Returns whether the widget was visible before the call; with no widget it returns false.
// Restoring a child widget simply shows it, because normal, minimised and maximised states belong
// to top-level windows. Values not listed just show the widget.
bool TWindow::ShowWindow(int cmdShow) {
    if (!IsWindow()) return false;
    bool was = Data->Widget->isVisible();
    switch (cmdShow) {
        case SW_HIDE:
            Data->Widget->hide();
            break;
        case SW_SHOWMINIMIZED:
        case SW_MINIMIZE:
        case SW_SHOWMINNOACTIVE:
            Data->Widget->showMinimized();
            break;
        case SW_SHOWMAXIMIZED:
            Data->Widget->showMaximized();
            break;
        case SW_SHOWNORMAL:
        case SW_RESTORE:
            if (Data->Widget->isWindow()) {
                Data->Widget->showNormal();
            } else {
                Data->Widget->show();
            }
            break;
        default:
            Data->Widget->show();
            break;
    }
    return was;
}

bool TWindow::IsWindowVisible() const {
    return IsWindow() && Data->Widget->isVisible();
}

// Returns true when the widget was disabled before the call, and false when it was enabled or has
// no widget.
bool TWindow::EnableWindow(bool enable) {
    if (!IsWindow()) return false;
    bool was = !Data->Widget->isEnabled();
    Data->Widget->setEnabled(enable);
    return was;
}

bool TWindow::IsWindowEnabled() const {
    return IsWindow() && Data->Widget->isEnabled();
}

// A WindowWidget goes through RequestPaint so that Paint runs again; any other widget is just
// scheduled for an update.
void TWindow::Invalidate(bool erase) {
    QWidget* c = GetClientHandle();
    if (auto* ww = dynamic_cast<detail::WindowWidget*>(c)) {
        ww->RequestPaint(erase);
    } else if (c) {
        c->update();
    }
}

// Paints at once rather than on a later event. A WindowWidget reruns Paint only if a paint was
// already requested.
void TWindow::UpdateWindow() {
    if (QWidget* c = GetClientHandle()) c->repaint();
}

TRect TWindow::GetClientRect() const {
    QWidget* c = GetClientHandle();
    return c ? TRect(0, 0, c->width(), c->height()) : TRect();
}

TRect TWindow::GetWindowRect() const {
    QWidget* w = Data->Widget;
    if (!w) return {};
    // A top-level window includes its frame; a child gives its screen position and its own size.
    // Right and bottom are left plus width and top plus height: a frame at (100,50) of 300×200
    // gives (100,50,400,250).
    QRect r = w->isWindow() ? w->frameGeometry() : QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

TPoint TWindow::ClientToScreen(const TPoint& p) const {
    QWidget* c = GetClientHandle();
    if (!c) return p;
    QPoint g = c->mapToGlobal(QPoint(p.x, p.y));
    return {g.x(), g.y()};
}

TPoint TWindow::ScreenToClient(const TPoint& p) const {
    QWidget* c = GetClientHandle();
    if (!c) return p;
    QPoint l = c->mapFromGlobal(QPoint(p.x, p.y));
    return {l.x(), l.y()};
}

// Each SWP flag that is set skips its step. For a top-level window the size includes the frame:
// with a frame 8 pixels wider and 31 taller than the widget, 400×300 resizes the widget to
// 392×269. Without SWP_NOZORDER the widget is raised.
void TWindow::SetWindowPos(int x, int y, int width, int height, uint flags) {
    QWidget* w = Data->Widget;
    if (!w) return;
    if (!(flags & SWP_NOMOVE)) w->move(x, y);
    if (!(flags & SWP_NOSIZE)) {
        if (w->isWindow()) {
            QSize frameExtra = w->frameGeometry().size() - w->size();
            w->resize(width - frameExtra.width(), height - frameExtra.height());
        } else {
            w->resize(width, height);
        }
    }
    if (!(flags & SWP_NOZORDER)) w->raise();
}

// A colour that does not change asks for no paint.
void TWindow::SetBkgndColor(const TColor& color) {
    if (color == Bkgnd) return;
    Bkgnd = color;
    Invalidate(true);
}

void TWindow::SetFocus() {
    if (QWidget* c = GetClientHandle()) c->setFocus();
}
void TWindow::SetCapture() {
    QWidget* c = GetClientHandle();
    if (!c) return;
    // A grab shows its own cursor: the window's, wherever the mouse goes.
    if (c->testAttribute(Qt::WA_SetCursor)) {
        c->grabMouse(c->cursor());
    } else {
        c->grabMouse();
    }
}
void TWindow::ReleaseCapture() {
    if (QWidget* c = GetClientHandle()) c->releaseMouse();
}
bool TWindow::HasCapture() const {
    QWidget* c = GetClientHandle();
    return c && QWidget::mouseGrabber() == c;
}

// A null module selects a system cursor, and only the arrow, cross and wait ids are known; any
// other id fails. With any non-null module the cursor is looked up among the registered cursor
// resources, and it fails if there is none or the picture does not load.
bool TWindow::SetCursor(TModule* module, const TResId& resId) {
    QWidget* c = GetClientHandle();
    if (!c) return false;
    QCursor cursor;
    if (!module) {
        switch (resId.GetInt()) {
            case IDC_ARROW:
                cursor = QCursor(Qt::ArrowCursor);
                break;
            case IDC_CROSS:
                cursor = QCursor(Qt::CrossCursor);
                break;
            case IDC_WAIT:
                cursor = QCursor(Qt::WaitCursor);
                break;
            default:
                return false;
        }
    } else {
        const TCursorResource* res = FindCursor(resId);
        if (!res) return false;
        QPixmap picture;
        if (!picture.loadFromData(res->Bytes.data(), uint(res->Bytes.size()))) return false;
        cursor = QCursor(picture, res->HotX, res->HotY);
    }
    c->setCursor(cursor);
    // While the mouse is grabbed, the grab's cursor wins, so the grab is renewed to show the new
    // cursor.
    if (HasCapture()) c->grabMouse(cursor);
    return true;
}

// The point is in client coordinates. The search walks up from the deepest widget under it until
// it finds one whose owner is a direct child of this window; it gives null outside the client area
// or over this window's own widgets.
TWindow* TWindow::ChildWindowFromPoint(const TPoint& point) const {
    QWidget* c = GetClientHandle();
    if (!c || !c->rect().contains(point.x, point.y)) return nullptr;
    for (QWidget* w = c->childAt(point.x, point.y); w && w != c; w = w->parentWidget()) {
        TWindow* owner = detail::OwnerOf(w);
        if (owner && owner->GetParentO() == this) return owner;
    }
    return nullptr;
}
void TWindow::DragAcceptFiles(bool accept) {
    QWidget* c = GetClientHandle();
    if (!c) return;
    c->setAcceptDrops(accept);
    // A scrolling area (the MDI client) takes drops through its viewport.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(c))
        area->viewport()->setAcceptDrops(accept);
}
// Only stops or restarts Qt's updates; requests made meanwhile are not dropped.
void TWindow::SetRedraw(bool redraw) {
    if (QWidget* c = GetClientHandle()) c->setUpdatesEnabled(redraw);
}

// Synchronous: the message goes straight through ReceiveMessage to WindowProc.
TResult TWindow::SendMessage(uint msg, TParam1 p1, TParam2 p2) {
    return ReceiveMessage(msg, p1, p2);
}

// Changes only the parent's and child's lists; the widget is not moved to the new parent.
void TWindow::SetParent(TWindow* newParent) {
    if (newParent == Parent) return;
    if (Parent) Parent->RemoveChild(this);
    Parent = newParent;
    if (Parent) Parent->AddChild(this);
}

TResult TWindow::ReceiveMessage(uint msg, TParam1 p1, TParam2 p2) {
    return WindowProc(msg, p1, p2);
}

TResult TWindow::WindowProc(uint msg, TParam1 p1, TParam2) {
    if (msg == WM_COMMAND) {
        // The low 16 bits are the id and the high 16 bits the notification code: 0x00010065 gives
        // id 101 and code 1. Other messages return 0.
        int id = static_cast<int>(p1 & 0xFFFF);
        int code = static_cast<int>((p1 >> 16) & 0xFFFF);
        return EvCommand(id, code) ? 1 : 0;
    }
    return 0;
}

int TWindow::MessageBox(const std::string& text, const std::string& caption, uint type) {
    return owl::MessageBox(this, text, caption, type);
}

// Any child with a widget that refuses vetoes the close; children without widgets are not asked.
bool TWindow::CanClose() {
    for (TWindow* c : std::vector<TWindow*>(Children)) {
        if (c->IsWindow() && !c->CanClose()) return false;
    }
    return true;
}

void TWindow::CloseWindow(int retVal) {
    if (CanClose()) Destroy(retVal);
}

// Recurses into every child, whether or not it has a widget.
void TWindow::TransferData(TTransferDirection direction) {
    for (TWindow* c : std::vector<TWindow*>(Children)) c->TransferData(direction);
}

bool TWindow::EvCommand(int id, int notifyCode) {
    return Dispatch(id, notifyCode);
}
bool TWindow::EvCommandEnable(TCommandEnabler& ce) {
    return DispatchEnable(ce);
}
bool TWindow::HandleNotify(int id, int code, TLwNotify* info) {
    return Dispatch(id, code, info);
}

void TWindow::Paint(TDC&, bool, TRect&) {}
void TWindow::PaintOverlay(TDC&) {}
// Updates without requesting a paint, so only the image copy and the overlay are redrawn and Paint
// is not called.
void TWindow::InvalidateOverlay() {
    if (QWidget* c = GetClientHandle()) c->update();
}
void TWindow::EvSize(uint, const TSize&) {}
void TWindow::EvLButtonDown(uint, const TPoint&) {
    DefaultProcessing();
}
void TWindow::EvLButtonUp(uint, const TPoint&) {
    DefaultProcessing();
}
void TWindow::EvLButtonDblClk(uint, const TPoint&) {
    DefaultProcessing();
}
void TWindow::EvRButtonDown(uint, const TPoint&) {
    DefaultProcessing();
}
void TWindow::EvMouseMove(uint, const TPoint&) {
    DefaultProcessing();
}
void TWindow::EvKeyDown(uint, uint, uint) {
    DefaultProcessing();
}
void TWindow::EvExitSizeMove() {}
void TWindow::EvDropFiles(const std::vector<std::string>&) {}
void TWindow::EvSetFocus(THandle) {}
// The Ev handlers' defaults call this, so an event a window does not override gets Qt's normal
// handling.
void TWindow::DefaultProcessing() {
    detail::EventBridge::PassOn(this);
}

}  // namespace owl
