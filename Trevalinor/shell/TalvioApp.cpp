/*
 * Builds and runs the application object. The constructor fixes the program folder and the core's
 * temporary folder. InitMainWindow assembles the MDI frame with its status bar, tool bar, icons,
 * accelerators and menu. InitInstance then asks the client to open the start file once the frame
 * exists. The client reaches back here through dynamic casts for recent files, help paths and
 * status text.
 */
#include "Trevalinor/shell/TalvioApp.h"

#include <boost/filesystem/operations.hpp>

#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/resources/ResourceIds.h"
#include "Trevalinor/resources/ToolBar.h"
#include "Trevalinor/shell/InstallCrashReporter.h"
#include "Trevalinor/shell/client/TalvioMDIClient.h"
#include "ornShared/Path.h"
#include "ornShared/System.h"
#include "platform/owl/DecoratedMDIFrame.h"
#include "platform/owl/Gadgets.h"
#include "platform/owl/Printer.h"
#include "tlCore/files/FileManager.h"

DEFINE_RESPONSE_TABLE1(TTalvioApp, owl::TApplication)
EV_COMMAND_ENABLE(CM_EXIT, CeExit), END_RESPONSE_TABLE;

// The recent-file base keeps RecentFilesCount (5) entries stored under RecentFilesKey.
TTalvioApp::TTalvioApp(const std::string& programPath, const std::string& startFile)
    : owl::TApplication(""),
      owl::TRecentFiles(RecentFilesKey, RecentFilesCount, 255, true),
      StartFile(startFile) {
    InitFolders(programPath);
}

// The printer goes first, then the recent-file list, then the application
// with its main window.
TTalvioApp::~TTalvioApp() {
    Printer.reset();
}

void TTalvioApp::InitFolders(const std::string& programPath) {
    boost::filesystem::path program = ornShared::Path(programPath).get();
    boost::system::error_code error;
    // A program started through the search path names no folder.
    if (!program.has_parent_path())
        program = boost::filesystem::read_symlink("/proc/self/exe", error);
    // Errors land in error instead of being thrown, so a failed lookup gives a short or empty
    // folder rather than an exception; for example bin/trevalinor started in /opt gives /opt/bin.
    ProgramFolder = boost::filesystem::absolute(program, error).parent_path().string();

    // The core's scratch files go into a folder of this user's only; no empty
    // path is handed on.
    const ornShared::Path temporary = ornShared::System::privateTempFolder();
    if (!temporary.empty()) kxCore::FileManager::instance().tempPath(temporary.string());
}

// An empty page gives ProgramFolder + "/Help/HelpMain.html"; a page must bring its own leading
// slash, so "/x.html" gives ProgramFolder + "/Help/x.html".
std::string TTalvioApp::GetHelpPath(const std::string& page) const {
    return ProgramFolder + "/Help" + (page.empty() ? std::string("/HelpMain.html") : page);
}

// The command's menu text is the file name; a failed lookup or a missing MDI client opens nothing,
// and the answer is 0 either way.
long TTalvioApp::OpenRecentFile(int id, long) {
    std::string fileName;
    if (!GetMenuText(id, fileName)) return 0;
    owl::TFrameWindow* frame = GetMainWindow();
    if (auto* client = dynamic_cast<TTalvioMDIClient*>(frame ? frame->GetClientWindow() : nullptr))
        client->OpenFile(fileName, true);
    return 0;
}

// A null text clears the gadget; before the status bar exists the call does nothing.
void TTalvioApp::SetStatusText(const char* text) {
    if (StatusText) StatusText->SetText(text ? text : "");
}

// The base call builds the main window first, so the client exists when the start file is asked
// for.
void TTalvioApp::InitInstance() {
    owl::TApplication::InitInstance();
    owl::TFrameWindow* frame = GetMainWindow();
    if (auto* client = dynamic_cast<TTalvioMDIClient*>(frame ? frame->GetClientWindow() : nullptr))
        client->OpenStartFile();
}

void TTalvioApp::InitMainWindow() {
    // Minimised without activation stays so; any other request opens the frame normally.
    const int show = GetCmdShow();
    // SW_SHOWMAXIMIZED, for example, becomes SW_SHOWNORMAL, while 0 is left as it is.
    if (show != 0 && show != owl::SW_SHOWMINNOACTIVE) SetCmdShow(owl::SW_SHOWNORMAL);

    const std::string title = std::string("Brennick ") + ProgramName + " V" + ProgramVersion;
    // The client, the frame, the bars and the gadgets are made with new and handed to their owners
    // (frame, status bar, tool bar), so none of them is deleted here.
    auto* client = new TTalvioMDIClient(StartFile);
    auto* frame = new owl::TDecoratedMDIFrame(title, IDM_MAIN, *client, true);
    owl::TGadgetWindow::EnableFlatStyle(0xFFFF);

    StatusBar = new owl::TStatusBar(frame, owl::TGadget::Recessed, owl::TStatusBar::NoIndicators,
                                    16, "Arial");
    StatusText = new owl::TTextGadget(0, owl::TGadget::Recessed, owl::TTextGadget::Left, 20, "");
    StatusBar->Insert(*StatusText);
    frame->Insert(*StatusBar, owl::TDecoratedMDIFrame::Bottom);

    auto* toolBar = new owl::TControlBar(frame, owl::TGadgetWindow::Horizontal,
                                         new owl::TGadgetWindowFont(10, false, false));
    // A zero command in the layout marks a separator of width 6; every other entry becomes a
    // command button with its glyph.
    for (const ToolBarEntry& entry : ToolBarLayout()) {
        if (entry.Command == 0) {
            toolBar->Insert(*new owl::TSeparatorGadget(6));
        } else {
            // Made enabled: a button shares its command's state with the menu
            // item, and the enablers grey what has no window to run it.
            toolBar->Insert(*new owl::TButtonGadget(entry.Glyph, entry.Command,
                                                    owl::TButtonGadget::Command, true,
                                                    owl::TButtonGadget::Up, false));
        }
    }
    frame->Insert(*toolBar, owl::TDecoratedMDIFrame::Top);

    frame->SetIcon(GetModule(), IDI_TREVALINOR);
    frame->SetIconSm(GetModule(), IDI_TREVALINOR);
    frame->AssignAccelTable(IDA_MAIN);
    SetMainWindow(frame);
    frame->SetMenuDescr(IDM_MAIN);
}
