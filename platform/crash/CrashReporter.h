#pragma once

// The crash-reporter stand-in. install() catches the fatal signals (SIGSEGV,
// SIGBUS, SIGFPE, SIGILL, SIGABRT); on one, the handler writes a one-line note
// ("<name> <version>: stopped by fatal signal N (NAME) in process P.") to
// stderr and, when a folder was given, into a new file crash-<pid>-<time>.txt
// there (mode 0600), then lets the signal end the process as it would have.
// The handler uses only async-signal-safe calls and runs on its own stack, so
// a stack overflow is noted too. Nothing is sent anywhere.

#include <string>

namespace crash {

struct InstallInfo {
    std::string appName;
    std::string appVersion;
    // Where the note file goes (the program's private folder); empty: stderr only.
    std::string noteFolder;
};

// True when the handlers are in place. Installing again replaces the first
// installation. Names longer than the handler's fixed buffers are cut; a
// folder too long for them leaves the note on stderr only.
bool install(const InstallInfo& info);
// Puts back the handlers and signal stack that were there before install().
void uninstall();
bool isInstalled();

}  // namespace crash
