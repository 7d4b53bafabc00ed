// The application object goes before main returns, with the Qt application
// inside it: a run that showed a file dialog ends with exit status 0, not in
// Qt's exit handlers. The fault showed on a real X server only, so the run
// happens on a virtual one (Xvfb), and the test is skipped where there is none.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

// A program found on the search path, or empty.
std::string OnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/bin:/bin";
    folders += ':';
    for (std::size_t start = 0, end; (end = folders.find(':', start)) != std::string::npos;
         start = end + 1) {
        const std::string candidate = folders.substr(start, end - start) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

// An X server of its own on a free display, stopped when the object goes.
class VirtualDisplay {
public:
    VirtualDisplay() {
        const std::string xvfb = OnPath("Xvfb");
        int fds[2];
        if (xvfb.empty() || pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const std::string fd = std::to_string(fds[1]);
        std::vector<std::string> args = {xvfb, "-displayfd", fd,          "-screen",
                                         "0",  "800x600x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        const bool started =
            posix_spawn(&Server, xvfb.c_str(), &actions, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        // The server writes its display number once it listens; one that does
        // not within ten seconds is given up.
        std::string number;
        char c;
        pollfd ready{fds[0], POLLIN, 0};
        while (started && poll(&ready, 1, 10000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (!number.empty()) Name = ":" + number;
    }
    ~VirtualDisplay() {
        if (Server <= 0) return;
        kill(Server, SIGTERM);
        waitpid(Server, nullptr, 0);
    }
    const std::string& name() const { return Name; }

private:
    pid_t Server = 0;
    std::string Name;
};

TEST(Application, ARunThatShowedAFileDialogEndsCleanly) {
    VirtualDisplay display;
    if (display.name().empty()) GTEST_SKIP() << "no Xvfb to run on";
    const std::string program = TREVALINOR_APPLICATION_EXIT_CHECK;
    // No desktop session bus: it could keep the run waiting. The leak checker
    // stays on (with the suppressions ctest passes on): a leak fails the run.
    const std::vector<std::string> own = {"DISPLAY=" + display.name(), "QT_QPA_PLATFORM=xcb",
                                          "DBUS_SESSION_BUS_ADDRESS=disabled:", "NO_AT_BRIDGE=1"};
    std::vector<std::string> env = own;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('=') + 1);
        bool replaced = false;
        for (const std::string& mine : own) replaced = replaced || mine.rfind(name, 0) == 0;
        if (!replaced) env.push_back(entry);
    }
    std::vector<char*> envp;
    for (std::string& entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, envp.data()), 0);
    // A run that hangs fails the test rather than holding the suite.
    int status = 0;
    pid_t ended = 0;
    for (int tenths = 0; tenths < 600 && ended == 0; ++tenths) {
        ended = waitpid(child, &status, WNOHANG);
        if (ended == 0) usleep(100000);
    }
    if (ended == 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        FAIL() << "the run did not end within a minute";
    }
    ASSERT_EQ(ended, child);
    EXPECT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
