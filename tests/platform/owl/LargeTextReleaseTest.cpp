// A closing window lets go of a large edit's text once the program is idle
// again (what the closing uncovered is painted first); a small text goes at
// once, and nothing is left behind either way.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextDocument>
#include <string>

#include "platform/owl/Controls.h"
#include "platform/owl/Dialog.h"
#include "tests/support/gui/Driver.h"

namespace {

constexpr int DlgBuffer = 9861, Buffer = 979;

const bool largeTextReleaseTestRegistered =
    owl::RegisterDialogTemplate({DlgBuffer,
                                 "Buffer",
                                 200,
                                 120,
                                 {{Buffer, owl::TControlKind::Edit, "", owl::ES_MULTILINE},
                                  {owl::IDOK, owl::TControlKind::PushButton, "OK"}}});

class BufferDialog : public owl::TDialog {
public:
    explicit BufferDialog(std::string text)
        : owl::TDialog(nullptr, DlgBuffer), Text(std::move(text)), Edit(this, Buffer) {}

protected:
    void SetupWindow() override {
        owl::TDialog::SetupWindow();
        Edit.SetText(Text);
    }

private:
    std::string Text;
    owl::TEdit Edit;
};

std::string Lines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += std::to_string(i % 360) + "\t40\n";
    return text;
}

// The documents the application holds for closed windows.
int HeldDocuments() {
    int held = 0;
    for (QObject* child : QCoreApplication::instance()->children())
        if (qobject_cast<QTextDocument*>(child)) ++held;
    return held;
}

TEST(LargeTextRelease, ALargeTextGoesOnceTheProgramIsIdleASmallOneAtOnce) {
    ASSERT_TRUE(largeTextReleaseTestRegistered);
    const int before = HeldDocuments();
    for (const int lines : {100, 12000}) {
        SCOPED_TRACE(lines);
        BufferDialog dialog(Lines(lines));
        owl::testing::Driver driver;
        driver.ExpectDialog(DlgBuffer).Press(owl::IDOK);
        EXPECT_EQ(dialog.Execute(), owl::IDOK);
        EXPECT_EQ(HeldDocuments(), before + (lines >= 10000 ? 1 : 0));
        QElapsedTimer waited;
        waited.start();
        while (HeldDocuments() > before && waited.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_EQ(HeldDocuments(), before);
    }
}

}  // namespace
