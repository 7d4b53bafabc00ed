// The program's start and end, its folders, help, About, Exit and the
// recent-file list.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDesktopServices>
#include <QTextBrowser>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/resources/ResourceIds.h"
#include "Trevalinor/shell/FileDialogs.h"
#include "Trevalinor/shell/InstallCrashReporter.h"
#include "Trevalinor/shell/OwlMain.h"
#include "Trevalinor/shell/client/TalvioMDIClient.h"
#include "platform/crash/CrashReporter.h"
#include "platform/owl/Menu.h"
#include "tests/Trevalinor/shell/ShellFixtures.h"
#include "tests/support/core/CoreReset.h"
#include "tests/support/graphics/TempFile.h"
#include "tests/support/gui/Driver.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/files/FileManager.h"

namespace {

using shellTest::DataFile;
using shellTest::TestApp;
using shellTest::TestWindow;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class TalvioAppTest : public testSupport::CleanCoreTest {};

// The trace is a function-local static, so it outlives every TracedApp and every step that writes
// to it. Each test clears it before running.
std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

// An application that notes its life and leaves its loop as soon as it runs.
class TracedApp : public TestApp {
public:
    // Records whether the crash reporter is installed at construction time, which shows that the
    // install step ran before the app was made.
    TracedApp(const std::string& programPath, const std::string& startFile)
        : TestApp(startFile, programPath) {
        Trace().push_back(std::string("construct, crash reporter ") +
                          (crash::isInstalled() ? "on" : "off") + ", start file '" + startFile +
                          "'");
    }
    ~TracedApp() override { Trace().push_back("destroy"); }
    void InitMainWindow() override {
        TestApp::InitMainWindow();
        Trace().push_back("main window");
        // A zero-delay timer fires only once the event loop runs. So "loop" comes after "main
        // window", and the quit message ends Run straight away.
        QTimer::singleShot(0, [this] {
            Trace().push_back("loop");
            PostQuitMessage(0);
        });
    }
};

// The three steps in ProgramSteps order: install with the program path, uninstall, and make the
// app from the path and the start file. Each step writes to the trace, so the test can check the
// order around the app's life.
ProgramSteps TracedSteps() {
    return {[](const std::string& path) {
                Trace().push_back("install " + path);
                InstallCrashReporter(path);
            },
            [] {
                UninstallCrashReporter();
                Trace().push_back(std::string("uninstall, crash reporter ") +
                                  (crash::isInstalled() ? "on" : "off"));
            },
            [](const std::string& path, const std::string& start) {
                return std::make_unique<TracedApp>(path, start);
            }};
}

int RunTraced(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    // The pointers point into the local copies in arguments, which live until RunProgram returns.
    // A null pointer ends the list as it ends main's argv, and argc counts only the real
    // arguments.
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    return RunProgram(static_cast<int>(arguments.size()), argv.data(), TracedSteps());
}

// The reporter is installed before construction and removed after destruction. After the run,
// neither an application object nor a dataset is left.
TEST_F(TalvioAppTest, StartAndEndRunInOrderInsideTheCrashReporter) {
    Trace().clear();
    EXPECT_EQ(RunTraced({"/opt/trevalinor/bin/Trevalinor"}), 0);
    EXPECT_THAT(Trace(), ElementsAre("install /opt/trevalinor/bin/Trevalinor",
                                     "construct, crash reporter on, start file ''", "main window",
                                     "loop", "destroy", "uninstall, crash reporter off"));
    EXPECT_EQ(owl::GetApplicationObject(), nullptr);
    EXPECT_EQ(kxCore::DataManager::instance().getDatasetCount(), 0u);
}

// Only the first file reaches the app as its start file. One Dataset Information message and one
// dataset, named after that file, show that the second file was not opened.
TEST_F(TalvioAppTest, TheFirstArgumentIsOpenedAtStartAndFurtherOnesAreIgnored) {
    DataFile file;
    DataFile other;
    owl::testing::Driver driver;
    driver.ExpectMessage(owl::IDOK);
    Trace().clear();
    EXPECT_EQ(RunTraced({"Trevalinor", file.Name(), other.Name()}), 0);
    ASSERT_GE(Trace().size(), 2u);
    EXPECT_EQ(Trace()[1], "construct, crash reporter on, start file '" + file.Name() + "'");
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].Caption, "Dataset Information");
    EXPECT_THAT(driver.Messages()[0].Text, HasSubstr("Total Data : 3"));
    kxCore::DataManager& data = kxCore::DataManager::instance();
    ASSERT_EQ(data.getDatasetCount(), 1u);
    EXPECT_EQ(data.getDatasetName(data.getDatasetIdFromIndex(0)).getFullName(), file.Name());
}

// --- Folders ---

