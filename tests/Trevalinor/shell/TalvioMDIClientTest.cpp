// The MDI client: its enabling rules, its state and helpers, its set-up, and
// the ways files reach it (open dialog, drops, its own calls).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMdiArea>
#include <QMimeData>
#include <QUrl>
#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/resources/PrivateCommandIds.h"
#include "Trevalinor/resources/ResourceIds.h"
#include "Trevalinor/shell/client/ModalBracket.h"
#include "Trevalinor/shell/client/TalvioMDIClient.h"
#include "platform/owl/Application.h"
#include "platform/owl/Clipboard.h"
#include "platform/owl/DecoratedMDIFrame.h"
#include "tests/Trevalinor/shell/ShellFixtures.h"
#include "tests/support/core/CoreReset.h"
#include "tests/support/graphics/TempFile.h"
#include "tests/support/gui/Driver.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/DeprecatedAttributeManager.h"
#include "tlCore/data/SelectionManager.h"
#include "tlCore/plots/Plot.h"
#include "tlCore/plots/PlotManager.h"
#include "tlCore/plots/RosePlotParams.h"
#include "tlCore/plots/StereoPlotParams.h"
#include "tlCore/plots/TangentPlotParams.h"

namespace {

using kxCore::SelectionManager;
using shellTest::DataFile;
using shellTest::TestWindow;
using ::testing::HasSubstr;

// The client with a handler behind every command it has an enabling rule
// for, so that the rules alone decide.
class HandlingClient : public TTalvioMDIClient {
public:
    // The handler does nothing. It exists because a command without a handler stays greyed
    // whatever its rule says.
    void CmAny() {}
    DECLARE_RESPONSE_TABLE(HandlingClient);
};
DEFINE_RESPONSE_TABLE1(HandlingClient, TTalvioMDIClient)
EV_COMMAND(1903, CmAny), EV_COMMAND(1904, CmAny), EV_COMMAND(1401, CmAny), EV_COMMAND(1404, CmAny),
    EV_COMMAND(1309, CmAny), EV_COMMAND(1310, CmAny), EV_COMMAND(1703, CmAny),
    EV_COMMAND(1503, CmAny), EV_COMMAND(1510, CmAny), EV_COMMAND(1350, CmAny),
    EV_COMMAND(1400, CmAny), EV_COMMAND(1405, CmAny), EV_COMMAND(1402, CmAny),
    EV_COMMAND(24323, CmAny), EV_COMMAND(24322, CmAny), EV_COMMAND(24324, CmAny),
    EV_COMMAND(3002, CmAny), EV_COMMAND(1702, CmAny), EV_COMMAND(1299, CmAny),
    EV_COMMAND(24337, CmAny), EV_COMMAND(24333, CmAny), EV_COMMAND(24334, CmAny),
    EV_COMMAND(1406, CmAny), EV_COMMAND(1305, CmAny), EV_COMMAND(1311, CmAny),
    EV_COMMAND(1312, CmAny), EV_COMMAND(1313, CmAny), EV_COMMAND(1303, CmAny),
    EV_COMMAND(1407, CmAny), EV_COMMAND(1304, CmAny), EV_COMMAND(1409, CmAny), END_RESPONSE_TABLE;

// Every id with an enabling rule of the client.
const std::vector<int> RuleIds = {1903, 1904, 1401, 1404,  1309,  1310,  1703,  1503,
                                  1510, 1350, 1400, 1405,  1402,  24323, 24322, 24324,
                                  1307, 1702, 1299, 24337, 24333, 24334, 1406,  1305,
                                  1311, 1312, 1313, 1303,  1407,  1304,  1409,  24310};

// The fixture is templated on the client type, so one set-up serves both the client with every
// handler and the program's plain client. Each test starts with the frame created and shown around
// a new client.
template <class Client>
class ClientTest : public testSupport::CleanCoreTest {
protected:
    void SetUp() override {
        CleanCoreTest::SetUp();
        client = new Client();
        frame = std::make_unique<owl::TDecoratedMDIFrame>("Trevalinor", IDM_MAIN, *client, true);
        frame->Create();
        frame->ShowWindow(owl::SW_SHOW);
    }
    // The frame, and what it holds, is destroyed before CleanCoreTest tears down the core.
    void TearDown() override {
        frame.reset();
        CleanCoreTest::TearDown();
    }
    // Each window takes a fresh document id from the client. It is created and then activated, so
    // the enabling rules and the client see it as the active window.
    TestWindow* Open(TWindowKind kind, kxCore::DatasetId dataset = kxCore::DatasetId::badId()) {
        auto* window = new TestWindow(*client, client->NewDocumentId().value(), kind, dataset);
        window->Create();
        Activate(window);
        return window;
    }
    // Activation goes through the client's own WM_MDIACTIVATE handling with the window's handle,
    // so the client updates its state as it would for a real activation.
    void Activate(TestWindow* window) {
        client->ReceiveMessage(owl::WM_MDIACTIVATE,
                               reinterpret_cast<owl::TParam1>(window->GetHandle()));
    }
    // Returns the enabled ids in RuleIds order. Tests that build their expectation in another
    // order sort both sides before comparing.
    std::vector<int> Enabled() {
        std::vector<int> on;
        for (int id : RuleIds)
            if (frame->IsCommandEnabled(id)) on.push_back(id);
        return on;
    }
    Client* client = nullptr;
    std::unique_ptr<owl::TDecoratedMDIFrame> frame;
};

// A command of the tests' own, to watch a handler from inside.
constexpr int CM_PROBE = 9001;

// The client as the program has it, with its drop handler in reach and a
// probe command.
class PlainClient : public TTalvioMDIClient {
public:
    using TTalvioMDIClient::EvDropFiles;
    // CmProbe calls this when it is set. Tests put CaptureTarget calls in it to see what the
    // client knows while it handles a command.
    std::function<void()> OnCommand;

protected:
    void CmProbe() {
        if (OnCommand) OnCommand();
    }
    DECLARE_RESPONSE_TABLE(PlainClient);
};
DEFINE_RESPONSE_TABLE1(PlainClient, TTalvioMDIClient)
EV_COMMAND(CM_PROBE, CmProbe), END_RESPONSE_TABLE;

using EnablingRules = ClientTest<HandlingClient>;
using ClientCommands = ClientTest<PlainClient>;

std::vector<int> Ids(std::vector<int> ids) {
    ids.push_back(24310);  // Exit is always on
    return ids;
}

// The ids that any data window turns on, whatever its selection and faults. They are the base of
// every DataCase.
const std::vector<int> DataWindowIds = {1903,  1904, 1401, 1703, 1402, 1307, 1299, 24337, 24333,
                                        24334, 1305, 1311, 1312, 1313, 1303, 1407, 1304};

std::vector<int> Plus(std::vector<int> ids, const std::vector<int>& more) {
    ids.insert(ids.end(), more.begin(), more.end());
    return ids;
}

// With no window, only Exit is on. A current selection of one plus copied data turns on just one
// more id, 1702.
TEST_F(EnablingRules, WithNoWindowOnlyExitAndTheSelectionHighlightAnswer) {
    EXPECT_EQ(Enabled(), Ids({}));
    SelectionManager::instance().setSelCount(SelectionManager::Current_Selection, 1);
    SelectionManager::instance().setSelCount(SelectionManager::Copied_Data, 3);
    EXPECT_EQ(Enabled(), Ids({1702}));
}

// One row of the data window table: a dataset with or without the fault record, a count for the
// current selection, and the ids expected on top of DataWindowIds and Exit.
struct DataCase {
    const char* what;
    unsigned selected;
    bool faults;
    std::vector<int> more;  // beyond those of any data window
};

TEST_F(EnablingRules, InADataWindowTheSelectionAndTheFaultsDecide) {
    const DataCase cases[] = {
        {"nothing selected", 0, false, {}},
        {"one selected", 1, false, {24323, 24322, 1702, 1406, 1409}},
        {"two selected", 2, false, {1400, 1405, 24323, 24322, 1702, 1406, 1409}},
        {"faults", 0, true, {1404, 1309, 1310}},
    };
    // Each case loads its own dataset and opens its own window, then closes it, so the next case's
    // window is the only one. For example, "two selected" expects DataWindowIds, the seven ids of
    // its row, and 24310.
    for (const DataCase& c : cases) {
        SCOPED_TRACE(c.what);
        const kxCore::DatasetId dataset = shellTest::LoadDataset(c.faults);
        TestWindow* window = Open(TWindowKind::Data, dataset);
        SelectionManager::instance().setSelCount(SelectionManager::Current_Selection, c.selected);
        std::vector<int> expected = Plus(DataWindowIds, c.more);
        std::vector<int> enabled = Enabled();
        expected.push_back(24310);
        std::sort(expected.begin(), expected.end());
        std::sort(enabled.begin(), enabled.end());
        EXPECT_EQ(enabled, expected);
        window->CloseWindow();
    }
}

// Save follows Changed or Untitled: it is off with both false and on with either one true.
TEST_F(EnablingRules, SaveNeedsAChangedOrUntitledWindow) {
    TestWindow* window = Open(TWindowKind::Data, shellTest::LoadDataset(false));
    window->Untitled = false;
    EXPECT_FALSE(frame->IsCommandEnabled(CM_SAVE));
    window->Changed = true;
    EXPECT_TRUE(frame->IsCommandEnabled(CM_SAVE));
    window->Changed = false;
    window->Untitled = true;
    EXPECT_TRUE(frame->IsCommandEnabled(CM_SAVE));
}

// Paste turns on from either source: a copied-data count above zero, or text on the system
// clipboard. Once both are gone it is off again.
TEST_F(EnablingRules, PasteNeedsCopiedDataOrTextOnTheClipboard) {
    Open(TWindowKind::Data, shellTest::LoadDataset(false));
    EXPECT_FALSE(frame->IsCommandEnabled(CM_PASTE));
    SelectionManager::instance().setSelCount(SelectionManager::Copied_Data, 1);
    EXPECT_TRUE(frame->IsCommandEnabled(CM_PASTE));
    SelectionManager::instance().setSelCount(SelectionManager::Copied_Data, 0);
    QApplication::clipboard()->setText("30 40");
    EXPECT_TRUE(frame->IsCommandEnabled(CM_PASTE));
    QApplication::clipboard()->clear();
    EXPECT_FALSE(frame->IsCommandEnabled(CM_PASTE));
}

// Every plot kind gets the same six ids plus Exit, and 1350 only for Stereo and Tangent. Each kind
// has its own window, closed before the next kind opens.
TEST_F(EnablingRules, InAPlotWindowCopyIsOnAndContourOnlyForStereoAndTangent) {
    const std::vector<int> plotIds = {1703, 1503, 1510, 24323, 24337, 24334};
    for (TWindowKind kind :
         {TWindowKind::Plot, TWindowKind::Rose, TWindowKind::Stereo, TWindowKind::Tangent}) {
        SCOPED_TRACE(static_cast<int>(kind));
        TestWindow* window = Open(kind);
        window->Untitled = false;
        const bool contours = kind == TWindowKind::Stereo || kind == TWindowKind::Tangent;
        std::vector<int> expected =
            Plus(plotIds, contours ? std::vector<int>{1350} : std::vector<int>{});
        expected.push_back(24310);
        std::sort(expected.begin(), expected.end());
        std::vector<int> enabled = Enabled();
        std::sort(enabled.begin(), enabled.end());
        EXPECT_EQ(enabled, expected);
        window->CloseWindow();
    }
}

// Commands whose handlers the program does not have yet stay greyed even
// where their rule holds; those it has follow their rule (the client adds
// data by dialog, examines attributes and prints for any data window).
TEST_F(ClientCommands, CommandsWithoutAHandlerStayGreyed) {
    // The window shows the fault dataset with two data selected. The expected list holds only the
    // ids that have handlers, plus Exit. Open and About are on for their own reasons, while Hide
    // and Undo stay off.
    Open(TWindowKind::Data, shellTest::LoadDataset(true));
    SelectionManager::instance().setSelCount(SelectionManager::Current_Selection, 2);
    std::vector<int> enabled = Enabled();
    // Text entry, the fault exports, Insert, Save, Save As, Set Name, the plot
    // commands, the highlight answer, the analyses, the data tools, adding
    // data by dialog, examining attributes and printing have their handlers.
    std::vector<int> expected = Ids(
        {1904, 1309, 1310, 1299, 24333,     24334,   1703,      1702, 1305, 1311,  1312,       1313,
         1401, 1404, 1400, 1405, CM_ROTATE, CM_SORT, CM_SUBSET, 1903, 1307, 24337, CM_DECIMATE});
    std::sort(enabled.begin(), enabled.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(enabled, expected);
    EXPECT_TRUE(frame->IsCommandEnabled(CM_OPENIMPORT));
    EXPECT_TRUE(frame->IsCommandEnabled(CM_ABOUT));
    EXPECT_FALSE(frame->IsCommandEnabled(CM_HIDE));
    EXPECT_FALSE(frame->IsCommandEnabled(CM_UNDO));
}

// --- State and helpers ---

// A data window and a plot with one id would share an undo history.
TEST_F(ClientCommands, DataWindowsAndPlotsNeverShareADocumentId) {
    // Three rounds each draw one plot id from the plot manager and two document ids from the
    // client. All nine ids must be valid, distinct and already in increasing order.
    kxCore::PlotManager& plots = kxCore::PlotManager::instance();
    std::vector<kxCore::DocumentId> ids;
    for (int round = 0; round < 3; ++round) {
        const auto plot = plots.construct("Stereo");
        ASSERT_TRUE(plot);
        ids.push_back(plot->id());
        ids.push_back(client->NewDocumentId());
        ids.push_back(client->NewDocumentId());
    }
    for (const kxCore::DocumentId& id : ids) EXPECT_TRUE(id.good());
    std::vector<kxCore::DocumentId> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    // After sorting, equal ids sit side by side, so adjacent_find returning end means there is no
    // duplicate.
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    EXPECT_EQ(sorted, ids) << "ids are handed out in increasing order";
}

// A fresh client's options as the program starts. Each of the three plot parameter objects exists
// with the dynamic type of its own kind.
TEST_F(ClientCommands, TheDefaultsAreThoseOfAFreshRun) {
    EXPECT_TRUE(client->DataDisplay.getQueryOnClose());
    EXPECT_TRUE(client->DataDisplay.getAutoDisplayUponOpen());
    EXPECT_TRUE(client->DataEntryByDialog);
    EXPECT_TRUE(client->CloseDatasetOnClose);
    EXPECT_FALSE(client->TextBufferFromError);
    EXPECT_FALSE(client->ExportingPlot);
    EXPECT_EQ(client->PlotState.get(), 0u);
    ASSERT_NE(client->ColumnOptions, nullptr);
    ASSERT_NE(client->DataTypeOptions, nullptr);
    EXPECT_NE(dynamic_cast<kxCore::RosePlotParams*>(client->RoseParams.get()), nullptr);
    EXPECT_NE(dynamic_cast<kxCore::StereoPlotParams*>(client->StereoParams.get()), nullptr);
    EXPECT_NE(dynamic_cast<kxCore::TangentPlotParams*>(client->TangentParams.get()), nullptr);
}

// For Stereo, SetPlotParams replaces StereoParams with a new object that is neither the old object
// nor the argument, and is still a StereoPlotParams. Calls for Data and Plot leave it untouched.
TEST_F(ClientCommands, SetPlotParamsKeepsACopyForItsKindOnly) {
    kxCore::StereoPlotParams params;
    const kxCore::PlotParams* before = client->StereoParams.get();
    client->SetPlotParams(TWindowKind::Stereo, params);
    EXPECT_NE(client->StereoParams.get(), before);
    EXPECT_NE(client->StereoParams.get(), &params);
    EXPECT_NE(dynamic_cast<kxCore::StereoPlotParams*>(client->StereoParams.get()), nullptr);
    const kxCore::PlotParams* now = client->StereoParams.get();
    client->SetPlotParams(TWindowKind::Data, params);
    client->SetPlotParams(TWindowKind::Plot, params);
    EXPECT_EQ(client->StereoParams.get(), now);
}

// Activation decides the current dataset. A plot window has none, so the current id becomes bad
// and no attribute groups are loaded. Activating a data window, new or earlier, makes its dataset
// current again.
TEST_F(ClientCommands, ActivatingAWindowMakesItsDatasetCurrent) {
    kxCore::DataManager& data = kxCore::DataManager::instance();
    const kxCore::DatasetId first = shellTest::LoadDataset(false);
    const kxCore::DatasetId second = shellTest::LoadDataset(true);
    TestWindow* a = Open(TWindowKind::Data, first);
    EXPECT_EQ(data.getCurrDatasetId(), first);
    TestWindow* plot = Open(TWindowKind::Stereo);
    EXPECT_TRUE(data.getCurrDatasetId().bad());
    kxCore::DeprecatedAttributeManager& attributes = kxCore::DeprecatedAttributeManager::instance();
    EXPECT_EQ(attributes.getAttributeGroupCount(), 0u);  // no dataset for the attributes either
    EXPECT_EQ(client->GetActiveWindowKind(), TWindowKind::Stereo);
    EXPECT_TRUE(client->IsPlotWindow());
    Open(TWindowKind::Data, second);
    EXPECT_EQ(data.getCurrDatasetId(), second);
    EXPECT_GT(attributes.getAttributeGroupCount(), 0u);
    Activate(a);
    EXPECT_EQ(data.getCurrDatasetId(), first);
    EXPECT_TRUE(client->IsDataWindow());
    EXPECT_FALSE(client->IsDataWindow(plot));
    EXPECT_EQ(client->GetActiveDocumentId(), a->GetDocumentId());
}

// The bracket ends in its destructor, so leaving the block by an exception still clears Suspended
// on every window and leaves the client out of its bracket.
TEST_F(ClientCommands, TheModalBracketSuspendsEveryWindowAndAlwaysEnds) {
    TestWindow* a = Open(TWindowKind::Data);
    TestWindow* b = Open(TWindowKind::Stereo);
    try {
        TModalBracket bracket(*client);
        EXPECT_TRUE(a->Suspended);
        EXPECT_TRUE(b->Suspended);
        EXPECT_TRUE(client->InModalBracket());
        throw std::runtime_error("the dialog failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(a->Suspended);
    EXPECT_FALSE(b->Suspended);
    EXPECT_FALSE(client->InModalBracket());
}

// A dialog opened from a dialog: the inner bracket's end leaves the outer
// dialog's windows suspended.
TEST_F(ClientCommands, AnInnerBracketLeavesTheOuterOnesFlagsSet) {
    // The inner bracket's end keeps the window suspended and the client in a bracket. Only the
    // outer bracket's end clears them.
    TestWindow* a = Open(TWindowKind::Data);
    {
        TModalBracket outer(*client);
        {
            TModalBracket inner(*client);
            EXPECT_TRUE(a->Suspended);
        }
        EXPECT_TRUE(a->Suspended);
        EXPECT_TRUE(client->InModalBracket());
    }
    EXPECT_FALSE(a->Suspended);
}

// One CM_REFRESHALL refreshes each window exactly once, a data window and a plot alike.
TEST_F(ClientCommands, RefreshAllRefreshesEveryWindow) {
    TestWindow* a = Open(TWindowKind::Data);
    TestWindow* b = Open(TWindowKind::Rose);
    client->SendCommand(CM_REFRESHALL);
    EXPECT_EQ(a->Refreshed, 1);
    EXPECT_EQ(b->Refreshed, 1);
}

// A closing window names its datasets (700); they go once it is destroyed,
// and only when no window left shows them.
TEST_F(ClientCommands, AClosingWindowTakesItsDatasetOnlyWhenItWasTheLastUser) {
    // In turn: b closes while a still shows the dataset; a refuses to close; the option is off; a
    // window names itself as closing but stays open. Only the last real close, with the option on
    // and no other user left, removes the dataset.
    kxCore::DataManager& data = kxCore::DataManager::instance();
    const kxCore::DatasetId shared = shellTest::LoadDataset(false);
    TestWindow* a = Open(TWindowKind::Data, shared);
    TestWindow* b = Open(TWindowKind::Data, shared);
    b->CloseWindow();
    EXPECT_TRUE(data.isValidDatasetId(shared)) << "a still shows it";
    // A window that stays open after all keeps its dataset.
    a->AllowClose = false;
    a->CloseWindow();
    EXPECT_TRUE(data.isValidDatasetId(shared));
    client->CloseDatasetOnClose = false;
    a->AllowClose = true;
    a->CloseWindow();
    EXPECT_TRUE(data.isValidDatasetId(shared)) << "the option is off";
    client->CloseDatasetOnClose = true;
    TestWindow* last = Open(TWindowKind::Data, shared);
    last->SendCommandToClient(CM_CHILDCLOSING);
    EXPECT_TRUE(data.isValidDatasetId(shared)) << "not before the window is gone";
    last->CloseWindow();
    EXPECT_FALSE(data.isValidDatasetId(shared));
}

// The closing window names itself: an inactive window that closes takes its
// own dataset, and the active window's dataset stays.
TEST_F(ClientCommands, AnInactiveWindowClosingLeavesTheActiveWindowsDataset) {
    kxCore::DataManager& data = kxCore::DataManager::instance();
    const kxCore::DatasetId mine = shellTest::LoadDataset(false);
    const kxCore::DatasetId active = shellTest::LoadDataset(true);
    TestWindow* closing = Open(TWindowKind::Data, mine);
    TestWindow* other = Open(TWindowKind::Data, active);
    // The closing window is not the active one, so the client must take the dataset of the window
    // that named itself and not the active window's dataset.
    ASSERT_EQ(client->GetActiveChild(), other);
    closing->CloseWindow();
    EXPECT_TRUE(data.isValidDatasetId(active));
    EXPECT_FALSE(data.isValidDatasetId(mine));
}

// A command names its target when it starts; the window is found again by its
// document id, and not at all once it has closed.
TEST_F(ClientCommands, ATargetIsTheSenderElseTheActiveWindowAndFindsItsWindowById) {
    // The probe runs inside the handler. A command sent from a window targets that window, and one
    // sent straight to the client targets the active plot. Inside a modal bracket the sender is
    // ignored and the active window is used. FindWindow finds a window by its id and gives null
    // once it has closed.
    const kxCore::DatasetId dataset = shellTest::LoadDataset(false);
    TestWindow* sender = Open(TWindowKind::Data, dataset);
    TestWindow* active = Open(TWindowKind::Stereo);
    TCommandTarget seen;
    client->OnCommand = [&] { seen = client->CaptureTarget(); };
    sender->SendCommandToClient(CM_PROBE);
    EXPECT_EQ(seen.Document, sender->GetDocumentId());
    EXPECT_EQ(seen.Dataset, dataset);
    EXPECT_TRUE(seen.IsDataWindow());
    client->SendCommand(CM_PROBE);
    EXPECT_EQ(seen.Document, active->GetDocumentId());
    EXPECT_TRUE(seen.IsPlotWindow());
    // A command that arrives while a dialog of the handler runs has no sender.
    client->OnCommand = [&] {
        TModalBracket bracket(*client);
        seen = client->CaptureTarget();
    };
    sender->SendCommandToClient(CM_PROBE);
    EXPECT_EQ(seen.Document, active->GetDocumentId());

    EXPECT_EQ(client->FindWindow(TCommandTarget::Of(sender)), sender);
    const kxCore::DocumentId gone = sender->GetDocumentId();
    sender->CloseWindow();
    EXPECT_EQ(client->FindWindow(gone), nullptr);
    EXPECT_FALSE(TCommandTarget::Of(nullptr).HasWindow());
}

TEST_F(ClientCommands, TheWindowListCollectsAKindOrEveryPlotAndSelectsByIndex) {
    TestWindow* data = Open(TWindowKind::Data);
    TestWindow* rose = Open(TWindowKind::Rose);
    TestWindow* stereo = Open(TWindowKind::Stereo);
    TestWindow* tangent = Open(TWindowKind::Tangent);
    // Reset with Plot collects the rose, stereo and tangent windows in the order they opened.
    // Select keeps the given order and skips 7 and -1, which lie outside the three, so {2, 7, -1,
    // 0} gives tangent, then rose.
    client->WindowList.Reset(TWindowKind::Plot);
    client->WindowList.Collect(*client);
    EXPECT_THAT(client->WindowList.Windows, ::testing::ElementsAre(rose, stereo, tangent));
    std::vector<TGenericMDIChild*> chosen;
    client->WindowList.Select({2, 7, -1, 0}, chosen);
    EXPECT_THAT(chosen, ::testing::ElementsAre(tangent, rose));
    // Reset empties the list until the next Collect, which then finds only the data window.
    client->WindowList.Reset(TWindowKind::Data);
    EXPECT_TRUE(client->WindowList.Windows.empty());
    client->WindowList.Collect(*client);
    EXPECT_THAT(client->WindowList.Windows, ::testing::ElementsAre(data));
}

// Closing the main window through the window manager asks each window once,
// as File > Exit does.
TEST_F(ClientCommands, ClosingTheMainWindowAsksEachWindowOnce) {
    // Exit asks the window once. Closing the frame's handle through the window manager asks once
    // more and hides the frame.
    TestWindow* window = Open(TWindowKind::Data);
    frame->EvCommand(CM_EXIT);
    EXPECT_EQ(window->CloseAsked, 1);
    frame->GetHandle()->close();
    EXPECT_EQ(window->CloseAsked, 2);
    EXPECT_FALSE(frame->IsWindowVisible());
}

// --- Set-up ---

TEST_F(ClientCommands, SetUpEmptiesTheClipboardRegistersTheFormatAndTakesDrops) {
    // The client registers its own clipboard format by name and gives the data manager that id for
    // binary data and CF_TEXT for text. It also takes drops.
    const kxCore::DataManager& data = kxCore::DataManager::instance();
    EXPECT_NE(client->GetClipboardFormat(), 0u);
    EXPECT_EQ(client->GetClipboardFormat(), owl::TClipboard::RegisterFormat("CF_TREVALINOR"));
    EXPECT_EQ(data.clipboardId(kxCore::Clipboard_Binary),
              static_cast<int>(client->GetClipboardFormat()));
    EXPECT_EQ(data.clipboardId(kxCore::Clipboard_Text), static_cast<int>(owl::CF_TEXT));
    EXPECT_TRUE(client->GetHandle()->acceptDrops());

    // Text placed on the clipboard beforehand is gone once a second client is set up, which shows
    // that set-up empties the clipboard.
    QApplication::clipboard()->setText("left over");
    TTalvioMDIClient* another = new TTalvioMDIClient();
    owl::TDecoratedMDIFrame second("Trevalinor", IDM_MAIN, *another);
    second.Create();
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
}

// Notes whether the main window showed when each message box came.
class WindowWatchingDriver : public owl::testing::Driver {
public:
    // Records whether the main window is visible before the base driver answers the box.
    int MessageBox(const std::string& text, const std::string& caption, owl::uint type) override {
        owl::TApplication* app = owl::GetApplicationObject();
        MainWindowShown.push_back(app && app->GetMainWindow() &&
                                  app->GetMainWindow()->IsWindowVisible());
        return Driver::MessageBox(text, caption, type);
    }
    std::vector<bool> MainWindowShown;
};

// The start file's message comes over the main window, not alone before it.
TEST_F(ClientCommands, AStartFileOpensOnceTheMainWindowShows) {
    DataFile file;
    WindowWatchingDriver driver;
    driver.ExpectMessage(owl::IDOK);
    shellTest::TestApp app(file.Name());
    // InitInstance both shows the main window and opens the start file. Its single message must
    // come with the window already visible.
    app.InitInstance();
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].Caption, "Dataset Information");
    EXPECT_THAT(driver.MainWindowShown, ::testing::ElementsAre(true));
    EXPECT_EQ(kxCore::DataManager::instance().getDatasetCount(), 1u);
}

// --- Opening files ---

TEST_F(ClientCommands, OpeningADataFileShowsItsInformation) {
    DataFile file;
    owl::testing::Driver driver;
    driver.ExpectMessage(owl::IDOK);
    EXPECT_TRUE(client->OpenFile(file.Name(), true).good());
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].Caption, "Dataset Information");
    // The data from the fault file gives three in total: one line, one plane and one fault, and no
    // attributes.
    EXPECT_EQ(driver.Messages()[0].Text,
              file.Name() +
                  "\nTotal Data : 3\nStations : 0\nLines : 1\nPlanes : 1\nFaults : 1\nOther : "
                  "0\n\nNum Attributes: 0");
    const kxCore::DataManager& data = kxCore::DataManager::instance();
    EXPECT_EQ(data.getNumData(data.getCurrDatasetId()), 3u);
}

