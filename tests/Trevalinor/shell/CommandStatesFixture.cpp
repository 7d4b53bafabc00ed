/*
 * Brings a run of the program into one of the window states and looks at it the way a user would.
 * Start makes the driver, the application and its shown main window, and keeps the Qt main window
 * and the MDI client. Build then walks a scene step by step, with an idle pass after each step so
 * menu states are current: it opens the data file, selects rows, makes a quick plot and opens the
 * region dialog. MenuItems, ToolBarButtons and Shortcut find the Qt object behind a command id,
 * and Choose and Press fire it. Fingerprint folds everything visible into one string, so that two
 * calls within one run can be compared.
 */
#include "tests/Trevalinor/shell/CommandStatesFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QShortcut>
#include <QToolBar>
#include <sstream>

#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/resources/ResourceIds.h"
#include "Trevalinor/windows/CustomDisplayBrowse.h"
#include "platform/owl/FrameWindow.h"
#include "platform/owl/Resources.h"
#include "tlCommand/CommandManager.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/SelectionManager.h"

namespace commandStatesTest {

// Gives each scene its test-name suffix; a value outside the listed enumerators yields the empty
// string.
std::string Name(Scene scene) {
    switch (scene) {
        case Scene::NoWindow:
            return "NoWindow";
        case Scene::Data:
            return "DataWindow";
        case Scene::Stereo:
            return "StereoPlot";
        case Scene::Rose:
            return "RosePlot";
        case Scene::Tangent:
            return "TangentPlot";
        case Scene::Region:
            return "RegionDialogOpen";
    }
    return "";
}

void CommandStatesTest::SetUp() {
    CleanCoreTest::SetUp();
    Start();
}

void CommandStatesTest::TearDown() {
    // The application goes first, while the driver it ran against still exists.
    app.reset();
    driver.reset();
    CleanCoreTest::TearDown();
}

void CommandStatesTest::Start() {
    // A driver that goes names the modal calls it expected and never saw.
    driver.reset();
    driver = std::make_unique<owl::testing::Driver>();
    app = std::make_unique<shellTest::TestApp>();
    frame = app->CreateMainWindow();
    ASSERT_NE(frame, nullptr);
    frame->ShowWindow(owl::SW_SHOW);
    // A failed ASSERT here returns only from Start, so SetUp and Restart carry on past it.
    window = dynamic_cast<QMainWindow*>(frame->GetHandle());
    client = dynamic_cast<TTalvioMDIClient*>(frame->GetClientWindow());
    ASSERT_NE(window, nullptr);
    ASSERT_NE(client, nullptr);
}

void CommandStatesTest::Restart() {
    app.reset();
    // Both pointed into windows of the application just destroyed.
    data = nullptr;
    plot = nullptr;
    // The command histories and core state are cleared so that the new run starts the way the
    // first one did.
    tlCommand::CommandManager::instance().clear();
    testSupport::resetCoreState();
    Start();
}

void CommandStatesTest::Idle() {
    app->IdleAction(0);
}

void CommandStatesTest::Build(Scene scene) {
    Idle();
    if (scene == Scene::NoWindow) return;
    // The answers are scripted before Choose, because the file dialog and the message appear
    // modally inside the command.
    driver->ExpectFileOpen(file.Name());
    driver->ExpectMessage(owl::IDOK);  // "Dataset Information"
    Choose(CM_OPENIMPORT);
    Idle();
    data = dynamic_cast<TDataDisplayMDIChild*>(client->GetActiveChild());
    ASSERT_NE(data, nullptr);
    // The file holds three rows, so selecting 0 and 2 picks the first and the last.
    ASSERT_EQ(data->GetGrid()->GetItemCount(), 3);
    data->GetGrid()->SetSel({0, 2}, true);
    Idle();
    if (scene == Scene::Data) return;
    // Stereo and Region both make a stereo plot; Region then opens its dialog on that plot.
    const int quickPlot = scene == Scene::Rose      ? CM_PLOTROSE
                          : scene == Scene::Tangent ? CM_PLOTTANGENT
                                                    : CM_PLOTSTEREO;
    driver->ExpectSheet("Plot Configuration").Press(owl::IDOK);
    Choose(quickPlot);
    Idle();
    plot = dynamic_cast<TPlotMDIChild*>(client->GetActiveChild());
    ASSERT_NE(plot, nullptr);
    if (scene != Scene::Region) return;
    Choose(CM_SELECTBYREGION);
    Idle();
    ASSERT_TRUE(plot->RegionActive);
}

std::vector<QAction*> CommandStatesTest::MenuItems() const {
    std::vector<QAction*> items;
    std::vector<QMenu*> menus;
    for (QAction* popup : window->menuBar()->actions()) menus.push_back(popup->menu());
    // The index loop walks the menus breadth-first while submenus are appended, which a range loop
    // over a growing vector could not do.
    for (std::size_t i = 0; i < menus.size(); ++i) {
        for (QAction* a : menus[i]->actions()) {
            if (a->menu())
                menus.push_back(a->menu());
            else if (!a->isSeparator())
                items.push_back(a);
        }
    }
    return items;
}

std::vector<QAction*> CommandStatesTest::ToolBarButtons() const {
    std::vector<QAction*> buttons;
    // Only the first tool bar found is read.
    for (QAction* a : window->findChild<QToolBar*>()->actions())
        if (!a->isSeparator()) buttons.push_back(a);
    return buttons;
}

QAction* CommandStatesTest::MenuItem(int id) const {
    for (QAction* a : MenuItems())
        if (a->data().toInt() == id) return a;
    return nullptr;
}

QShortcut* CommandStatesTest::Shortcut(int id) const {
    // The key text recorded for the id in the IDA_MAIN table is matched against each shortcut's
    // key string, and the first match wins.
    for (const auto& [key, command] : owl::FindAccelerators(IDA_MAIN)->Keys) {
        if (command != id) continue;
        for (QShortcut* s : window->findChildren<QShortcut*>())
            if (s->key().toString().toStdString() == key) return s;
    }
    return nullptr;
}

void CommandStatesTest::Choose(int id) {
    QAction* item = MenuItem(id);
    ASSERT_NE(item, nullptr) << "no menu item " << id;
    item->trigger();
}

void CommandStatesTest::Press(int id) {
    QShortcut* shortcut = Shortcut(id);
    ASSERT_NE(shortcut, nullptr) << "no key for " << id;
    // Emitting the signal stands in for the keystroke without sending any key event.
    emit shortcut->activated();
}

std::string CommandStatesTest::Fingerprint() {
    // The idle pass runs first so that enable states reflect the latest change.
    Idle();
    std::ostringstream out;
    for (QAction* a : MenuItems())
        out << a->data().toInt() << a->isEnabled() << a->text().toStdString() << ";";
    for (QAction* a : ToolBarButtons()) out << a->isEnabled();
    // Window addresses tell windows apart only within one run, so fingerprints are compared before
    // a Restart and not across one.
    out << "|" << client->GetActiveChild();
    for (owl::TWindow* child : client->GetChildren()) {
        const owl::TRect r = child->GetWindowRect();
        out << "|" << child << r.left << "," << r.top << "," << r.right << "," << r.bottom;
        if (auto* generic = dynamic_cast<TGenericMDIChild*>(child))
            out << generic->GetCaption() << generic->Untitled << generic->Changed;
        if (auto* shown = dynamic_cast<TDataDisplayMDIChild*>(child)) {
            for (int row : shown->GetGrid()->GetSelIndexes()) out << "s" << row;
            out << "n" << shown->GetGrid()->GetItemCount();
        }
        if (auto* plotted = dynamic_cast<TPlotMDIChild*>(child))
            out << plotted->InteractiveMode << plotted->FreehandActive << plotted->RegionActive
                << tlCommand::CommandManager::instance().size(plotted->GetDocumentId());
    }
    const kxCore::SelectionManager& selection = kxCore::SelectionManager::instance();
    out << "|" << kxCore::DataManager::instance().getDatasetCount() << ","
        << selection.getSelCount(kxCore::SelectionManager::Current_Selection) << ","
        << selection.getSelCount(kxCore::SelectionManager::Copied_Data);
    if (const QMimeData* clip = QGuiApplication::clipboard()->mimeData())
        out << "|" << clip->formats().join(",").toStdString();
    return out.str();
}

}  // namespace commandStatesTest
