// The crash-reporter stand-in: a fatal signal leaves its note on stderr and in
// the folder given, and the process still ends by that signal.

#include <gtest/gtest.h>

#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/crash/CrashReporter.h"

namespace {

class CrashReporter : public ::testing::Test {
protected:
    // Each test gets its own folder under the temp directory, and TearDown removes the handlers
    // and the folder even when the test failed.
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "crash-test-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in the buffer in place, so pattern then names the created
        // folder.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        Folder = pattern;
    }
    void TearDown() override {
        crash::uninstall();
        std::filesystem::remove_all(Folder);
    }
    std::vector<std::filesystem::path> Notes() const {
        std::vector<std::filesystem::path> notes;
        for (const auto& entry : std::filesystem::directory_iterator(Folder))
            notes.push_back(entry.path());
        return notes;
    }

    std::filesystem::path Folder;
};

// Runs inside the EXPECT_EXIT child: it installs the handlers and raises the signal, so the
// handler has to write its note and then end the process by that same signal.
void Crash(const std::string& folder, int sig) {
    crash::install({"Trevalinor", "1.6.1", folder});
    raise(sig);
}

struct SignalCase {
    int sig;
    const char* name;
};

class CrashReporterSignals : public CrashReporter,
                             public ::testing::WithParamInterface<SignalCase> {};

TEST_P(CrashReporterSignals, NotesTheSignalAndEndsByIt) {
    const SignalCase c = GetParam();
    // The expected text is a regular expression, so the dots and parentheses are escaped and the
    // process id is matched as a run of digits.
    const std::string expected = std::string("Trevalinor 1\\.6\\.1: stopped by fatal signal ") +
                                 std::to_string(c.sig) + " \\(" + c.name +
                                 "\\) in process [0-9]+\\.";
    // EXPECT_EXIT runs Crash in a child process; the parent checks that the child died by c.sig
    // and that its stderr matches, and then reads the folder the child wrote to.
    EXPECT_EXIT(Crash(Folder.string(), c.sig), ::testing::KilledBySignal(c.sig), expected);
    const auto notes = Notes();
    ASSERT_EQ(notes.size(), 1u);
    // Exactly one note, whose name starts with "crash-" (rfind with position 0 tests for a prefix)
    // and which only its owner can read and write.
    EXPECT_EQ(notes[0].filename().string().rfind("crash-", 0), 0u);
    EXPECT_EQ(std::filesystem::status(notes[0]).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::ifstream in(notes[0]);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str().rfind("Trevalinor 1.6.1: stopped by fatal signal " +
                                   std::to_string(c.sig) + " (" + c.name + ")",
                               0),
              0u)
        << text.str();
}

INSTANTIATE_TEST_SUITE_P(Signals, CrashReporterSignals,
                         ::testing::Values(SignalCase{SIGSEGV, "SIGSEGV"},
                                           SignalCase{SIGABRT, "SIGABRT"},
                                           SignalCase{SIGFPE, "SIGFPE"},
                                           SignalCase{SIGBUS, "SIGBUS"},
                                           SignalCase{SIGILL, "SIGILL"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Unbounded recursion overflows the stack; the note still comes, from the
// handler's own stack.
[[gnu::noinline]] int Recurse(int depth) {
    // volatile makes each call keep and touch its own 1024-byte array; depth only grows from zero,
    // so the early return is never taken and the recursion goes on until the stack overflows.
    volatile char pad[1024];
    pad[0] = static_cast<char>(depth);
    if (pad[0] == 1 && depth < 0) return 0;
    return Recurse(depth + 1) + pad[0];
}

TEST_F(CrashReporter, AStackOverflowIsNotedToo) {
    // The overflow itself raises SIGSEGV, and with an empty folder only the stderr text is
    // checked.
    EXPECT_EXIT(
        {
            crash::install({"Trevalinor", "1.6.1", ""});
            Recurse(0);
        },
        ::testing::KilledBySignal(SIGSEGV), "stopped by fatal signal 11 \\(SIGSEGV\\)");
}

TEST_F(CrashReporter, WithoutAFolderOnlyStderrGetsTheNote) {
    EXPECT_EXIT(Crash("", SIGSEGV), ::testing::KilledBySignal(SIGSEGV), "fatal signal 11");
    // Notes runs in the parent after the child has ended, so an empty folder shows that nothing
    // was written there.
    EXPECT_TRUE(Notes().empty());
}

// SA_RESTORER, which glibc sets on the handlers it installs (not in <signal.h>).
constexpr int RestorerFlag = 0x04000000;

TEST_F(CrashReporter, UninstallPutsBackTheHandlersThatWereThere) {
    struct sigaction before {};
    // sigaction with a null new action only reads the handler in place.
    ASSERT_EQ(sigaction(SIGSEGV, nullptr, &before), 0);
    ASSERT_TRUE(crash::install({"Trevalinor", "1.6.1", Folder.string()}));
    EXPECT_TRUE(crash::isInstalled());
    struct sigaction during {};
    sigaction(SIGSEGV, nullptr, &during);
    // install has to replace the SIGSEGV handler, and uninstall has to restore exactly the one
    // read before.
    EXPECT_NE(during.sa_handler, before.sa_handler);
    crash::uninstall();
    EXPECT_FALSE(crash::isInstalled());
    struct sigaction after {};
    sigaction(SIGSEGV, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
    // The C library adds its restorer flag to every handler it installs.
    EXPECT_EQ(after.sa_flags & ~RestorerFlag, before.sa_flags & ~RestorerFlag);
}

}  // namespace
