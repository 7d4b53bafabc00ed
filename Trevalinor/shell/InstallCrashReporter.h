#pragma once

// The program's install and uninstall points of the crash reporter: the main
// function installs it before anything else and uninstalls it after the
// application is gone. A fatal signal then leaves a note naming the program
// and its version on stderr and in the program's private temporary folder;
// no report leaves the machine.

#include <string>

constexpr const char* ProgramName = "Trevalinor";
constexpr const char* ProgramVersion = "1.6.1";

// programPath: the program's own path (argv[0]). The stand-in needs nothing
// from it. A reporter that cannot be installed is ignored: the program runs
// the same without one.
void InstallCrashReporter(const std::string& programPath);
void UninstallCrashReporter();
