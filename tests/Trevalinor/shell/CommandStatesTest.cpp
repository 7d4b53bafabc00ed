// Which menu items and tool-bar buttons the user finds enabled in each
// window state, as the application's idle pass leaves them, and what each
// enabled command does when chosen from the menu or pressed as its key.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Trevalinor/resources/AnalyzeDataIds.h"
#include "Trevalinor/resources/AnalyzeFaultsIds.h"
#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/resources/ContourIds.h"
#include "Trevalinor/resources/CreatePlotLabelIds.h"
#include "Trevalinor/resources/DecimateDataIds.h"
#include "Trevalinor/resources/EnterDataIds.h"
#include "Trevalinor/resources/ExamineDataAttrIds.h"
#include "Trevalinor/resources/GeneralOptIds.h"
#include "Trevalinor/resources/GenerateDataIds.h"
#include "Trevalinor/resources/ListCurrentDatasetsIds.h"
#include "Trevalinor/resources/PlotSizeIds.h"
#include "Trevalinor/resources/PlotTypeIds.h"
#include "Trevalinor/resources/ResourceIds.h"
#include "Trevalinor/resources/RotateDataIds.h"
#include "Trevalinor/resources/SelectByRegionIds.h"
#include "Trevalinor/resources/SortDataIds.h"
#include "Trevalinor/resources/StringInputIds.h"
#include "Trevalinor/resources/SubsetDataIds.h"
#include "Trevalinor/resources/TextEntryIds.h"
#include "Trevalinor/windows/CustomDisplayBrowse.h"
#include "tests/Trevalinor/shell/CommandStatesFixture.h"
#include "tlCommand/CommandManager.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/SelectionManager.h"

