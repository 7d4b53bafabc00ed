// A point entered with Shift + click in the program's main window: the
// orientation the status bar reads under the cursor is the one the dataset
// receives, and the overlay drawn on the plot is one undoable command.

#include <gtest/gtest.h>

#include <cstdio>

#include "Trevalinor/resources/InteractiveDataIds.h"
#include "Trevalinor/shell/client/TalvioMDIClient.h"
#include "Trevalinor/windows/PlotWindow.h"
#include "platform/owl/FrameWindow.h"
#include "platform/owl/Gadgets.h"
#include "tests/Trevalinor/shell/ShellFixtures.h"
#include "tests/support/core/CoreReset.h"
#include "tests/support/gui/Driver.h"
#include "tests/support/gui/Mouse.h"
#include "tlCommand/CommandManager.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/GeoData.h"
#include "tlCore/data/LightweightDataStruct.h"
#include "tlCore/plots/PlotManager.h"

namespace {

using tlCommand::CommandManager;

struct Reading {
    int Azimuth = -1, Plunge = -1, Strike = -1, Dip = -1;
};

// "(Az,Pl) = (a,p) (Str,Dip) = (s,d)"
Reading Read(const std::string& status) {
    Reading r;
    std::sscanf(status.c_str(), "(Az,Pl) = (%d,%d) (Str,Dip) = (%d,%d)", &r.Azimuth, &r.Plunge,
                &r.Strike, &r.Dip);
    return r;
}

class InteractivePoint : public testSupport::CleanCoreTest {
protected:
    void SetUp() override {
        CleanCoreTest::SetUp();
        CommandManager::instance().clear();
        app = std::make_unique<shellTest::TestApp>();
        app->InitMainWindow();
        owl::TFrameWindow* frame = app->GetMainWindow();
        frame->Create();
        frame->SetWindowPos(0, 0, 1000, 800, 0);
        frame->ShowWindow(owl::SW_SHOW);
        client = dynamic_cast<TTalvioMDIClient*>(frame->GetClientWindow());
        ASSERT_NE(client, nullptr);
        dataset = shellTest::LoadDataset(false);
        std::shared_ptr<kxCore::Plot> plot = kxCore::PlotManager::instance().construct("Stereo");
        window = new TPlotMDIChild(*client, plot->id(), plot, &client->PlotDisplay);
        window->Create();
        window->ShowWindow(owl::SW_SHOW);
    }
    void TearDown() override {
        app.reset();
        CommandManager::instance().clear();
        CleanCoreTest::TearDown();
    }
    // Points at a place, then enters it with Shift held; the dialog adds it
    // to the dataset as a line or a plane and to the plot.
    Reading Enter(const owl::TPoint& at, bool asLine) {
        owl::testing::MouseMove(*window, at);
        const Reading shown = Read(app->StatusText->GetText());
        driver.ExpectDialog(InteractiveDataIds::Dialog)
            .Check(InteractiveDataIds::AddToDataset)
            .Select(InteractiveDataIds::DatasetList, 0)
            .Check(asLine ? InteractiveDataIds::Line : InteractiveDataIds::Plane)
            .Press(owl::IDOK);
        owl::testing::MouseDown(*window, at, owl::MK_SHIFT);
        owl::testing::MouseUp(*window, at, owl::MK_SHIFT);
        return shown;
    }
    const kxCore::LightweightDataStruct& Newest() const {
        std::vector<std::shared_ptr<kxCore::GeoData>> items;
        kxCore::DataManager::instance().getDataPtrList(dataset, items);
        return *items.back()->data();
    }

    std::unique_ptr<shellTest::TestApp> app;
    TTalvioMDIClient* client = nullptr;
    TPlotMDIChild* window = nullptr;
    kxCore::DatasetId dataset;
    owl::testing::Driver driver;
};

TEST_F(InteractivePoint, TheDatasetReceivesTheOrientationTheStatusBarReads) {
    const unsigned before = kxCore::DataManager::instance().getNumData(dataset);
    const Reading line = Enter({300, 150}, true);
    ASSERT_GE(line.Azimuth, 0);
    EXPECT_EQ(Newest().getTrend(), line.Azimuth);
    EXPECT_EQ(Newest().getPlunge(), line.Plunge);

    const Reading plane = Enter({150, 300}, false);
    ASSERT_GE(plane.Strike, 0);
    EXPECT_EQ(Newest().getStrike(), plane.Strike);
    EXPECT_EQ(Newest().getDip(), plane.Dip);
    EXPECT_EQ(kxCore::DataManager::instance().getNumData(dataset), before + 2);

    // Each point is one overlay command on the plot's history; undo takes the
    // overlays off again.
    const kxCore::DocumentId doc = window->GetDocumentId();
    EXPECT_EQ(CommandManager::instance().size(doc), 2u);
    EXPECT_EQ(window->Plot()->overlays().size(), 2u);
    EXPECT_TRUE(window->Changed);
    ASSERT_TRUE(CommandManager::instance().undoCommand(doc));
    ASSERT_TRUE(CommandManager::instance().undoCommand(doc));
    EXPECT_FALSE(window->Plot()->hasOverlays());
}

}  // namespace
