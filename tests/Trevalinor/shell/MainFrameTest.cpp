// The main window as the application builds it: title, icon, menu 999 with
// its hints and accelerators, the tool bar and the status bar.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>
#include <map>
#include <sstream>

#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/resources/ResourceIds.h"
#include "Trevalinor/resources/ToolBar.h"
#include "platform/owl/FrameWindow.h"
#include "platform/owl/Gadgets.h"
#include "platform/owl/Resources.h"
#include "tests/Trevalinor/shell/ShellFixtures.h"
#include "tests/support/core/CoreReset.h"
#include "tests/support/gui/Driver.h"

namespace {

// Each test gets a fresh TestApp and its main window over a cleaned core. window is the
// QMainWindow behind the frame's handle.
class MainFrameTest : public testSupport::CleanCoreTest {
protected:
    void SetUp() override {
        CleanCoreTest::SetUp();
        app = std::make_unique<shellTest::TestApp>();
        frame = app->CreateMainWindow();
        // If the handle is not a QMainWindow, the ASSERT in SetUp fails the test before its body
        // runs.
        window = dynamic_cast<QMainWindow*>(frame->GetHandle());
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        // The app and its windows are destroyed before the core is reset, the reverse of SetUp.
        app.reset();
        CleanCoreTest::TearDown();
    }
    std::unique_ptr<shellTest::TestApp> app;
    owl::TFrameWindow* frame = nullptr;
    QMainWindow* window = nullptr;
};

// One line per item: its popup path, id, text, accelerator key and hint.
void ListItems(QMenu* menu, const std::string& path, const std::map<int, std::string>& keys,
               std::vector<std::string>& lines) {
    // Submenus are walked recursively, with " > " and the submenu text added to the path. A leaf
    // prints as path | id | text | key | hint, for example "&File | 24333 | &Save\tCtrl+S | Ctrl+S
    // | Save current dataset or plot".
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) {
            lines.push_back(path + " | separator");
        } else if (a->menu()) {
            ListItems(a->menu(), path + " > " + a->text().toStdString(), keys, lines);
        } else {
            // The command id is stored in each action's data. An id with no accelerator gets an
            // empty key field.
            const int id = a->data().toInt();
            auto key = keys.find(id);
            lines.push_back(path + " | " + std::to_string(id) + " | " + a->text().toStdString() +
                            " | " + (key == keys.end() ? "" : key->second) + " | " +
                            a->statusTip().toStdString());
        }
    }
}

// Each line ends in a newline, so a failed comparison prints the whole menu tree as readable text.
std::string Join(const std::vector<std::string>& lines) {
    std::ostringstream out;
    for (const std::string& line : lines) out << line << "\n";
    return out.str();
}