// A case makes a path from a scratch file and gives the caption and part of the text expected. A
// text of "\n" needs a line break, and "" matches any text.
struct OpenFailure {
    const char* what;
    std::string (*make)(testSupport::TempFile& scratch);
    const char* caption;
    const char* text;
};

TEST_F(ClientCommands, AFileThatCannotBeReadMakesNoDataset) {
    // The cases are a name that does not exist, the scratch file's folder, and bytes that are not
    // a data file. Each open must be bad, show one error message and make no dataset.
    const OpenFailure cases[] = {
        {"missing", [](testSupport::TempFile& f) { return f.name() + "-gone.kxd"; },
         "Open file error", "\n"},
        {"a folder", [](testSupport::TempFile& f) { return f.path().parent_path().string(); },
         "Open file error", "\n"},
        {"not data",
         [](testSupport::TempFile& f) {
             std::ofstream(f.name(), std::ios::binary) << "Kestrix? no.";
             return f.name();
         },
         "Open file error", ""},
    };
    for (const OpenFailure& c : cases) {
        SCOPED_TRACE(c.what);
        testSupport::TempFile scratch(".kxd");
        const std::string name = c.make(scratch);
        owl::testing::Driver driver;
        driver.ExpectMessage(owl::IDOK);
        EXPECT_TRUE(client->OpenFile(name, true).bad());
        ASSERT_EQ(driver.Messages().size(), 1u);
        EXPECT_EQ(driver.Messages()[0].Caption, c.caption);
        EXPECT_THAT(driver.Messages()[0].Text, HasSubstr(c.text));
        EXPECT_EQ(kxCore::DataManager::instance().getDatasetCount(), 0u);
    }
}