namespace commandStatesTest {
namespace {

constexpr Scene Scenes[] = {Scene::NoWindow, Scene::Data,    Scene::Stereo,
                            Scene::Rose,     Scene::Tangent, Scene::Region};

// A command of the menu bar or the tool bar and its state in each scene, in
// the order of Scenes: 'x' enabled, '-' greyed, ' ' not shown.
struct Row {
    int Id;
    const char* States;
};

const Row Table[] = {
    // File. The file opened to make the scene heads the recent-file list.
    {CM_NEWDATASET, "xxxxxx"},
    {CM_OPENIMPORT, "xxxxxx"},
    {CM_INSERT, "-x----"},
    {CM_SAVE, "--xxxx"},  // the data file is unchanged; a new plot is unsaved
    {CM_SAVEAS, "-xxxxx"},
    {CM_EXPORTBRUTE3, "-x----"},
    {CM_EXPORTFAULTKIN, "-x----"},
    {CM_PAGESETUP, "xxxxxx"},
    {CM_PRINT, "-xxxxx"},
    {CM_RECENTFILE_FIRST, " xxxxx"},
    {CM_EXIT, "xxxxxx"},
    // Edit. Undo, Redo and Clear Command History follow the histories: only
    // the quick plot has run a command.
    {CM_UNDO, "--xxxx"},
    {CM_REDO, "------"},
    {CM_CUT, "-x----"},
    {CM_COPY, "-xxxxx"},
    {CM_PASTE, "------"},  // nothing copied yet, and the clipboard was emptied at start
    {CM_SELECTALL, "-x----"},
    {CM_INVERTSELECTION, "-x----"},
    {CM_CLEARHISTORY, "--xxxx"},
    // Data.
    {CM_LISTDATASETS, "xxxxxx"},
    {CM_ADDDATABYDIALOG, "-x----"},
    {CM_ADDDATABYTEXT, "-x----"},
    {CM_GENERATESYNTHETIC, "xxxxxx"},
    {CM_MODIFYSELECTED, "-x----"},
    {CM_EXAMINEATTRIBUTES, "-x----"},
    {CM_DECIMATE, "-x----"},
    {CM_PLOT, "-x----"},
    {CM_ROTATE, "-x----"},
    {CM_SORT, "-x----"},
    {CM_SUBSET, "-x----"},
    // Data Analysis: two rows are selected, one of them a fault.
    {CM_COMPUTEANGLE, "-x----"},
    {CM_INTERSECTIONLINE, "-x----"},
    {CM_ANALYZE, "-x----"},
    {CM_ANALYZEFAULTS, "-x----"},
    // Plot. A rose plot takes no points, contours or selections; while the
    // region dialog is open no second region and no point can begin.
    {CM_PLOTSTEREO, "-x----"},
    {CM_PLOTTANGENT, "-x----"},
    {CM_PLOTROSE, "-x----"},
    {CM_CONTOUR, "--x-xx"},
    {CM_CLEARCONTOURS, "------"},
    {CM_INTERACTIVEPLOT, "--x-x-"},
    {CM_SELECTBYREGION, "--x---"},
    {CM_BEGINFREEHAND, "--x-xx"},
    {CM_CANCELFREEHAND, "------"},
    {CM_FINISHFREEHAND, "------"},
    {CM_ADDANNOTATION, "--xxxx"},
    {CM_PLOTSIZE, "--xxxx"},
    {CM_PLOTOPTIONS, "--xxxx"},
    {CM_REFRESHDISPLAY, "--xxxx"},
    // Options.
    {CM_DISPLAYOPTIONS, "xxxxxx"},
    {CM_GENERALOPTIONS, "xxxxxx"},
    {CM_SETNAME, "-xxxxx"},
    // Window: no command answers Hide.
    {CM_TILE, "xxxxxx"},
    {CM_CASCADE, "xxxxxx"},
    {CM_HIDE, "------"},
    // Help.
    {CM_HELP, "xxxxxx"},
    {CM_ABOUT, "xxxxxx"},
};

char Expected(const Row& row, Scene scene) {
    return row.States[static_cast<int>(scene)];
}

std::string SceneName(const ::testing::TestParamInfo<Scene>& info) {
    return Name(info.param);
}

// --- States ---

class CommandStatesInScene : public CommandStatesTest,
                             public ::testing::WithParamInterface<Scene> {};

TEST_P(CommandStatesInScene, EveryMenuItemAndToolBarButtonFollowsTheTable) {
    const Scene scene = GetParam();
    Build(scene);
    ASSERT_FALSE(HasFatalFailure());
    std::map<int, const Row*> rows;
    for (const Row& row : Table) rows[row.Id] = &row;
    std::map<int, int> shown;
    for (QAction* a : MenuItems()) ++shown[a->data().toInt()];
    for (QAction* a : ToolBarButtons()) ++shown[a->data().toInt()];
    for (const auto& entry : shown)
        EXPECT_TRUE(rows.count(entry.first)) << "no row for " << entry.first;
    for (const Row& row : Table)
        EXPECT_EQ(shown.count(row.Id) != 0, Expected(row, scene) != ' ') << "command " << row.Id;
    auto check = [&](QAction* a, const char* where) {
        const int id = a->data().toInt();
        if (!rows.count(id)) return;
        EXPECT_EQ(a->isEnabled() ? 'x' : '-', Expected(*rows[id], scene))
            << where << " " << id << " \"" << a->text().toStdString() << "\"";
    };
    for (QAction* a : MenuItems()) check(a, "menu item");
    for (QAction* a : ToolBarButtons()) check(a, "tool-bar button");
}

INSTANTIATE_TEST_SUITE_P(Scenes, CommandStatesInScene, ::testing::ValuesIn(Scenes), SceneName);

// --- What each enabled command does ---

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int Paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++Paints;
        return false;
    }
};

