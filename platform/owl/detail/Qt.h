#pragma once

// Qt-side helpers of the facade (not for the program's code).

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/owl/Color.h"
#include "platform/owl/Geometry.h"
#include "platform/owl/Window.h"

class QApplication;
class QEvent;

namespace owl::detail {

// The Qt application: the one that exists, else one made now and kept until
// exit (for windows made with no TApplication, as tests make them).
QApplication* EnsureApplication();
// A Qt application for a TApplication to own and destroy before main returns;
// null when one exists already (a test run's), which the TApplication shares.
std::unique_ptr<QApplication> MakeOwnedApplication();

inline QString ToQ(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}
inline std::string FromQ(const QString& s) {
    return s.toUtf8().toStdString();
}
inline QColor ToQ(const TColor& c) {
    return QColor(c.Red(), c.Green(), c.Blue());
}
inline TColor FromQ(const QColor& c) {
    return TColor(c.red(), c.green(), c.blue());
}

// An icon from image bytes. A scalable picture (SVG) is drawn afresh at each
// of the sizes, so that it stays sharp; any other is taken as it is.
QIcon IconFromBytes(const std::vector<unsigned char>& bytes, std::initializer_list<int> sizes);

// The window object a widget shows, or null.
TWindow* OwnerOf(const QObject* widget);
void SetOwner(QObject* widget, TWindow* owner);

// The control id a template or control widget carries (0 when none).
int WidgetId(const QObject* widget);
void SetWidgetId(QObject* widget, int id);

// While one lives, value changes made by code on the widget raise no
// notification (a person's changes do).
class SilentScope {
public:
    explicit SilentScope(QWidget* w);
    ~SilentScope();
    SilentScope(const SilentScope&) = delete;
    SilentScope& operator=(const SilentScope&) = delete;
    static bool IsSilent(const QObject* w);

private:
    QPointer<QWidget> Widget;
    bool Previous;
};

struct TWindowDataBase {};

// Routes a widget's mouse, keyboard and focus events to its window object.
// A scrolling control's viewport (marked with MarkViewport) takes the mouse
// for it: its events reach the control's window, in the control's
// coordinates.
class EventBridge : public QObject {
public:
    static EventBridge& Instance();
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Sends the event being handled on to the widget's own handling, when
    // the event is caller's.
    static void PassOn(const TWindow* caller);
    static void MarkViewport(QWidget* viewport);

private:
    struct Current {
        QObject* Object = nullptr;
        QEvent* Event = nullptr;
        const TWindow* Owner = nullptr;
    };
    static Current& Now();
    QObject* Passing = nullptr;
};

// The plain widget of a TWindow: paints through TWindow::Paint into a backing
// image (which client device contexts also draw on) and shows that image.
class WindowWidget : public QWidget {
public:
    explicit WindowWidget(QWidget* parent);
    ~WindowWidget() override;
    QImage& Backing();
    // The painter kept open on the backing image, shared by the paint pass
    // and the client contexts.
    QPainter* BackingPainter();
    // Asks for a paint pass; ignored while one runs (painting never asks for
    // another, so an idle window stays idle).
    void RequestPaint(bool erase);
    void ShowBacking() { update(); }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    QImage Image;
    std::unique_ptr<QPainter> Painter;
    bool NeedsPaint = true;
    bool NeedsErase = true;
    bool Painting = false;
};

// Calls notify(code, info) for the notifications of a control widget of the
// given kind and style, sent to the control's parent window.
using NotifyFn = std::function<void(int code, TLwNotify* info)>;

}  // namespace owl::detail
