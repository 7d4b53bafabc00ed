#include "platform/owl/detail/DialogPlacement.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace owl::detail {
namespace {

QMargins FrameMargins(const QWidget* window) {
    const QRect frame = window->frameGeometry(), inner = window->geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

QScreen* ScreenFor(const QWidget* window, const QWidget* parent) {
    if (parent) {
        if (QScreen* s = QGuiApplication::screenAt(parent->frameGeometry().center())) return s;
        return parent->screen();
    }
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

// Moves r the least distance that puts it inside area (its top-left corner
// inside when it is the larger).
QRect KeptInside(QRect r, const QRect& area) {
    if (r.right() > area.right()) r.moveRight(area.right());
    if (r.bottom() > area.bottom()) r.moveBottom(area.bottom());
    if (r.left() < area.left()) r.moveLeft(area.left());
    if (r.top() < area.top()) r.moveTop(area.top());
    return r;
}

// Sizes the window and centres its frame (estimated as frame) on centre,
// wholly inside area: shrunk only when it is larger than the area.
void SizeAndCentre(QWidget* window, QSize size, const QPoint& centre, const QRect& area,
                   const QMargins& frame) {
    const QSize room = area.size().shrunkBy(frame);
    if (size.width() > room.width() || size.height() > room.height()) {
        size = size.boundedTo(room);
        // Cut rather than off the screen: the layout may not ask for more.
        window->setMinimumSize(size);
    }
    window->resize(size);
    QRect outer(QPoint(), size.grownBy(frame));
    outer.moveCenter(centre);
    window->move(KeptInside(outer, area).topLeft());
}

}  // namespace

QSize FittedDialogSize(QWidget* window, const QSize& templateSize) {
    // Styles add their margins when they polish, and controls shown, hidden
    // or filled since the layouts last ran have asked for a new layout: the
    // size hints are final after both.
    window->ensurePolished();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (QLayout* layout = window->layout()) layout->activate();
    QSize size =
        templateSize.expandedTo(window->minimumSizeHint()).expandedTo(window->minimumSize());
    // Wrapped labels need more height the narrower they are.
    if (const QLayout* layout = window->layout(); layout && layout->hasHeightForWidth())
        size.setHeight(std::max(size.height(), layout->totalHeightForWidth(size.width())));
    return size;
}

void PlaceDialog(QWidget* window, const QSize& templateSize) {
    QWidget* parent = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (parent && !parent->isVisible()) parent = nullptr;
    QScreen* screen = ScreenFor(window, parent);
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // The window system frames the dialog once it shows; until then the
    // parent's frame stands in for the dialog's.
    SizeAndCentre(window, FittedDialogSize(window, templateSize),
                  parent ? parent->frameGeometry().center() : area.center(), area,
                  parent ? FrameMargins(parent) : QMargins());
}

void GrowDialogToFit(QWidget* window, const QPoint& centre) {
    const QSize needed = FittedDialogSize(window, window->size());
    QScreen* screen = ScreenFor(window, nullptr);
    if (!screen || (needed == window->size() && window->frameGeometry().center() == centre)) return;
    SizeAndCentre(window, needed, centre, screen->availableGeometry(), FrameMargins(window));
}

}  // namespace owl::detail
