/*
 * Wraps a resource dialog with a text line and a gauge as the ornGui progress service. The service
 * hooks write into the controls only once their windows exist; message and clear calls made before
 * that are dropped. SetupWindow resets the gauge to 0 on a 0 to 100 range with step 1 each time
 * the window is made. A file-scope factory object registers the dialog under "Progress".
 */
#include "Trevalinor/shell/ProgressDialog.h"

#include "platform/owl/Application.h"
#include "platform/owl/FrameWindow.h"

namespace {

// Falls back to the application's main window, and to no parent at all when there is no
// application object.
owl::TWindow* ParentOrMainWindow(owl::TWindow* parent) {
    if (parent) return parent;
    owl::TApplication* app = owl::GetApplicationObject();
    return app ? app->GetMainWindow() : nullptr;
}

}  // namespace

ProgressDialog::ProgressDialog(owl::TWindow* parent, const owl::TResId& resource,
                               owl::TModule* module)
    : owl::TDialog(ParentOrMainWindow(parent), resource, module),
      MessageText(this, ProgressIds::Message),
      Gauge(this, ProgressIds::Gauge) {}

ProgressDialog::~ProgressDialog() = default;

void ProgressDialog::SetupWindow() {
    owl::TDialog::SetupWindow();
    Gauge.SetRange(0, 100);
    Gauge.SetStep(1);
    Gauge.SetValue(0);
}

void ProgressDialog::clearImpl() {
    // The same check also covers calls made after the window is gone.
    if (MessageText.IsWindow()) MessageText.SetText("");
}

void ProgressDialog::messageImpl(const std::string& text) {
    if (MessageText.IsWindow()) MessageText.SetText(text);
}

void ProgressDialog::titleImpl(const std::string& text) {
    SetCaption(text);
}

unsigned ProgressDialog::executeImpl() {
    return static_cast<unsigned>(Execute());
}

void ProgressDialog::progressImpl() {
    if (!Gauge.IsWindow()) return;
    Gauge.SetValue(static_cast<int>(progress()));
    Gauge.UpdateWindow();
}

ProgressDialogFactory::ProgressDialogFactory() {
    registerCreator("Progress", this);
}

ProgressDialogFactory::~ProgressDialogFactory() = default;

std::unique_ptr<ornGui::ModalService> ProgressDialogFactory::createImpl() const {
    return std::make_unique<ProgressDialog>();
}

namespace {
const ProgressDialogFactory progressDialogFactory;
}
