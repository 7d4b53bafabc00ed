// The "Progress" service: dialog 3380 with its gauge driven by the calls the
// core makes, and its cancel.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>

#include "Trevalinor/shell/ProgressDialog.h"
#include "platform/ornGui/ModalServiceFactory.h"
#include "tests/support/gui/Driver.h"

namespace {

using Registry = ornShared::AbstractFactory<ornGui::ModalServiceFactory, ornGui::ModalService>;

// The service is made by its registered name. dynamic_pointer_cast gives null if the registered
// object is not a progress service.
std::shared_ptr<ornGui::ModalProgressService> NewProgress() {
    return std::dynamic_pointer_cast<ornGui::ModalProgressService>(
        Registry::createShared("Progress"));
}

// 3382 is the gauge's control id. qobject_cast gives null if that control is not a progress bar.
QProgressBar* GaugeOf(owl::TWindow& w) {
    return qobject_cast<QProgressBar*>(w.GetDlgItem(3382));
}

std::string LineOf(owl::TWindow& w) {
    auto* label = qobject_cast<QLabel*>(w.GetDlgItem(3381));
    // "(no label)" stands in for a missing label, so the string comparisons fail instead of
    // crashing.
    return label ? label->text().toStdString() : "(no label)";
}

void PressEscape(owl::TWindow& w) {
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The Escape key is sent synchronously to the dialog's widget while the dialog runs.
    QCoreApplication::sendEvent(w.GetHandle(), &escape);
}

TEST(ProgressDialog, IsTheRegisteredProgressService) {
    auto service = Registry::createShared("Progress");
    EXPECT_NE(dynamic_cast<ProgressDialog*>(service.get()), nullptr);
    // Each createShared call returns a new instance.
    EXPECT_NE(service, Registry::createShared("Progress"));
}

// The calls the cluster analysis makes while it works (title, message,
// progress every few steps) move the gauge and the line; Escape cancels.
TEST(ProgressDialog, TheGaugeFollowsTheCallsAndEscapeCancels) {
    auto service = NewProgress();
    service->title("Cluster Analysis");
    // The service takes calls before the dialog is open. The message is expected not to appear,
    // since the line starts as "Please wait ...:".
    service->message("set before the window: not shown");
    service->progress(50);
    struct Seen {
        int min = -1, max = -1, value = -1;
        std::string line, caption;
    } start;
    std::vector<int> values;
    std::string line, cleared;
    owl::testing::Driver driver;
    driver.ExpectDialog(ProgressIds::Dialog)
        .Do([&](owl::TWindow& w) {
            QProgressBar* gauge = GaugeOf(w);
            ASSERT_NE(gauge, nullptr);
            start = {gauge->minimum(), gauge->maximum(), gauge->value(), LineOf(w), w.GetCaption()};
            service->message("Initializing Stage 2...");
            line = LineOf(w);
            // The values 0, 5, 35 and 100 show as given, while 250 shows as 100, the gauge
            // maximum.
            for (unsigned p : {0u, 5u, 35u, 100u, 250u}) {
                service->progress(p);
                values.push_back(gauge->value());
            }
            service->clear();
            cleared = LineOf(w);
        })
        .Do(PressEscape);
    // Escape ends execute with IDCANCEL.
    EXPECT_EQ(service->execute(), static_cast<unsigned>(owl::IDCANCEL));
    EXPECT_EQ(start.min, 0);
    EXPECT_EQ(start.max, 100);
    EXPECT_EQ(start.value, 0);
    EXPECT_EQ(start.line, "Please wait ...:");
    EXPECT_EQ(start.caption, "Cluster Analysis");
    EXPECT_EQ(line, "Initializing Stage 2...");
    EXPECT_EQ(values, (std::vector<int>{0, 5, 35, 100, 100}));
    // The getter also reports 100 after progress(250).
    EXPECT_EQ(service->progress(), 100u);
    EXPECT_EQ(cleared, "");
    // After the window is gone the calls change nothing and fail nothing.
    service->message("late");
    service->progress(10);
    // After execute returns, the getter gives back the value that was set, 10, with no clamping to
    // the gauge.
    EXPECT_EQ(service->progress(), 10u);
}

TEST(ProgressDialog, TakesNoButtonOrIconAndRefusesParameters) {
    auto service = NewProgress();
    service->buttons(ornGui::Button_YesNo);
    service->icon(ornGui::Icon_Question);
    // parameter() returns false, so "message" cannot be set that way.
    EXPECT_FALSE(service->parameter("message", "x"));
    owl::testing::Driver driver;
    std::vector<int> ids;
    driver.ExpectDialog(ProgressIds::Dialog)
        .Do([&](owl::TWindow& w) { ids = static_cast<owl::TDialog&>(w).GetItemIds(); })
        .Do(PressEscape);
    service->execute();
    // Only the label and the gauge are there; the earlier buttons and icon calls added no
    // controls.
    EXPECT_EQ(ids, (std::vector<int>{3381, 3382}));
}

}  // namespace
