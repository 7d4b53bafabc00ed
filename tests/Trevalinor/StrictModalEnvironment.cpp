// The program's tests run apart from the person running them. Modal user
// interface never waits: for the whole run a modal test driver with nothing
// scripted sits under the tests' own drivers, so a message box, dialog or
// file dialog that no test scripted fails the test that raised it and is
// answered Cancel (or OK). Settings (the recent-file list) are read and
// written in a folder of the test run, never in the user's own.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "ornShared/System.h"
#include "platform/owl/ModalHook.h"
#include "tests/support/gui/Driver.h"
#include "tlCore/data/ErrorManager.h"

namespace {

class StrictModalEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        const std::filesystem::path config =
            ornShared::System::privateTempFolder().get().string() + "/test-config";
        std::filesystem::create_directories(config);
        ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        Strict = std::make_unique<owl::testing::Driver>();
    }
    void TearDown() override { Strict.reset(); }

private:
    std::unique_ptr<owl::testing::Driver> Strict;
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new StrictModalEnvironment);

TEST(StrictModalUi, AnUnscriptedCoreMessageFailsTheTestInsteadOfWaiting) {
    ASSERT_NE(owl::TModalHook::Current(), nullptr);
    EXPECT_NONFATAL_FAILURE(
        kxCore::ErrorManager::instance().notify("Dataset Information", "Total Data : 3", "Ok"),
        "unscripted modal call: message box \"Dataset Information\"");
}

}  // namespace
