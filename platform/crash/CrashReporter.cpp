/*
 * Catches the fatal signals with a handler that writes a crash note to stderr and, optionally, to
 * a new file, then re-raises the signal. install copies the names and folder into fixed static
 * buffers, sets an alternate signal stack and saves the previous stack and actions in state, which
 * uninstall puts back; the handler reads only state and builds its text in fixed buffers on its
 * stack.
 */
#include "platform/crash/CrashReporter.h"

#include <fcntl.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstring>

namespace crash {

namespace {

// The order here is the order of state.previous, which install and uninstall index in step.
constexpr std::array<int, 5> fatalSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Everything the handler needs, prepared at install: it may not allocate.
struct State {
    bool installed = false;
    char prefix[128] = {};
    // install fills it only when the folder leaves 64 characters spare, room for the file name the
    // handler appends.
    char folder[3072] = {};
    std::array<struct sigaction, fatalSignals.size()> previous{};
    stack_t previousStack{};
};

State state;
alignas(16) char handlerStack[64 * 1024];

const char* signalName(int sig) {
    switch (sig) {
        case SIGSEGV:
            return "SIGSEGV";
        case SIGBUS:
            return "SIGBUS";
        case SIGFPE:
            return "SIGFPE";
        case SIGILL:
            return "SIGILL";
        case SIGABRT:
            return "SIGABRT";
        default:
            return "signal";
    }
}

// A text being built in a fixed buffer; what does not fit is dropped.
struct Line {
    char text[4096];
    std::size_t size = 0;

    // Stops one short of the buffer, so the terminating '\0' always fits.
    void add(const char* s) {
        while (*s && size + 1 < sizeof text) text[size++] = *s++;
        text[size] = '\0';
    }
    void add(unsigned long value) {
        char digits[24];
        std::size_t n = 0;
        // Digits come out least significant first and are copied back in reverse; the do loop
        // still writes "0" for zero.
        do {
            digits[n++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value != 0);
        while (n > 0 && size + 1 < sizeof text) text[size++] = digits[--n];
        text[size] = '\0';
    }
};

void writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        // Gives up on any error or zero-byte write, an interrupted one included, rather than loop.
        if (n <= 0) return;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

void onFatalSignal(int sig) {
    const unsigned long pid = static_cast<unsigned long>(::getpid());
    Line note;
    note.add(state.prefix);
    note.add(": stopped by fatal signal ");
    note.add(static_cast<unsigned long>(sig));
    note.add(" (");
    note.add(signalName(sig));
    note.add(") in process ");
    note.add(pid);
    note.add(".\n");
    writeAll(STDERR_FILENO, note.text, note.size);

    if (state.folder[0] != '\0') {
        Line path;
        path.add(state.folder);
        path.add("/crash-");
        path.add(pid);
        path.add("-");
        path.add(static_cast<unsigned long>(::time(nullptr)));
        path.add(".txt");
        const int fd =
            ::open(path.text, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            writeAll(fd, note.text, note.size);
            ::close(fd);
            Line where;
            where.add("Crash note: ");
            where.add(path.text);
            where.add("\n");
            writeAll(STDERR_FILENO, where.text, where.size);
        }
    }
    // SA_RESETHAND has put back the default action: the signal ends the process.
    ::raise(sig);
}

void copyCut(char* to, std::size_t capacity, const std::string& from) {
    // Keeps one byte for the terminator: with capacity 128, a 200-character text keeps its first
    // 127.
    const std::size_t n = from.size() < capacity - 1 ? from.size() : capacity - 1;
    std::memcpy(to, from.data(), n);
    to[n] = '\0';
}

}  // namespace

bool install(const InstallInfo& info) {
    // Restoring first means state.previous never records this handler as its own predecessor.
    if (state.installed) uninstall();
    copyCut(state.prefix, sizeof state.prefix, info.appName + " " + info.appVersion);
    state.folder[0] = '\0';
    if (info.noteFolder.size() < sizeof state.folder - 64)
        copyCut(state.folder, sizeof state.folder, info.noteFolder);

    stack_t stack{};
    stack.ss_sp = handlerStack;
    stack.ss_size = sizeof handlerStack;
    stack.ss_flags = 0;
    if (::sigaltstack(&stack, &state.previousStack) != 0) return false;

    struct sigaction action {};
    action.sa_handler = onFatalSignal;
    sigemptyset(&action.sa_mask);
    // SA_NODEFER leaves the signal unblocked inside the handler, so the raise at its end is
    // delivered at once under the restored default action.
    action.sa_flags = SA_ONSTACK | SA_RESETHAND | SA_NODEFER;
    for (std::size_t i = 0; i < fatalSignals.size(); ++i) {
        if (::sigaction(fatalSignals[i], &action, &state.previous[i]) != 0) {
            // Rolls back the signals already replaced and the stack, so a failed install leaves
            // the earlier setup in place.
            for (std::size_t k = 0; k < i; ++k)
                ::sigaction(fatalSignals[k], &state.previous[k], nullptr);
            ::sigaltstack(&state.previousStack, nullptr);
            return false;
        }
    }
    state.installed = true;
    return true;
}

void uninstall() {
    if (!state.installed) return;
    for (std::size_t i = 0; i < fatalSignals.size(); ++i)
        ::sigaction(fatalSignals[i], &state.previous[i], nullptr);
    stack_t current{};
    // Only a stack that is not in use can be replaced.
    if (::sigaltstack(nullptr, &current) == 0 && !(current.ss_flags & SS_ONSTACK))
        ::sigaltstack(&state.previousStack, nullptr);
    state.installed = false;
}

bool isInstalled() {
    return state.installed;
}

}  // namespace crash
