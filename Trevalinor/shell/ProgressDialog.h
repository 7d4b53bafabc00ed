#pragma once

// ProgressDialog: the "Progress" service of ornGui, dialog 3380 "Progress"
// with a message line (3381, "Please wait ...:") and a gauge (3382, 0 to 100).
// execute() runs the dialog modally and returns the id it closed with
// (IDCANCEL when the user closes it with Escape or the close box). The title
// is kept and shown when the window is made; the message line and the gauge
// follow message(), clear() and progress() while the window exists, and the
// gauge repaints at once so that it moves while its caller works.
// ProgressDialogFactory registers it under "Progress".

#include <memory>
#include <string>

#include "Trevalinor/resources/ProgressIds.h"
#include "platform/ornGui/ModalProgressService.h"
#include "platform/ornGui/ModalServiceFactory.h"
#include "platform/owl/Controls.h"
#include "platform/owl/Dialog.h"

class ProgressDialog : public owl::TDialog, public ornGui::ModalProgressService {
public:
    // A null parent means the application's main window (when there is one).
    explicit ProgressDialog(owl::TWindow* parent = nullptr,
                            const owl::TResId& resource = ProgressIds::Dialog,
                            owl::TModule* module = nullptr);
    ~ProgressDialog() override;

protected:
    void SetupWindow() override;

private:
    void clearImpl() override;
    void messageImpl(const std::string& text) override;
    void titleImpl(const std::string& text) override;
    unsigned executeImpl() override;
    void progressImpl() override;

    owl::TStatic MessageText;
    owl::TGauge Gauge;
};

class ProgressDialogFactory : public ornGui::ModalServiceFactory {
public:
    ProgressDialogFactory();
    ~ProgressDialogFactory() override;

private:
    std::unique_ptr<ornGui::ModalService> createImpl() const override;
};