// Column text in a layout of the user's own is described in the custom
// format dialog first; cancelling it reads nothing and says nothing.
TEST_F(ClientCommands, CancellingTheCustomFormatOfColumnTextMakesNoDataset) {
    // Tab-separated columns in a .txt file bring up dialog 300, whose item 301 shows the file's
    // name. Cancelling it makes the open bad, with no message.
    testSupport::TempFile file(".txt");
    std::ofstream(file.name()) << "30\t40\n120\t20\n";
    owl::testing::Driver driver;
    std::string shown;
    driver.ExpectDialog(300)
        .Do([&](owl::TWindow& dialog) {
            shown = dialog.GetDlgItem(301)->property("text").toString().toStdString();
        })
        .Press(owl::IDCANCEL);
    EXPECT_TRUE(client->OpenFile(file.name(), true).bad());
    EXPECT_EQ(shown, file.name());
    EXPECT_TRUE(driver.Messages().empty());
    EXPECT_EQ(kxCore::DataManager::instance().getDatasetCount(), 0u);
}

// An import that refused a line says so in its dataset information, and
// shows the line in the error report.
TEST_F(ClientCommands, ARefusedLineShowsErrorsOccurredInTheDatasetInformation) {
    // The line "400 30" is refused. Dialog 951 shows it in item 979 and the count "1" in item 954,
    // then is cancelled. The open still succeeds, and its information ends with "Errors occurred!"
    // after the attribute count.
    testSupport::TempFile file(".txt");
    std::ofstream(file.name()) << "AD\n 120 30\n 400 30\n 130 40\n";
    owl::testing::Driver driver;
    driver.ExpectMessage(owl::IDOK);
    std::string report, count;
    driver.ExpectDialog(951)
        .Do([&](owl::TWindow& dialog) {
            report = dialog.GetDlgItem(979)->property("plainText").toString().toStdString();
            count = dialog.GetDlgItem(954)->property("text").toString().toStdString();
        })
        .Press(owl::IDCANCEL);
    EXPECT_TRUE(client->OpenDataFile(file.name(), true, kxCore::Stereonet_Format).good());
    EXPECT_THAT(report, HasSubstr("400 30"));
    EXPECT_EQ(count, "1");
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].Caption, "Dataset Information");
    EXPECT_THAT(driver.Messages()[0].Text, HasSubstr("Num Attributes: 0\nErrors occurred!"));
    // Read as text, as the data window will show it (untitled and changed).
    EXPECT_TRUE(client->ColumnOptions->getIEOption(kxCore::kxIEColumnOptions::Text_File));
}