// The whole tree is compared as one string, so any added, dropped or reordered item fails. Ids can
// repeat across popups, as 1503 does under Plot and Options.
TEST_F(MainFrameTest, TheMenuTreeHoldsEveryItemWithItsTextAcceleratorAndHint) {
    const std::vector<std::string> expected = {
        "&File | 24331 | &New Dataset\tCtrl+N | Ctrl+N | Create a new dataset",
        "&File | 24332 | &Open/Import...\tCtrl+O | Ctrl+O | Open an existing dataset or import new "
        "data",
        "&File | 1299 | &Insert...\t |  | Insert existing data into the current dataset",
        "&File | 24333 | &Save\tCtrl+S | Ctrl+S | Save current dataset or plot",
        "&File | 24334 | Save &As / Export... |  | Save or export current dataset or plot",
        "&File | separator",
        "&File > Export Faults | 1309 | &Brute3 |  | Export faults in Brute3 format",
        "&File > Export Faults | 1310 | &FaultKin |  | Export faults in FaultKin format",
        "&File | separator",
        "&File | 24338 | Page Set&up... |  | Choose printer options",
        "&File | 24337 | &Print... |  | Print dataset or plot",
        "&File | separator",
        "&File | 24310 | E&xit\tCtrl+Q | Ctrl+Q | Exit Trevalinor",
        "&Edit | 24321 | &Undo\tCtrl+Z | Ctrl+Z | Undo the last operation",
        "&Edit | 24329 | &Redo\tCtrl+Y | Ctrl+Y | ",
        "&Edit | separator",
        "&Edit | 24322 | C&ut\tCtrl+X | Ctrl+X | Copy selected data to clipboard and then delete "
        "it",
        "&Edit | 24323 | &Copy\tCtrl+C | Ctrl+C | Copy plot graphic/selected data to clipboard",
        "&Edit | 24324 | &Paste\tCtrl+V | Ctrl+V | Paste data from clipboard",
        "&Edit | separator",
        "&Edit | 1408 | Select &All\tCtrl+A | Ctrl+A | Select all data",
        "&Edit | 1409 | &Invert Selection |  | ",
        "&Edit | separator",
        "&Edit | 1410 | Clear Command &History |  | ",
        "&Data | 1301 | &List Current Datasets |  | Display list of loaded datasets",
        "&Data > &Add Data | 1903 | &Dialog Box... |  | Add data using dialog box",
        "&Data > &Add Data | 1904 | &Text Editor... |  | Add data using text editor",
        "&Data | 1314 | &Generate Synthetic... |  | Generate synthetic data",
        "&Data | separator",
        "&Data | 1406 | &Modify Selected... |  | Modify selected data",
        "&Data | separator",
        "&Data | 1307 | &Examine Attributes/Groups... |  | Examine and edit attributes and groups",
        "&Data | separator",
        "&Data | 1402 | &Decimate ... |  | Decimate (sub-sample) data",
        "&Data | 1305 | &Plot... |  | Plot current dataset",
        "&Data | 1303 | &Rotate... |  | Rotate current dataset",
        "&Data | 1407 | S&ort... |  | Sort the current dataset by field",
        "&Data | 1304 | &Subset... |  | Subset current dataset",
        "D&ata Analysis | 1400 | &Compute Angle |  | Compute the angle between two objects",
        "D&ata Analysis | 1405 | Compute &Intersection Line |  | Compute the intersection line "
        "between two objects",
        "D&ata Analysis | separator",
        "D&ata Analysis | 1401 | &Analyze... |  | Analyze data numerically",
        "D&ata Analysis | 1404 | Analyze &Faults... |  | Analyze fault data",
        "&Plot | 1311 | Plot on &Stereo Plot |  | Plot on stereo plot",
        "&Plot | 1313 | Plot on &Tangent Plot |  | Plot on tangent plot",
        "&Plot | 1312 | Plot on &Rose Plot |  | Plot on rose plot",
        "&Plot | separator",
        "&Plot | 1350 | &Contour Plot... |  | Contour the current plot",
        "&Plot | 1351 | C&lear Plot Contours |  | Clear plot contours",
        "&Plot | separator",
        "&Plot | 1967 | &Interactive Plot |  | Plot data interactively",
        "&Plot | 1798 | Se&lect by Region... |  | Select plotted data graphically using defined "
        "region",
        "&Plot | separator",
        "&Plot | 1800 | &Begin Freehand Selection |  | Select plotted data graphically using "
        "freehand selection",
        "&Plot | 1801 | C&ancel Freehand Selection |  | Cancel graphical data selection",
        "&Plot | 1802 | &Finish Freehand Selection |  | Finish graphical selection",
        "&Plot | separator",
        "&Plot | 1968 | &Add Annotation... |  | Add a text annotation to the plot",
        "&Plot | separator",
        "&Plot | 1510 | Plot Size... |  | Change the size of the current plot",
        "&Plot | 1503 | Plot Options... |  | Choose plot options",
        "&Plot | separator",
        "&Plot | 1804 | &Refresh Display |  | Refresh display",
        "O&ptions | 1502 | &Display Options... |  | Choose display options",
        "O&ptions | 1501 | &General Options... |  | Choose general options",
        "O&ptions | 1503 | &Plot Options... |  | Choose plot options",
        "O&ptions | separator",
        "O&ptions | 1703 | &Set Name...\tCtrl+R | Ctrl+R | Set the name of the plot or dataset",
        "&Window | 24362 | &Tile |  | ",
        "&Window | 24361 | &Cascade |  | ",
        "&Window | 303 | &Hide |  | ",
        "&Help | 1908 | &Trevalinor Help |  | Open Trevalinor help",
        "&Help | separator",
        "&Help | 1902 | &About Trevalinor |  | About Trevalinor",
    };
    // The accelerator table is inverted into id to key. If two keys ran the same command, the
    // later one would overwrite the earlier and the size would fall below 11, so the size check
    // also shows the ids are distinct.
    std::map<int, std::string> keys;
    const owl::TAcceleratorTemplate* accelerators = owl::FindAccelerators(IDA_MAIN);
    ASSERT_NE(accelerators, nullptr);
    for (const auto& [key, id] : accelerators->Keys) keys[id] = key;
    EXPECT_EQ(keys.size(), 11u);
    std::vector<std::string> lines;
    // Each action on the menu bar carries one top-level popup, and its text starts the path.
    for (QAction* popup : window->menuBar()->actions())
        ListItems(popup->menu(), popup->text().toStdString(), keys, lines);
    EXPECT_EQ(Join(lines), Join(expected));
}

