/*
 * Keeps the current application in a function-local static that the constructor sets and the
 * destructor clears, and runs Qt's event loop with an idle hook: Run calls InitInstance, connects
 * the dispatcher's aboutToBlock signal to IdleAction, runs exec and disconnects again.
 */
#include "platform/owl/Application.h"

#include <QAbstractEventDispatcher>
#include <QApplication>

#include "platform/owl/FrameWindow.h"
#include "platform/owl/detail/Qt.h"

namespace owl {
namespace {
TApplication*& Current() {
    static TApplication* app = nullptr;
    return app;
}
}  // namespace

TApplication* GetApplicationObject() {
    return Current();
}

TApplication::TApplication(const std::string& name, TModule* module)
    : OwnedQt(detail::MakeOwnedApplication()),
      Name(name),
      Module(module ? module : &GetGlobalModule()) {
    detail::EnsureApplication();
    Current() = this;
}

TApplication::~TApplication() {
    MainWindow.reset();
    // Cleared only if no later application has taken the slot.
    if (Current() == this) Current() = nullptr;
    // Events still queued for the windows that went are dropped with the
    // application, here, while all of Qt is still there.
    OwnedQt.reset();
}

void TApplication::InitMainWindow() {}

void TApplication::SetMainWindow(TFrameWindow* window) {
    MainWindow.reset(window);
}

void TApplication::InitInstance() {
    InitMainWindow();
    if (MainWindow) {
        MainWindow->Create();
        MainWindow->ShowWindow(CmdShow);
    }
}

int TApplication::Run() {
    InitInstance();
    auto* dispatcher = QAbstractEventDispatcher::instance(qApp->thread());
    QMetaObject::Connection idle;
    if (dispatcher) {
        idle = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, qApp,
                                [this] { IdleAction(0); });
    }
    int result = QApplication::exec();
    // Disconnected so the lambda, which holds this, cannot fire after Run returns.
    QObject::disconnect(idle);
    return result;
}

bool TApplication::IdleAction(long) {
    // InIdle turns away a call made while command states are still being updated.
    if (InIdle || !MainWindow || !MainWindow->IsWindow()) return false;
    InIdle = true;
    MainWindow->UpdateCommandStates();
    InIdle = false;
    return false;
}

void TApplication::PostQuitMessage(int exitCode) {
    // Queued, so the loop exits only after the current handler returns to it.
    QMetaObject::invokeMethod(
        qApp, [exitCode] { QCoreApplication::exit(exitCode); }, Qt::QueuedConnection);
}

}  // namespace owl
