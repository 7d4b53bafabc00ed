/*
 * Hands the crash reporter the program's name, its version and the system object's temporary path,
 * and removes the reporter again on request.
 */
#include "Trevalinor/shell/InstallCrashReporter.h"

#include "ornShared/System.h"
#include "platform/crash/CrashReporter.h"

void InstallCrashReporter(const std::string& /*programPath*/) {
    crash::install(
        {ProgramName, ProgramVersion, ornShared::System::instance().tempPath().string()});
}

void UninstallCrashReporter() {
    crash::uninstall();
}
