/*
 * Sends synthetic mouse input through the window system's own entry point, so the input reaches Qt
 * as if it came from a real mouse. Each public action is a short sequence of Send calls. Send
 * keeps two process-wide statics across calls: the set of held buttons and a rising event clock.
 * The held buttons make a move after MouseDown report a drag, and the clock spacing decides
 * whether two presses count as a double click.
 */
#include "tests/support/gui/Mouse.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <QWindow>

// The window system's entry for mouse input (Qt's own test library uses it).
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button,
                                      QEvent::Type type, Qt::KeyboardModifiers mods, int timestamp);

namespace owl::testing {

namespace {

// Shared by every window and every test. A MouseDown without its MouseUp leaves the button held
// for later moves.
Qt::MouseButtons& Held() {
    static Qt::MouseButtons held;
    return held;
}

// Event times: far enough apart that separate clicks never make a double click.
int Tick(int step) {
    // Starts at 1000 and only grows. A MouseDown adds Apart (1000), while moves, releases and a
    // double click's second press add Quick (10).
    static int time = 1000;
    time += step;
    return time;
}

// Any other bits in modKeys are ignored.
Qt::KeyboardModifiers Modifiers(owl::uint modKeys) {
    Qt::KeyboardModifiers mods;
    if (modKeys & owl::MK_SHIFT) mods |= Qt::ShiftModifier;
    if (modKeys & owl::MK_CONTROL) mods |= Qt::ControlModifier;
    return mods;
}

void Send(owl::TWindow& window, const owl::TPoint& point, Qt::MouseButton button, QEvent::Type type,
          owl::uint modKeys, int step) {
    QWidget* area = window.GetClientHandle();
    // Without a client widget, or a shown top level with a native window, the test fails and
    // nothing is sent.
    if (!area || !area->window()->isVisible() || !area->window()->windowHandle()) {
        ADD_FAILURE() << "the mouse acts on a window that is not shown";
        return;
    }
    // The point is in client coordinates. It goes to global coordinates here and back into the
    // target's coordinates below, so a grabbing window gets the point relative to itself.
    const QPoint global = area->mapToGlobal(QPoint(point.x, point.y));
    // The window system hands a captured mouse to the capturing window.
    QWidget* top = QWidget::mouseGrabber() ? QWidget::mouseGrabber()->window() : area->window();
    QWindow* target = top->windowHandle();
    if (!target) target = area->window()->windowHandle();
    // Updated before sending, so a press reports its button as held and a release reports it
    // cleared.
    if (type == QEvent::MouseButtonPress) Held() |= button;
    if (type == QEvent::MouseButtonRelease) Held() &= ~button;
    qt_handleMouseEvent(target, target->mapFromGlobal(global), global, Held(), button, type,
                        Modifiers(modKeys), Tick(step));
}

constexpr int Apart = 1000;  // more than any double-click interval
constexpr int Quick = 10;

}  // namespace

void MouseDown(owl::TWindow& window, const owl::TPoint& point, owl::uint modKeys) {
    Send(window, point, Qt::LeftButton, QEvent::MouseButtonPress, modKeys, Apart);
}

void MouseMove(owl::TWindow& window, const owl::TPoint& point, owl::uint modKeys) {
    Send(window, point, Qt::NoButton, QEvent::MouseMove, modKeys, Quick);
}

void MouseUp(owl::TWindow& window, const owl::TPoint& point, owl::uint modKeys) {
    Send(window, point, Qt::LeftButton, QEvent::MouseButtonRelease, modKeys, Quick);
}

void Click(owl::TWindow& window, const owl::TPoint& point, owl::uint modKeys) {
    MouseDown(window, point, modKeys);
    MouseUp(window, point, modKeys);
}

// Traced from a clock at T: the press is at T+1000 and the release at T+1010. The second press
// lands at T+1020, just 20 after the first, so Qt sees a double click.
void DoubleClick(owl::TWindow& window, const owl::TPoint& point, owl::uint modKeys) {
    Click(window, point, modKeys);
    Send(window, point, Qt::LeftButton, QEvent::MouseButtonPress, modKeys, Quick);
    MouseUp(window, point, modKeys);
}

// Built from Send directly because MouseDown and MouseUp use only the left button.
void RightClick(owl::TWindow& window, const owl::TPoint& point, owl::uint modKeys) {
    Send(window, point, Qt::RightButton, QEvent::MouseButtonPress, modKeys, Apart);
    Send(window, point, Qt::RightButton, QEvent::MouseButtonRelease, modKeys, Quick);
}

}  // namespace owl::testing
