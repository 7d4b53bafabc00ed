// A message the core raises where no test scripted one fails the test at
// once instead of waiting for a click that never comes.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/owl/ModalHook.h"
#include "tlCore/data/ErrorManager.h"

namespace {

TEST(StrictModalUi, AnUnscriptedCoreMessageFailsTheTestInsteadOfWaiting) {
    // Without the run's strict driver the message box below would wait forever.
    ASSERT_NE(owl::TModalHook::Current(), nullptr);
    EXPECT_NONFATAL_FAILURE(
        kxCore::ErrorManager::instance().notify("Dataset Information", "Total Data : 3", "Ok"),
        "unscripted modal call: message box \"Dataset Information\"");
}

}  // namespace