void RunEventsFor(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

class CommandsInScene : public CommandStatesTest, public ::testing::WithParamInterface<Scene> {
protected:
    // What the user sees a command do: the modal answers it needs, scripted
    // (and anything to compare with taken) before it runs, and a look at
    // the outcome after.
    struct Reaction {
        std::function<void()> Before;
        std::function<void()> After;
    };

    Reaction Dialog(const owl::TResId& id, int button = owl::IDCANCEL) {
        return {[this, id, button] { driver->ExpectDialog(id).Press(button); }, nullptr};
    }
    Reaction Sheet(const std::string& title) {
        return {[this, title] { driver->ExpectSheet(title).Press(owl::IDCANCEL); }, nullptr};
    }
    Reaction FileDialog() {
        return {[this] { driver->ExpectFileCancel(); }, nullptr};
    }
    Reaction PrintDialog() {
        return {[this] { driver->ExpectPrint(false); }, nullptr};
    }
    // A message, answered, and what the command shows after it.
    Reaction Message(const std::string& caption, int answer, std::function<void()> next = nullptr) {
        return {[this, answer, next] {
                    driver->ExpectMessage(answer);
                    if (next) next();
                },
                [this, caption] { EXPECT_EQ(driver->LastMessage().first, caption); }};
    }

    // Fails the test when no quit reaches the application's event loop.
    static void ExpectQuit() {
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
        guard.start(3000);
        EXPECT_EQ(QCoreApplication::exec(), 0) << "the program did not quit";
    }

    Reaction ReactionTo(int id, Scene scene);

    unsigned datasetsBefore = 0;
    owl::TRect placed;
    PaintCounter paints;
};

CommandsInScene::Reaction CommandsInScene::ReactionTo(int id, Scene scene) {
    const bool plotScene = scene != Scene::NoWindow && scene != Scene::Data;
    kxCore::SelectionManager& selection = kxCore::SelectionManager::instance();
    tlCommand::CommandManager& history = tlCommand::CommandManager::instance();
    auto fileCancelled = [this] { driver->ExpectFileCancel(); };
    // A new data window in front, over a new dataset.
    auto newDataWindow = [this] {
        auto* shown = dynamic_cast<TDataDisplayMDIChild*>(client->GetActiveChild());
        ASSERT_NE(shown, nullptr);
        EXPECT_NE(shown, data);
        EXPECT_EQ(kxCore::DataManager::instance().getDatasetCount(), datasetsBefore + 1);
    };
    auto countDatasets = [this] {
        datasetsBefore = kxCore::DataManager::instance().getDatasetCount();
    };
    // The user moves the active window away from where the arrangement puts it.
    auto moveActive = [this] {
        if (TGenericMDIChild* active = client->GetActiveChild()) {
            active->SetWindowPos(137, 129, 300, 250);
            placed = active->GetWindowRect();
        }
    };
    auto arranged = [this] {
        TGenericMDIChild* active = client->GetActiveChild();
        if (!active) {
            EXPECT_TRUE(client->GetChildren().empty()) << "nothing to arrange";
            return;
        }
        EXPECT_NE(active->GetWindowRect(), placed);
    };
    switch (id) {
        case CM_NEWDATASET:
            return {[this, countDatasets] {
                        countDatasets();
                        driver->ExpectDialog(EnterDataIds::Dialog).Press(owl::IDCANCEL);
                    },
                    newDataWindow};
        case CM_OPENIMPORT:
            return FileDialog();
        case CM_INSERT:
            return FileDialog();
        case CM_SAVE:
            return FileDialog();
        case CM_SAVEAS:
            return FileDialog();
        case CM_EXPORTBRUTE3:
            return Message("Export Brute3", owl::IDOK, fileCancelled);
        case CM_EXPORTFAULTKIN:
            return Message("Export FaultKin", owl::IDOK, fileCancelled);
        case CM_PAGESETUP:
            return PrintDialog();
        case CM_PRINT:
            return PrintDialog();
        case CM_RECENTFILE_FIRST:
            return {[this, countDatasets] {
                        countDatasets();
                        driver->ExpectMessage(owl::IDOK);  // "Dataset Information"
                    },
                    newDataWindow};
        case CM_EXIT:
            // A plot made and never saved: the user does not save it.
            return {[this, plotScene] {
                        if (plotScene) driver->ExpectMessage(owl::IDNO);
                    },
                    [] { ExpectQuit(); }};
        case CM_UNDO:
            return {nullptr, [this, &history] {
                        EXPECT_FALSE(history.undoable(plot->GetDocumentId()));
                        EXPECT_TRUE(history.redoable(plot->GetDocumentId()));
                    }};
        case CM_CUT:
            return {nullptr, [this, &selection] {
                        EXPECT_EQ(data->GetGrid()->GetItemCount(), 1);
                        EXPECT_EQ(selection.getSelCount(kxCore::SelectionManager::Copied_Data), 2u);
                    }};
        case CM_COPY:
            if (plotScene)
                return {nullptr,
                        [] { EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull()); }};
            return {nullptr, [&selection] {
                        EXPECT_EQ(selection.getSelCount(kxCore::SelectionManager::Copied_Data), 2u);
                        EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasText());
                    }};
        case CM_SELECTALL:
            return {nullptr, [this] {
                        EXPECT_EQ(data->GetGrid()->GetSelIndexes(), (std::vector<int>{0, 1, 2}));
                    }};
        case CM_INVERTSELECTION:
            return {nullptr,
                    [this] { EXPECT_EQ(data->GetGrid()->GetSelIndexes(), std::vector<int>{1}); }};
        case CM_CLEARHISTORY:
            return {[this] { driver->ExpectMessage(owl::IDYES); },
                    [&history] { EXPECT_TRUE(history.empty()); }};
        case CM_LISTDATASETS:
            return Dialog(ListCurrentDatasetsIds::Dialog);
        case CM_ADDDATABYDIALOG:
            return Dialog(EnterDataIds::Dialog);
        case CM_ADDDATABYTEXT:
            return Dialog(TextEntryIds::Dialog);
        case CM_GENERATESYNTHETIC:
            return Dialog(GenerateDataIds::Dialog);
        case CM_MODIFYSELECTED:
            // Two rows: the user gives both the same values, then cancels.
            return Message("Modify Data", owl::IDYES, [this] {
                driver->ExpectDialog(EnterDataIds::Dialog).Press(owl::IDCANCEL);
            });
        case CM_EXAMINEATTRIBUTES:
            return Dialog(ExamineDataAttrIds::Dialog);
        case CM_DECIMATE:
            return Dialog(DecimateDataIds::Dialog);
        case CM_PLOT:
            return Dialog(PlotTypeIds::Dialog);
        case CM_ROTATE:
            return Dialog(RotateDataIds::Dialog);
        case CM_SORT:
            return Dialog(SortDataIds::Dialog);
        case CM_SUBSET:
            return Dialog(SubsetDataIds::Dialog);
        case CM_COMPUTEANGLE:
            return Message("Compute angle results", owl::IDOK);
        case CM_INTERSECTIONLINE:
            return Message("Intersection results", owl::IDNO);
        case CM_ANALYZE:
            return Dialog(AnalyzeDataIds::Dialog);
        case CM_ANALYZEFAULTS:
            return Dialog(AnalyzeFaultsIds::Dialog);
        case CM_PLOTSTEREO:
        case CM_PLOTTANGENT:
        case CM_PLOTROSE:
            return Sheet("Plot Configuration");
        case CM_CONTOUR:
            return Dialog(ContourIds::Dialog);
        case CM_INTERACTIVEPLOT:
            return {nullptr, [this] { EXPECT_TRUE(plot->InteractiveMode); }};
        case CM_SELECTBYREGION:
            return {nullptr, [this] {
                        EXPECT_TRUE(plot->RegionActive);
                        EXPECT_NE(owl::testing::Driver::FindModeless(SelectByRegionIds::Dialog),
                                  nullptr);
                    }};
        case CM_BEGINFREEHAND:
            return {nullptr, [this] {
                        EXPECT_TRUE(plot->FreehandActive);
                        Idle();
                        EXPECT_TRUE(MenuItem(CM_FINISHFREEHAND)->isEnabled());
                    }};
        case CM_ADDANNOTATION:
            return Dialog(CreatePlotLabelIds::Dialog);
        case CM_PLOTSIZE:
            return Dialog(PlotSizeIds::Dialog);
        case CM_PLOTOPTIONS:
            return Sheet("Plot Options");
        case CM_REFRESHDISPLAY:
            return {[this] {
                        RunEventsFor(50);
                        plot->GetClientHandle()->installEventFilter(&paints);
                    },
                    [this] {
                        RunEventsFor(100);
                        plot->GetClientHandle()->removeEventFilter(&paints);
                        EXPECT_GT(paints.Paints, 0);
                    }};
        case CM_DISPLAYOPTIONS:
            return Sheet("Data Display Options");
        case CM_GENERALOPTIONS:
            return Dialog(GeneralOptIds::Dialog);
        case CM_SETNAME:
            return Dialog(StringInputIds::Dialog);
        case CM_TILE:
        case CM_CASCADE:
            return {moveActive, arranged};
        case CM_HELP:
            return Message("Trevalinor help", owl::IDOK);
        case CM_ABOUT:
            return Dialog(IDD_ABOUT, owl::IDOK);
    }
    ADD_FAILURE() << "no reaction for " << id;
    return {};
}