// The driver picks the data file with filter 1. The dialog was given a filter list, the data shows
// in a data window, and one dataset is made.
TEST_F(ClientCommands, OpenImportReadsTheChosenFileInTheChosenFormat) {
    DataFile file;
    owl::testing::Driver driver;
    driver.ExpectFileOpen(file.Name(), 1);
    driver.ExpectMessage(owl::IDOK);
    frame->EvCommand(CM_OPENIMPORT);
    ASSERT_EQ(driver.FileDialogs().size(), 1u);
    EXPECT_FALSE(driver.FileDialogs()[0].Filter.empty());
    EXPECT_EQ(driver.Messages().at(0).Caption, "Dataset Information");
    EXPECT_EQ(client->WindowKind, TWindowKind::Data);
    EXPECT_EQ(kxCore::DataManager::instance().getDatasetCount(), 1u);
}

// The picture is refused with its own caption and names the file. The second CM_OPENIMPORT meets
// the cancel expectation and adds no message.
TEST_F(ClientCommands, OpenImportRefusesAPictureAndCancelDoesNothing) {
    testSupport::TempFile picture(".png");
    owl::testing::Driver driver;
    driver.ExpectFileOpen(picture.name(), 1);
    driver.ExpectMessage(owl::IDOK);
    driver.ExpectFileCancel();
    frame->EvCommand(CM_OPENIMPORT);
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].Caption, "Unrecognized file format");
    EXPECT_EQ(driver.Messages()[0].Text, "Unable to open file:\n" + picture.name());
    frame->EvCommand(CM_OPENIMPORT);
    EXPECT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(kxCore::DataManager::instance().getDatasetCount(), 0u);
}

