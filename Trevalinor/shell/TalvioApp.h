#pragma once

// TTalvioApp: the application object, alive for the whole run. It builds the
// main window (an MDI frame with menu 999, accelerators 1000, a tool bar, a
// status bar and the program's MDI client), keeps the recent-file list of 5
// files between runs, and knows the program's folder and its help page.

#include <memory>
#include <string>

#include "platform/owl/Application.h"
#include "platform/owl/RecentFiles.h"

namespace owl {
class TPrinter;
class TStatusBar;
class TTextGadget;
}  // namespace owl

constexpr const char* RecentFilesKey = "SOFTWARE\\Trevalinor\\Trevalinor";
constexpr int RecentFilesCount = 5;

class TTalvioApp : public owl::TApplication, public owl::TRecentFiles {
public:
    // programPath: the program's own path; startFile: a file to open at start, or empty.
    TTalvioApp(const std::string& programPath, const std::string& startFile);
    ~TTalvioApp() override;

    void InitMainWindow() override;
    // The main window shows first, then the start file opens.
    void InitInstance() override;
    // The program folder, and the core's folder for temporary files: the
    // program's private folder inside the system temporary folder.
    void InitFolders(const std::string& programPath);
    // The program folder + "/Help" + page; no page means "/HelpMain.html".
    std::string GetHelpPath(const std::string& page = "") const;
    // Opens the remembered file of a recent-file command; answers 0.
    long OpenRecentFile(int id, long lParam = 0);
    void SetStatusText(const char* text);

    owl::TStatusBar* StatusBar = nullptr;    // owned by the main window
    owl::TTextGadget* StatusText = nullptr;  // owned by the status bar
    const std::string StartFile;
    std::string ProgramFolder;
    std::unique_ptr<owl::TPrinter> Printer;  // made by the first print or page set-up
    bool Printing = false;

    DECLARE_RESPONSE_TABLE(TTalvioApp);
};