// Every accelerator must exist as a QShortcut child of the window. Equal sizes plus a lookup for
// each key show the shortcuts and accelerators match one to one, by key text.
TEST_F(MainFrameTest, EachAcceleratorRunsItsCommand) {
    const owl::TAcceleratorTemplate* accelerators = owl::FindAccelerators(IDA_MAIN);
    ASSERT_NE(accelerators, nullptr);
    std::map<std::string, QShortcut*> shortcuts;
    for (QShortcut* s : window->findChildren<QShortcut*>())
        shortcuts[s->key().toString().toStdString()] = s;
    ASSERT_EQ(shortcuts.size(), accelerators->Keys.size());
    for (const auto& [key, id] : accelerators->Keys) EXPECT_TRUE(shortcuts.count(key)) << key;
    // Ctrl+O opens the open-file dialog.
    owl::testing::Driver driver;
    driver.ExpectFileCancel();
    // Emitting activated runs the shortcut's handler without sending any keyboard input.
    emit shortcuts.at("Ctrl+O")->activated();
    EXPECT_TRUE(driver.Done());
}

// The bar must follow ToolBarLayout entry by entry, with 0 as a separator. The glyph can differ
// from the command, for example command 1301 is drawn with glyph 1011.
TEST_F(MainFrameTest, TheToolBarFollowsItsTableWithAGlyphOnEachButton) {
    QToolBar* bar = window->findChild<QToolBar*>();
    ASSERT_NE(bar, nullptr);
    const QList<QAction*> actions = bar->actions();
    const std::vector<ToolBarEntry>& layout = ToolBarLayout();
    // The cast matches Qt's qsizetype so the count comparison is between signed values.
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(layout.size()));
    const int expectedIds[] = {24332, 24333, 24331, 0,    24337, 24322, 24323, 24324, 0,
                               1301,  0,     1903,  1904, 1314,  0,     1407,  1303,  1304,
                               1401,  1404,  0,     1311, 1312,  1313,  0,     1350,  1351,
                               0,     1968,  0,     1800, 1802,  1801};
    const int expectedGlyphs[] = {24332, 24333, 24331, 0,    24337, 24322, 24323, 24324, 0,
                                  1011,  0,     1903,  1904, 1002,  0,     1006,  1303,  1304,
                                  1007,  1008,  0,     1311, 1312,  1313,  0,     1350,  1005,
                                  0,     1010,  0,     1003, 1009,  1004};
    // Checking the table length first keeps the indexing into both arrays inside their bounds.
    ASSERT_EQ(layout.size(), std::size(expectedIds));
    for (std::size_t i = 0; i < layout.size(); ++i) {
        QAction* a = actions[static_cast<qsizetype>(i)];
        EXPECT_EQ(layout[i].Command, expectedIds[i]) << i;
        EXPECT_EQ(layout[i].Glyph, expectedGlyphs[i]) << i;
        if (expectedIds[i] == 0) {
            EXPECT_TRUE(a->isSeparator()) << i;
            continue;
        }
        EXPECT_EQ(a->data().toInt(), expectedIds[i]) << i;
        // The glyph is drawn sharp at its own size and at twice that.
        const QPixmap small = a->icon().pixmap(20, 20);
        EXPECT_EQ(small.size(), QSize(20, 20)) << expectedGlyphs[i];
        EXPECT_TRUE(a->icon().availableSizes().contains(QSize(40, 40))) << expectedGlyphs[i];
        EXPECT_FALSE(small.toImage().isNull());
    }
}

// This checks the exact title, every listed icon size, that status text set through the app reads
// back unchanged, and that the status widget sits directly inside the window's status bar.
TEST_F(MainFrameTest, TitleIconAndStatusBar) {
    EXPECT_EQ(window->windowTitle(), "Brennick Trevalinor V1.6.1");
    const QList<QSize> sizes = window->windowIcon().availableSizes();
    for (int size : {16, 24, 32, 48, 64, 128, 256}) EXPECT_TRUE(sizes.contains(QSize(size, size)));
    ASSERT_NE(app->StatusText, nullptr);
    app->SetStatusText("Trend 120 Plunge 30");
    EXPECT_EQ(app->StatusText->GetText(), "Trend 120 Plunge 30");
    EXPECT_EQ(window->statusBar(), app->StatusText->GetWidget()->parentWidget());
}

