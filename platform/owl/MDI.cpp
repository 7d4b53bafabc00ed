#include <QCloseEvent>
#include <QDropEvent>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QStyle>
#include <QTimer>
#include <algorithm>

#include "platform/owl/MDIChild.h"
#include "platform/owl/MDIClient.h"
#include "platform/owl/detail/FrameData.h"
#include "platform/owl/detail/TWindowData.h"

namespace owl {

namespace detail {

// The client area; files dropped on it (when it accepts them) go to the
// client window's EvDropFiles.
class MdiArea : public QMdiArea {
public:
    using QMdiArea::QMdiArea;

protected:
    void dragEnterEvent(QDragEnterEvent* e) override {
        if (e->mimeData()->hasUrls()) e->acceptProposedAction();
    }
    void dragMoveEvent(QDragMoveEvent* e) override {
        if (e->mimeData()->hasUrls()) e->acceptProposedAction();
    }
    void dropEvent(QDropEvent* e) override {
        std::vector<std::string> names;
        for (const QUrl& url : e->mimeData()->urls()) {
            if (url.isLocalFile()) names.push_back(FromQ(url.toLocalFile()));
        }
        e->acceptProposedAction();
        if (TWindow* w = OwnerOf(this)) w->EvDropFiles(names);
    }
};

// The frame of an MDI child: asks the window before it closes and tells it
// when a move or resize by the user ends.
class MdiSubWindow : public QMdiSubWindow {
public:
    using QMdiSubWindow::QMdiSubWindow;

protected:
    void closeEvent(QCloseEvent* e) override {
        auto* child = dynamic_cast<TMDIChild*>(OwnerOf(this));
        if (!child) {
            e->accept();
            return;
        }
        e->ignore();
        QPointer<QMdiSubWindow> guard(this);
        QTimer::singleShot(0, this, [child, guard] {
            if (guard && OwnerOf(guard) == child) child->CloseWindow();
        });
    }
    bool event(QEvent* e) override {
        switch (e->type()) {
            case QEvent::Move:
            case QEvent::Resize:
                if (Pressed) Changed = true;
                break;
            case QEvent::MouseButtonPress:
            case QEvent::NonClientAreaMouseButtonPress:
                Pressed = true;
                Changed = false;
                break;
            case QEvent::MouseButtonRelease:
            case QEvent::NonClientAreaMouseButtonRelease: {
                bool changed = Changed;
                Pressed = Changed = false;
                bool result = QMdiSubWindow::event(e);
                if (changed) {
                    if (TWindow* w = OwnerOf(this)) w->EvExitSizeMove();
                }
                return result;
            }
            default:
                break;
        }
        return QMdiSubWindow::event(e);
    }

private:
    bool Pressed = false;
    bool Changed = false;
};

// The step from one child to the next in a cascade: a title bar's height
// and a little, so that each title stays in sight.
int CascadeStep(const QMdiSubWindow* sub) {
    return sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub) + 4;
}

// The area's size, when it is on screen and has one; an empty size says
// that nothing can be fitted to it yet.
QSize WorkArea(const QMdiArea* area) {
    const QWidget* viewport = area->viewport();
    return viewport->isVisible() ? viewport->size() : QSize();
}

// Shrinks a frame larger than the work area to it.
void FitInside(QMdiSubWindow* sub, const QSize& area) {
    if (area.isEmpty()) return;
    const QSize size = sub->size().boundedTo(area);
    if (size != sub->size()) sub->resize(size);
}

// Puts the frame at next, or at the left or top edge along an axis in which
// it would not fit there, and steps next on past it.
void PlaceAt(QMdiSubWindow* sub, const QSize& area, QPoint& next) {
    FitInside(sub, area);
    if (!area.isEmpty()) {
        if (next.x() + sub->width() > area.width()) next.setX(0);
        if (next.y() + sub->height() > area.height()) next.setY(0);
    }
    sub->move(next);
    const int step = CascadeStep(sub);
    next += QPoint(step, step);
}

}  // namespace detail

DEFINE_RESPONSE_TABLE1(TMDIClient, TWindow)
EV_COMMAND(CM_CASCADECHILDREN, CmCascadeChildren),
    EV_COMMAND(CM_TILECHILDREN, CmTileChildren), END_RESPONSE_TABLE;

TMDIClient::TMDIClient(TModule* module) : TWindow(nullptr, "", module) {}

TMDIClient::~TMDIClient() {
    if (GetHandle()) GetHandle()->disconnect();
    LastActive = nullptr;
    // The children go while the client is still whole: each looks at LastActive.
    DeleteChildren();
}

THandle TMDIClient::MakeWidget(THandle parentWidget) {
    auto* area = new detail::MdiArea(parentWidget);
    area->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    area->setBackground(QColor(171, 171, 171));
    // A child asked to be larger than the area (a plot of a large size) is
    // reached by scrolling the area.
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QObject::connect(area, &QMdiArea::subWindowActivated, area, [this](QMdiSubWindow* w) {
        TMDIChild* now = dynamic_cast<TMDIChild*>(detail::OwnerOf(w));
        TMDIChild* before = LastActive;
        if (now == before) return;
        LastActive = now;
        THandle nowHandle = now ? now->GetHandle() : nullptr;
        THandle beforeHandle = before ? before->GetHandle() : nullptr;
        if (before) before->EvMDIActivate(nowHandle, beforeHandle);
        if (now) now->EvMDIActivate(nowHandle, beforeHandle);
    });
    return area;
}

