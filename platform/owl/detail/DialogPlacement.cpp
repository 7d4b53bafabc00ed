#include "platform/owl/detail/DialogPlacement.h"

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

}  // namespace

QSize FittedDialogSize(const QWidget* window, const QSize& templateSize) {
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
    const QMargins frame = parent ? FrameMargins(parent) : QMargins();
    QSize size = FittedDialogSize(window, templateSize);
    size = size.boundedTo(area.size().shrunkBy(frame));
    window->setMinimumSize(window->minimumSize().boundedTo(size));
    window->resize(size);
    QRect outer(QPoint(), size.grownBy(frame));
    outer.moveCenter(parent ? parent->frameGeometry().center() : area.center());
    window->move(KeptInside(outer, area).topLeft());
}

}  // namespace owl::detail