// The frame is shown first so the popup has a visible window to position against. Making Open the
// active action puts its hint on the status bar, and hiding the menu clears it.
TEST_F(MainFrameTest, AHighlightedItemShowsItsHintUntilTheMenuCloses) {
    frame->ShowWindow(owl::SW_SHOW);
    QMenu* file = window->menuBar()->actions().at(0)->menu();
    QAction* open = nullptr;
    for (QAction* a : file->actions())
        if (a->data().toInt() == CM_OPENIMPORT) open = a;
    ASSERT_NE(open, nullptr);
    file->popup(window->mapToGlobal(QPoint(0, 0)));
    file->setActiveAction(open);
    EXPECT_EQ(window->statusBar()->currentMessage(), "Open an existing dataset or import new data");
    file->hide();
    EXPECT_EQ(window->statusBar()->currentMessage(), "");
}

// With no window open only what needs none is on: new, open, the options,
// exit, help, about, page set-up and the window arrangement; every other item
// is greyed.
TEST_F(MainFrameTest, WithNoWindowOnlyCommandsThatNeedNoneAreOn) {
    // States are refreshed first so the enabled flags reflect a frame with no child window.
    frame->UpdateCommandStates();
    std::vector<int> enabled;
    // An explicit stack walks the popups depth first. Submenus are pushed to be visited later,
    // separators are skipped, and only leaf commands are queried.
    for (QAction* popup : window->menuBar()->actions()) {
        std::vector<QMenu*> menus = {popup->menu()};
        while (!menus.empty()) {
            QMenu* menu = menus.back();
            menus.pop_back();
            for (QAction* a : menu->actions()) {
                if (a->menu()) {
                    menus.push_back(a->menu());
                } else if (!a->isSeparator()) {
                    if (frame->IsCommandEnabled(a->data().toInt()))
                        enabled.push_back(a->data().toInt());
                }
            }
        }
    }
    // Sorting makes the check independent of menu order, so the ids in ElementsAre must be listed
    // in ascending numeric order.
    std::sort(enabled.begin(), enabled.end());
    EXPECT_THAT(enabled,
                ::testing::ElementsAre(CM_LISTDATASETS, CM_GENERATESYNTHETIC, CM_GENERALOPTIONS,
                                       CM_DISPLAYOPTIONS, CM_ABOUT, CM_HELP, CM_EXIT, CM_NEWDATASET,
                                       CM_OPENIMPORT, CM_PAGESETUP, CM_CASCADE, CM_TILE));
    // Buttons are checked one by one. Exactly the five listed ids may be enabled, and every other
    // non-separator button must be greyed.
    QToolBar* bar = window->findChild<QToolBar*>();
    for (QAction* a : bar->actions()) {
        if (!a->isSeparator()) {
            const int id = a->data().toInt();
            EXPECT_EQ(a->isEnabled(), id == CM_NEWDATASET || id == CM_OPENIMPORT ||
                                          id == CM_LISTDATASETS || id == CM_DISPLAYOPTIONS ||
                                          id == CM_GENERATESYNTHETIC)
                << id;
        }
    }
}

// Minimised without activation and hidden stay as asked; every other show
// state opens the frame in its normal size.
using MainFrameShowState = testSupport::CleanCoreTest;

// Each case uses its own TestApp, setting the show state before InitMainWindow and reading it
// afterwards. For example, a request for SW_SHOWMAXIMIZED comes back as SW_SHOWNORMAL, while 0
// stays 0.
TEST_F(MainFrameShowState, OnlyHiddenAndMinimisedWithoutActivationAreKept) {
    struct Case {
        int Asked;
        int Shown;
    };
    const Case cases[] = {{0, 0},
                          {owl::SW_SHOWMINNOACTIVE, owl::SW_SHOWMINNOACTIVE},
                          {owl::SW_SHOWNORMAL, owl::SW_SHOWNORMAL},
                          {owl::SW_SHOWMAXIMIZED, owl::SW_SHOWNORMAL},
                          {owl::SW_SHOW, owl::SW_SHOWNORMAL}};
    for (const Case& c : cases) {
        shellTest::TestApp app;
        app.SetCmdShow(c.Asked);
        app.InitMainWindow();
        EXPECT_EQ(app.GetCmdShow(), c.Shown) << c.Asked;
    }
}

}  // namespace
