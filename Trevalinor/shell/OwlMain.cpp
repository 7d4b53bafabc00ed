/*
 * Runs the program in a fixed order through replaceable steps: install the reporter, make and run
 * the application, destroy it, then uninstall.
 */
#include "Trevalinor/shell/OwlMain.h"

#include "Trevalinor/shell/InstallCrashReporter.h"
#include "Trevalinor/shell/TalvioApp.h"

ProgramSteps ProgramSteps::Default() {
    return {InstallCrashReporter, UninstallCrashReporter,
            [](const std::string& programPath, const std::string& startFile) {
                return std::make_unique<TTalvioApp>(programPath, startFile);
            }};
}

int RunProgram(int argc, char* argv[], const ProgramSteps& steps) {
    // Both arguments fall back to empty strings when absent or null, because building a
    // std::string from a null pointer is undefined.
    const std::string programPath = argc > 0 && argv[0] ? argv[0] : "";
    steps.Install(programPath);
    const std::string startFile = argc > 1 && argv[1] ? argv[1] : "";
    int result = 0;
    {
        // The inner block destroys the application before Uninstall runs.
        std::unique_ptr<TTalvioApp> app = steps.MakeApplication(programPath, startFile);
        result = app->Run();
    }
    steps.Uninstall();
    return result;
}

int OwlMain(int argc, char* argv[]) {
    return RunProgram(argc, argv, ProgramSteps::Default());
}
