// Linked into every GUI test program: the tests run apart from the person
// running them, so modal user interface never waits. For the whole run a
// modal test driver with nothing scripted sits under the tests' own drivers:
// a message box, dialog or file dialog that no test scripted fails the test
// that raised it at once and is answered Cancel (or OK). Settings (the
// recent-file list) are read and written in a folder of the test run, never
// in the user's own. Tests of the real Qt dialogs lift the driver with
// owl::testing::RealModalScope. The Qt application is made first and kept for
// the run, so the application objects of the tests share it. Widgets whose
// deletion waits for the event loop go at the end of each test.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "ornShared/System.h"
#include "platform/owl/detail/Qt.h"
#include "tests/support/gui/Driver.h"

namespace {

class StrictModalEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        const std::filesystem::path config =
            ornShared::System::privateTempFolder().get().string() + "/test-config";
        std::filesystem::create_directories(config);
        ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        owl::detail::EnsureApplication();
        Strict = std::make_unique<owl::testing::Driver>();
    }
    void TearDown() override { Strict.reset(); }

private:
    std::unique_ptr<owl::testing::Driver> Strict;
};

// Widgets whose deletion waits for the event loop (a modeless dialog that
// closed in its own click) go when each test ends, as between a person's
// actions.
class DeferredDeletes : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo&) override {
        if (QCoreApplication::instance())
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new StrictModalEnvironment);

[[maybe_unused]] const bool deferredDeletes = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new DeferredDeletes);
    return true;
}();

}  // namespace
