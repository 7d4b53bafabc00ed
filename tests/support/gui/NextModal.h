#pragma once

// For the few tests that run a real Qt dialog rather than the scripted one
// (to see what the facade hands to Qt): once the next modal widget of type T
// shows, action runs on it and must close it. When none of that type shows
// within about two seconds, the test fails and the modal widget that did show
// is rejected; so is the dialog when it is still open two seconds after the
// action. The test never waits for a person.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

#include "platform/owl/ModalHook.h"
#include "platform/owl/detail/Qt.h"

namespace owl::testing {

// While one lives no modal test hook is installed, so that the real Qt
// dialogs show (for OnNextModal to answer); the hook before comes back after.
class RealModalScope {
public:
    RealModalScope() : Previous(owl::TModalHook::Install(nullptr)) {}
    ~RealModalScope() { owl::TModalHook::Install(Previous); }
    RealModalScope(const RealModalScope&) = delete;
    RealModalScope& operator=(const RealModalScope&) = delete;

private:
    owl::TModalHook* Previous;
};

template <typename T>
void OnNextModal(std::function<void(T*)> action) {
    owl::detail::EnsureApplication();
    // The real dialog shows only with no test hook in place.
    if (owl::TModalHook::Current())
        ADD_FAILURE() << "a modal test hook is installed: lift it with RealModalScope";
    auto tries = std::make_shared<int>(0);
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, action] {
        QWidget* modal = QApplication::activeModalWidget();
        if (T* found = qobject_cast<T*>(modal)) {
            timer->stop();
            timer->deleteLater();
            action(found);
            QPointer<T> left(found);
            QTimer::singleShot(2000, [left] {
                auto* dialog = qobject_cast<QDialog*>(left.data());
                if (!dialog || !dialog->isVisible()) return;
                ADD_FAILURE() << "the modal " << T::staticMetaObject.className()
                              << " stayed open after its action";
                dialog->reject();
            });
            return;
        }
        if (++*tries < 200) return;
        timer->stop();
        timer->deleteLater();
        ADD_FAILURE() << "no modal " << T::staticMetaObject.className() << " showed";
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    });
    timer->start();
}

}  // namespace owl::testing
