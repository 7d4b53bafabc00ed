// Modal user interface that no test scripted fails the test at once and is
// answered Cancel; it never waits for a person.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/owl/CommonDialogs.h"
#include "platform/owl/ModalHook.h"

namespace {

TEST(StrictModalUi, AnUnscriptedMessageBoxFailsAndIsAnsweredCancel) {
    ASSERT_NE(owl::TModalHook::Current(), nullptr);
    int answer = 0;
    EXPECT_NONFATAL_FAILURE(
        answer = owl::MessageBox(nullptr, "Save changes?", "Trevalinor", owl::MB_YESNOCANCEL),
        "unscripted modal call: message box \"Trevalinor\"");
    EXPECT_EQ(answer, owl::IDCANCEL);
}

}  // namespace