TEST_F(ClientCommands, OpenImportRunsItsFileDialogInsideTheModalBracket) {
    // A driver that notes whether the client was in its bracket when the file
    // dialog came up.
    struct BracketDriver : owl::testing::Driver {
        explicit BracketDriver(const TTalvioMDIClient& client) : Client(client) {}
        // Reads the bracket state at the moment the file dialog would show, then lets the base
        // driver answer it.
        int FileDialog(owl::TOpenSaveDialog::TData& data, bool save) override {
            InBracket = Client.InModalBracket();
            return owl::testing::Driver::FileDialog(data, save);
        }
        const TTalvioMDIClient& Client;
        bool InBracket = false;
    } driver(*client);
    driver.ExpectFileCancel();
    frame->EvCommand(CM_OPENIMPORT);
    EXPECT_TRUE(driver.Done());
    EXPECT_TRUE(driver.InBracket);
    EXPECT_FALSE(client->InModalBracket());
}

// The three names are dropped in order: a good file, a missing one, and a good one. Each gives one
// message in that order, and only the two good files become datasets.
TEST_F(ClientCommands, DroppedFilesOpenInTheOrderOfTheDrop) {
    DataFile first;
    DataFile last(false);
    const std::string gone = first.Name() + "-gone.kxd";
    owl::testing::Driver driver;
    for (int i = 0; i < 3; ++i) driver.ExpectMessage(owl::IDOK);
    client->EvDropFiles({first.Name(), gone, last.Name()});
    ASSERT_EQ(driver.Messages().size(), 3u);
    EXPECT_THAT(driver.Messages()[0].Text, HasSubstr(first.Name()));
    EXPECT_EQ(driver.Messages()[1].Caption, "Open file error");
    EXPECT_THAT(driver.Messages()[2].Text, HasSubstr(last.Name()));
    EXPECT_EQ(kxCore::DataManager::instance().getDatasetCount(), 2u);
}