// Each command enabled in the scene is chosen from its menu item and, where
// it has one, pressed as its key. The scene is made afresh only after a
// command that changed something the user could tell.
TEST_P(CommandsInScene, EachEnabledCommandRunsFromItsMenuItemAndItsKey) {
    const Scene scene = GetParam();
    bool sceneIntact = false;
    for (const Row& row : Table) {
        if (Expected(row, scene) != 'x') continue;
        for (bool key : {false, true}) {
            if (key && !Shortcut(row.Id)) continue;
            SCOPED_TRACE((key ? "key of command " : "menu item of command ") +
                         std::to_string(row.Id));
            if (!sceneIntact) {
                Restart();
                Build(scene);
                ASSERT_FALSE(HasFatalFailure());
            }
            const std::string before = Fingerprint();
            const Reaction reaction = ReactionTo(row.Id, scene);
            if (reaction.Before) reaction.Before();
            if (key)
                Press(row.Id);
            else
                Choose(row.Id);
            if (reaction.After) reaction.After();
            sceneIntact = driver->Done() && Fingerprint() == before;
            // A driver that goes names what it still waited for, here.
            if (!driver->Done()) driver.reset();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, CommandsInScene, ::testing::ValuesIn(Scenes), SceneName);

}  // namespace
}  // namespace commandStatesTest
