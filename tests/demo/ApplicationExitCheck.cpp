// The facade's application through a whole run, for the exit test
// (tests/platform/owl/ApplicationExitTest.cpp): a main window, a real file
// dialog shown and cancelled, the loop ended. The exit status is the test's
// answer: 0 when the run and everything after it ended cleanly.

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <cstdlib>

#include "platform/owl/Application.h"
#include "platform/owl/CommonDialogs.h"
#include "platform/owl/FrameWindow.h"

namespace {

class ExitCheckApp : public owl::TApplication {
public:
    void InitMainWindow() override { SetMainWindow(new owl::TFrameWindow(nullptr, "Exit check")); }
};

// Rejects the modal dialog as soon as one shows.
void CancelNextModal() {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            dialog->reject();
        }
    });
    timer->start();
}

}  // namespace

int main() {
    ExitCheckApp app;
    // A run that never ends tells so by its status.
    QTimer::singleShot(30000, [] { std::_Exit(3); });
    QTimer::singleShot(0, [&app] {
        CancelNextModal();
        owl::TOpenSaveDialog::TData data;
        data.SetFilter("All Files (*.*)|*.*|");
        if (owl::TFileOpenDialog(app.GetMainWindow(), data).Execute() != owl::IDCANCEL) return;
        app.PostQuitMessage(7);
    });
    // 7 tells the dialog was shown and cancelled; a crash after the run shows
    // as a signal instead.
    return app.Run() == 7 ? 0 : 1;
}