TEST_F(ClientCommands, AFileDroppedOnTheClientAreaIsOpened) {
    DataFile file;
    // In a QMdiArea, drag and drop events go to its viewport. The drag enter is accepted there,
    // and the drop that follows opens the file.
    auto* area = dynamic_cast<QMdiArea*>(client->GetHandle());
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->viewport()->acceptDrops());
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(file.Name()))});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area->viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    owl::testing::Driver driver;
    driver.ExpectMessage(owl::IDOK);
    QApplication::sendEvent(area->viewport(), &drop);
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].Caption, "Dataset Information");
}

// With a current dataset, CM_DATASETINFO shows its counts. With a bad current id it shows nothing,
// so the message count stays at one.
TEST_F(ClientCommands, DatasetInfoDescribesTheCurrentDataset) {
    const kxCore::DatasetId id = shellTest::LoadDataset(true);
    kxCore::DataManager::instance().setCurrDataset(id);
    owl::testing::Driver driver;
    driver.ExpectMessage(owl::IDOK);
    client->SendCommand(CM_DATASETINFO);
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_THAT(driver.Messages()[0].Text, HasSubstr("Faults : 1"));
    kxCore::DataManager::instance().setCurrDataset(kxCore::DatasetId::badId());
    client->SendCommand(CM_DATASETINFO);
    EXPECT_EQ(driver.Messages().size(), 1u);
}

}  // namespace