// Sets or clears environment variables for one test.
class Environment {
public:
    // The first value seen for a name is saved once, with nullopt for an unset variable. Later Set
    // calls for the same name therefore cannot overwrite what the destructor restores.
    void Set(const char* name, const char* value) {
        if (!Saved.count(name)) {
            const char* old = std::getenv(name);
            Saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    // Puts back every variable that Set touched, and unsets the ones that were unset before.
    ~Environment() {
        for (const auto& [name, value] : Saved) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::optional<std::string>> Saved;
};

// With the default program path, the folder is its parent and the help pages sit under Help in it.
// A relative path is resolved against the working folder. A bare name, as when started through the
// search path, is taken from the running executable's link in /proc.
TEST_F(TalvioAppTest, TheProgramFolderIsThePathsParentMadeAbsolute) {
    TestApp app;
    EXPECT_EQ(app.ProgramFolder, "/opt/trevalinor/bin");
    EXPECT_EQ(app.GetHelpPath(), "/opt/trevalinor/bin/Help/HelpMain.html");
    EXPECT_EQ(app.GetHelpPath("/Plots.html"), "/opt/trevalinor/bin/Help/Plots.html");
    app.InitFolders("bin/Trevalinor");
    EXPECT_EQ(app.ProgramFolder, (std::filesystem::current_path() / "bin").string());
    // Started through the search path: the folder of the running program.
    app.InitFolders("Trevalinor");
    EXPECT_EQ(app.ProgramFolder,
              std::filesystem::read_symlink("/proc/self/exe").parent_path().string());
}

// TMPDIR and TEMP are removed so that TMP alone decides. The core's temporary folder is made
// directly inside TMP. Once TMP is set empty, InitFolders falls back to a folder directly under
// /tmp, which is still not empty.
TEST_F(TalvioAppTest, TheCoresTemporaryFolderIsPrivateAndNeverEmpty) {
    testSupport::TempFile marker;
    const std::string tmp = marker.path().parent_path().string();
    Environment environment;
    environment.Set("TMPDIR", nullptr);
    environment.Set("TEMP", nullptr);
    environment.Set("TMP", tmp.c_str());
    TestApp app;
    const std::string inTmp = kxCore::FileManager::instance().tempPath();
    EXPECT_EQ(std::filesystem::path(inTmp).parent_path().string(), tmp);
    struct stat info {};
    ASSERT_EQ(::stat(inTmp.c_str(), &info), 0);
    // The 0777 mask keeps only the permission bits, so only owner read, write and search may be
    // set.
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    environment.Set("TMP", "");
    app.InitFolders("/opt/trevalinor/bin/Trevalinor");
    const std::string fallback = kxCore::FileManager::instance().tempPath();
    EXPECT_FALSE(fallback.empty());
    EXPECT_EQ(std::filesystem::path(fallback).parent_path().string(), "/tmp");
}

// --- Help and About ---

TEST_F(TalvioAppTest, AMissingHelpPageGivesTheHelpMessage) {
    // With a program folder that does not exist, there is no help page, so CM_HELP shows the error
    // message box instead.
    TestApp app("", "/nonexistent/folder/Trevalinor");
    app.InitMainWindow();
    app.GetMainWindow()->Create();
    owl::testing::Driver driver;
    driver.ExpectMessage(owl::IDOK);
    app.GetMainWindow()->EvCommand(CM_HELP);
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].Caption, "Trevalinor help");
    EXPECT_EQ(driver.Messages()[0].Text, "An error occurred opening help.");
}

TEST_F(TalvioAppTest, TheHelpPageOpensAsAFileUrl) {
    // A scratch folder, named after a temporary file's path, holds Help/HelpMain.html, so the
    // default help path exists for this app. The folder is removed at the end.
    const std::filesystem::path folder = testSupport::TempFile().path().string() + "-program";
    std::filesystem::create_directories(folder / "Help");
    std::ofstream(folder / "Help" / "HelpMain.html") << "<html><body>Help</body></html>";
    TestApp app("", (folder / "Trevalinor").string());
    app.InitMainWindow();
    app.GetMainWindow()->Create();
    // The desktop's handler of file URLs stands aside: the page goes to a
    // browser widget of the test, which remembers it.
    QTextBrowser browser;
    // The file URL handler is pointed at the browser's setSource slot and reset straight after
    // CM_HELP, so the test sees the URL and no desktop viewer opens.
    QDesktopServices::setUrlHandler("file", &browser, "setSource");
    app.GetMainWindow()->EvCommand(CM_HELP);
    QDesktopServices::unsetUrlHandler("file");
    EXPECT_EQ(browser.source(), QUrl::fromLocalFile(QString::fromStdString(app.GetHelpPath())));
    std::filesystem::remove_all(folder);
}

// The dialog's callback reads the window's Suspended flag while About is open. The flag is set
// then and cleared once the dialog returns.
TEST_F(TalvioAppTest, AboutRunsInsideTheModalBracket) {
    TestApp app;
    app.InitMainWindow();
    app.GetMainWindow()->Create();
    auto& client = dynamic_cast<TTalvioMDIClient&>(*app.GetMainWindow()->GetClientWindow());
    auto* window = new TestWindow(client, 2, TWindowKind::Data);
    window->Create();
    bool suspended = false;
    owl::testing::Driver driver;
    driver.ExpectDialog(IDD_ABOUT)
        .Do([&](owl::TWindow&) { suspended = window->Suspended; })
        .Press(owl::IDOK);
    app.GetMainWindow()->EvCommand(CM_ABOUT);
    EXPECT_TRUE(suspended);
    EXPECT_FALSE(window->Suspended);
}

// --- Exit ---

TEST_F(TalvioAppTest, ExitRefusedByAWindowKeepsTheProgramRunningWithNothingLost) {
    // Everything happens inside Run's event loop. The first timer makes a window that refuses to
    // close and asks to exit. A second timer 20 ms later finds the window and the dataset still
    // there, allows the close, and asks to exit again, which ends Run with 0.
    DataFile file;
    owl::testing::Driver driver;
    // The start file's Dataset Information message needs an answer before the app opens the file.
    driver.ExpectMessage(owl::IDOK);
    TestApp app(file.Name());
    TestWindow* window = nullptr;
    bool runningAfterRefusal = false;
    int askedBeforeExit = 0;
    QTimer::singleShot(0, [&] {
        owl::TFrameWindow* frame = app.GetMainWindow();
        auto& client = dynamic_cast<TTalvioMDIClient&>(*frame->GetClientWindow());
        window = new TestWindow(client, 2, TWindowKind::Data,
                                kxCore::DataManager::instance().getCurrDatasetId());
        window->Create();
        window->AllowClose = false;
        frame->EvCommand(CM_EXIT);
        QTimer::singleShot(20, [&, frame] {
            runningAfterRefusal = true;
            // CloseAsked is read before the second exit, so it counts only the question from the
            // refused exit, which must be exactly one.
            askedBeforeExit = window->CloseAsked;
            EXPECT_TRUE(window->IsWindow());
            EXPECT_EQ(kxCore::DataManager::instance().getDatasetCount(), 1u);
            window->AllowClose = true;
            frame->EvCommand(CM_EXIT);
        });
    });
    EXPECT_EQ(app.Run(), 0);
    EXPECT_TRUE(runningAfterRefusal);
    EXPECT_EQ(askedBeforeExit, 1);
}

// --- Recent files ---

TEST_F(TalvioAppTest, TheRecentFileListKeepsTheFiveNewestAboveExit) {
    // Six opened files keep the five newest, newest first, on menu ids 31990 to 31994 just above
    // Exit. The third entry, 31992, therefore shows files[3] as "&3 " followed by its name.
    TestApp app;
    app.InitMainWindow();
    owl::TFrameWindow* frame = app.GetMainWindow();
    frame->Create();
    auto& client = dynamic_cast<TTalvioMDIClient&>(*frame->GetClientWindow());
    std::vector<std::unique_ptr<DataFile>> files;
    owl::testing::Driver driver;
    for (int i = 0; i < 6; ++i) {
        files.push_back(std::make_unique<DataFile>());
        driver.ExpectMessage(owl::IDOK);
        EXPECT_TRUE(client.OpenFile(files.back()->Name(), true).good());
    }
    EXPECT_THAT(app.GetFiles(), ElementsAre(files[5]->Name(), files[4]->Name(), files[3]->Name(),
                                            files[2]->Name(), files[1]->Name()));
    frame->UpdateCommandStates();
    EXPECT_THAT(frame->GetMenu()->GetPopupIds(0),
                ElementsAre(CM_NEWDATASET, CM_OPENIMPORT, CM_INSERT, CM_SAVE, CM_SAVEAS, 0, 0, 0,
                            CM_PAGESETUP, CM_PRINT, 0, 31990, 31991, 31992, 31993, 31994, CM_EXIT));
    EXPECT_EQ(frame->GetMenu()->GetMenuString(31992), "&3 " + files[3]->Name());

    // Choosing an entry opens its file again and puts it on top.
    driver.ExpectMessage(owl::IDOK);
    // Choosing the third entry opens files[3] again, making a seventh dataset, and moves it to the
    // front while the other four keep their order.
    frame->EvCommand(31992);
    EXPECT_EQ(kxCore::DataManager::instance().getDatasetCount(), 7u);
    EXPECT_THAT(app.GetFiles(), ElementsAre(files[3]->Name(), files[5]->Name(), files[4]->Name(),
                                            files[2]->Name(), files[1]->Name()));
}

// A text file read through a format's filter is read again in that format
// when it is chosen from the list (its name alone does not tell the format).
TEST_F(TalvioAppTest, ARecentTextFileReopensInTheFormatItWasOpenedWith) {
    TestApp app;
    app.InitMainWindow();
    owl::TFrameWindow* frame = app.GetMainWindow();
    frame->Create();
    testSupport::TempFile file(".txt");
    std::ofstream(file.name()) << "AD\n 120 30\n 130 40\n";
    owl::TOpenSaveDialog::TData unused;
    FileFormatList formats;
    SetupFileDialog(unused, FileKindDataOpen, true, formats);
    // The filter index handed to the driver is the stereonet format's position in the dialog's
    // format list plus one. The text is read in that format and not guessed from its name.
    const auto stereonet = std::find_if(formats.begin(), formats.end(), [](const auto& entry) {
        return entry.first == kxCore::Stereonet_Format;
    });
    ASSERT_NE(stereonet, formats.end());
    owl::testing::Driver driver;
    driver.ExpectFileOpen(file.name(), int(stereonet - formats.begin()) + 1);
    driver.ExpectMessage(owl::IDOK);
    frame->EvCommand(CM_OPENIMPORT);
    driver.ExpectMessage(owl::IDOK);
    // Entry 31990, the newest entry, reopens the file without a file dialog, giving a second
    // Dataset Information message and a second dataset.
    frame->EvCommand(31990);
    ASSERT_EQ(driver.Messages().size(), 2u);
    EXPECT_EQ(driver.Messages()[1].Caption, "Dataset Information");
    EXPECT_EQ(kxCore::DataManager::instance().getDatasetCount(), 2u);
    // The list is kept between runs with the format.
    TestApp again;
    again.SetStorageFile(app.StorageFile());
    EXPECT_EQ(again.GetMenuTag(file.name()), app.GetMenuTag(file.name()));
    EXPECT_FALSE(app.GetMenuTag(file.name()).empty());
}

// Two entries are saved. Then the newer file's object is reset, which removes its file from disk.
// Choosing the top entry reports the missing name on a line of its own and drops it from the list,
// keeping the other entry and making no dataset.
TEST_F(TalvioAppTest, ARecentFileThatHasGoneIsReportedAndRemoved) {
    TestApp app;
    app.InitMainWindow();
    owl::TFrameWindow* frame = app.GetMainWindow();
    frame->Create();
    auto kept = std::make_unique<DataFile>();
    auto gone = std::make_unique<DataFile>();
    const std::string goneName = gone->Name();
    app.SaveMenuChoice(kept->Name());
    app.SaveMenuChoice(goneName);
    gone.reset();
    owl::testing::Driver driver;
    driver.ExpectMessage(owl::IDOK);
    frame->EvCommand(31990);
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].Caption, "Open file error");
    EXPECT_THAT(driver.Messages()[0].Text, HasSubstr("\n" + goneName));
    EXPECT_THAT(app.GetFiles(), ElementsAre(kept->Name()));
    EXPECT_EQ(kxCore::DataManager::instance().getDatasetCount(), 0u);
}