std::vector<TMDIChild*> TMDIClient::GetMDIChildren() const {
    std::vector<TMDIChild*> children;
    for (TWindow* w : GetChildren()) {
        if (auto* c = dynamic_cast<TMDIChild*>(w)) children.push_back(c);
    }
    return children;
}

TMDIChild* TMDIClient::GetActiveMDIChild() const {
    auto* area = dynamic_cast<QMdiArea*>(GetHandle());
    if (!area) return nullptr;
    return dynamic_cast<TMDIChild*>(detail::OwnerOf(area->currentSubWindow()));
}

// Each shown child keeps its size and steps down and right from the one
// before, wholly inside the client. (Qt's own cascade shrinks a lone window
// to a bar.) New children carry on from the last.
void TMDIClient::CascadeChildren() {
    auto* area = dynamic_cast<QMdiArea*>(GetHandle());
    if (!area) return;
    const QSize work = detail::WorkArea(area);
    QPoint next(0, 0);
    for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::CreationOrder)) {
        if (!sub->isVisible() || sub->isMinimized()) continue;
        if (sub->isMaximized()) sub->showNormal();
        detail::PlaceAt(sub, work, next);
        sub->raise();
    }
    NextPlace = TPoint(next.x(), next.y());
}

void TMDIClient::PlaceNewChild(TMDIChild& child) {
    auto* area = dynamic_cast<QMdiArea*>(GetHandle());
    auto* sub = qobject_cast<QMdiSubWindow*>(child.GetHandle());
    if (!area || !sub || sub->isMaximized() || sub->isMinimized()) return;
    bool alone = true;
    for (QMdiSubWindow* other : area->subWindowList()) {
        if (other != sub && other->isVisible()) alone = false;
    }
    QPoint next = alone ? QPoint(0, 0) : QPoint(NextPlace.x, NextPlace.y);
    detail::PlaceAt(sub, detail::WorkArea(area), next);
    NextPlace = TPoint(next.x(), next.y());
}

void TMDIClient::KeepChildInside(TMDIChild& child, bool shrinkToFit) {
    auto* area = dynamic_cast<QMdiArea*>(GetHandle());
    auto* sub = qobject_cast<QMdiSubWindow*>(child.GetHandle());
    if (!area || !sub || sub->isMaximized() || sub->isMinimized()) return;
    const QSize work = detail::WorkArea(area);
    if (work.isEmpty()) return;
    if (shrinkToFit) detail::FitInside(sub, work);
    const int x = std::clamp(sub->x(), 0, std::max(0, work.width() - sub->width()));
    const int y = std::clamp(sub->y(), 0, std::max(0, work.height() - sub->height()));
    if (x != sub->x() || y != sub->y()) sub->move(x, y);
}

void TMDIClient::TileChildren() {
    if (auto* area = dynamic_cast<QMdiArea*>(GetHandle())) area->tileSubWindows();
}

bool TMDIClient::CanClose() {
    for (TMDIChild* c : GetMDIChildren()) {
        if (c->IsWindow() && !c->CanClose()) return false;
    }
    return true;
}

TResult TMDIClient::WindowProc(uint msg, TParam1 p1, TParam2 p2) {
    if (msg == WM_MDIACTIVATE) {
        auto* area = dynamic_cast<QMdiArea*>(GetHandle());
        auto* sub = reinterpret_cast<QWidget*>(p1);
        for (TMDIChild* c : GetMDIChildren()) {
            if (area && c->GetHandle() == sub) {
                area->setActiveSubWindow(static_cast<QMdiSubWindow*>(sub));
                if (LastActive != c) {
                    // The area does not switch to a hidden frame; the child still hears of it.
                    TMDIChild* before = LastActive;
                    LastActive = c;
                    if (before) before->EvMDIActivate(sub, before->GetHandle());
                    c->EvMDIActivate(sub, before ? before->GetHandle() : nullptr);
                }
                return 0;
            }
        }
        return 0;
    }
    return TWindow::WindowProc(msg, p1, p2);
}

TMDIChild::TMDIChild(TMDIClient& parent, const std::string& title, TWindow* clientWnd,
                     bool shrinkToClient, TModule* module)
    : TFrameWindow(&parent, title, clientWnd, shrinkToClient, module), Client(parent) {}

TMDIChild::~TMDIChild() {
    if (Client.LastActive == this) Client.LastActive = nullptr;
    // The frame goes before the object does, so that activation moving on
    // never reaches a half-destroyed child.
    Destroy(0);
}

THandle TMDIChild::MakeWidget(THandle parentWidget) {
    auto* sub = new detail::MdiSubWindow();
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    auto* inner = new detail::WindowWidget(sub);
    detail::SetOwner(inner, this);
    inner->installEventFilter(&detail::EventBridge::Instance());
    // The client area's mouse is the child's alone: passed on by its default
    // processing, it would reach the frame, and so the same child, again.
    inner->setAttribute(Qt::WA_NoMousePropagation);
    sub->setWidget(inner);
    sub->setWindowTitle(detail::ToQ(Title));
    FrameData->ClientArea = inner;
    if (auto* area = dynamic_cast<QMdiArea*>(parentWidget)) area->addSubWindow(sub);
    sub->resize(400, 300);
    return sub;
}

bool TMDIChild::Create() {
    if (IsWindow()) return true;
    if (!TFrameWindow::Create()) return false;
    Client.PlaceNewChild(*this);
    return true;
}

void TMDIChild::SetupWindow() {
    TFrameWindow::SetupWindow();
    GetHandle()->show();
}

void TMDIChild::CloseWindow(int retVal) {
    if (!CanClose()) return;
    Destroy(retVal);
    delete this;
}

void TMDIChild::EvMDIActivate(THandle, THandle) {}

}  // namespace owl
