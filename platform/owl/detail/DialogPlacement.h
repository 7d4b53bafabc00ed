#pragma once

// Where and how large a dialog or property sheet opens: at the size its
// template gives (more only where its layout needs it to show every control
// whole), centred on its parent's window, and wholly on the screen.

#include <QPoint>
#include <QSize>

class QWidget;

namespace owl::detail {

// The template's size, grown where the window's layout needs more room.
QSize FittedDialogSize(QWidget* window, const QSize& templateSize);

// Sizes a top-level dialog (FittedDialogSize) and centres it on its parent's
// window, or on the screen when it has none shown; then moves it, frame and
// all, inside the screen's free area, shrinking it only when it is larger.
void PlaceDialog(QWidget* window, const QSize& templateSize);

// A shown dialog whose layout now needs more room (a page shown for the
// first time) grows about centre, where it stood before, wholly on the screen.
void GrowDialogToFit(QWidget* window, const QPoint& centre);

}  // namespace owl::detail
