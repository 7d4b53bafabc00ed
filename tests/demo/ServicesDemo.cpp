// The message box and the progress dialog as the core shows them, for a
// person to look at:
//   scripts/screenshot.sh -o message.png build/test/bin/services_demo message
//   scripts/screenshot.sh -o progress.png build/test/bin/services_demo progress

#include <QApplication>
#include <QTimer>
#include <memory>
#include <string>

#include "platform/ornGui/ModalMessageService.h"
#include "platform/ornGui/ModalProgressService.h"
#include "platform/ornGui/ModalServiceFactory.h"
#include "tlCore/data/ErrorManager.h"

namespace {

using Registry = ornShared::AbstractFactory<ornGui::ModalServiceFactory, ornGui::ModalService>;

int ShowProgress() {
    auto service =
        std::dynamic_pointer_cast<ornGui::ModalProgressService>(Registry::createShared("Progress"));
    if (!service) return 1;
    service->title("Cluster Analysis");
    // The work runs inside the dialog's loop, a step at a time, as a caller
    // working in the one thread would call it.
    auto* timer = new QTimer(qApp);
    unsigned step = 0;
    QObject::connect(timer, &QTimer::timeout, [&] {
        if (step == 0) service->message("Initializing Stage 2...");
        service->progress(step);
        if (step < 60) step += 5;
    });
    timer->start(40);
    return static_cast<int>(service->execute());
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const std::string what = argc > 1 ? argv[1] : "message";
    if (what == "progress") return ShowProgress();
    return kxCore::ErrorManager::instance().query(
        "Delete Dataset",
        "Deleting will destroy all displays of this dataset.\nDo you want to continue?", "YesNo");
}
