#pragma once

// The program's main function and the order of its run: the crash reporter
// is installed before anything else, the application is made with the start
// file (the first argument after the program's path; further ones are
// ignored), its message loop runs, the application is destroyed, and the
// crash reporter is uninstalled last. The result is the loop's exit code.

#include <functional>
#include <memory>
#include <string>

class TTalvioApp;

// The steps around the application; tests replace them to watch the order.
struct ProgramSteps {
    std::function<void(const std::string& programPath)> Install;
    std::function<void()> Uninstall;
    std::function<std::unique_ptr<TTalvioApp>(const std::string& programPath,
                                              const std::string& startFile)>
        MakeApplication;

    // The crash reporter's points and a TTalvioApp.
    static ProgramSteps Default();
};

int RunProgram(int argc, char* argv[], const ProgramSteps& steps);

int OwlMain(int argc, char* argv[]);