// A file without the data file's tag (an empty one too) is no data file:
// the reader's message, no dataset, no window and no entry in the list.
TEST_F(TalvioAppTest, AFileThatFailsToOpenIsNotAddedToTheRecentFiles) {
    // Each case writes its bytes to a new .kxd file under a new app. Every case must fail with the
    // same reader message and leave no recent entry, no dataset and no child window.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {{"empty", ""},
                 {"text", "not a data file at all"},
                 {"half a tag length", std::string("\x0b\x00", 2)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestApp app;
        app.InitMainWindow();
        app.GetMainWindow()->Create();
        auto& client = dynamic_cast<TTalvioMDIClient&>(*app.GetMainWindow()->GetClientWindow());
        testSupport::TempFile broken(".kxd");
        std::ofstream(broken.name(), std::ios::binary) << c.bytes;
        owl::testing::Driver driver;
        driver.ExpectMessage(owl::IDOK);
        EXPECT_TRUE(client.OpenFile(broken.name(), true).bad());
        ASSERT_EQ(driver.Messages().size(), 1u);
        EXPECT_EQ(driver.Messages()[0].Caption, "Open file error");
        EXPECT_EQ(driver.Messages()[0].Text, "Error opening input file\nUnsupported file format");
        EXPECT_TRUE(app.GetFiles().empty());
        EXPECT_EQ(kxCore::DataManager::instance().getDatasetCount(), 0u);
        int windows = 0;
        // Children are counted through ForEach, so any window that the failed open left behind
        // would show up here.
        client.ForEach([&](owl::TWindow&) { ++windows; });
        EXPECT_EQ(windows, 0);
    }
}

}  // namespace
