#pragma once

// Shared helpers of the data window's tests: data files of planes on disk,
// a main window with the program's client in it, and the cells a data window
// shows.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Trevalinor/shell/client/TalvioMDIClient.h"
#include "Trevalinor/windows/DataDisplayMDIChild.h"
#include "platform/owl/DecoratedMDIFrame.h"
#include "tests/support/core/CoreReset.h"
#include "tests/support/graphics/TempFile.h"
#include "tests/support/gui/Driver.h"

namespace dataWindowTest {

// The bytes of a program data file with one plane per strike (dip 40).
std::string PlanesFileBytes(const std::vector<int>& strikes);

// A data file on disk, removed when the object goes.
class PlanesFile {
public:
    explicit PlanesFile(const std::vector<int>& strikes);
    const std::string& Name() const { return FileName; }

private:
    testSupport::TempFile File;
    std::string FileName;
};

// The texts of one column of the window's grid, top to bottom.
std::vector<std::string> ColumnTexts(const TDataDisplayMDIChild& window, int column);
// The grid's column that shows a heading; -1 when none does.
int ColumnOf(const TDataDisplayMDIChild& window, const std::string& heading);
// A point on the heading of a column, in the grid's coordinates.
owl::TPoint HeadingPoint(const TDataDisplayMDIChild& window, int column);
// A point on a row, in the grid's coordinates.
owl::TPoint RowPoint(const TDataDisplayMDIChild& window, int row);
// The client's data windows, in the order they were made.
std::vector<TDataDisplayMDIChild*> DataWindowsOf(const TTalvioMDIClient& client);

// A shown main window with a client of type Client.
template <class Client>
class WindowTest : public testSupport::CleanCoreTest {
protected:
    void SetUp() override {
        CleanCoreTest::SetUp();
        client = new Client();
        frame = std::make_unique<owl::TDecoratedMDIFrame>("Trevalinor", 999, *client, true);
        frame->Create();
        frame->SetWindowPos(0, 0, 1200, 900, 0);
        frame->ShowWindow(owl::SW_SHOW);
    }
    void TearDown() override {
        frame.reset();
        CleanCoreTest::TearDown();
    }
    TDataDisplayMDIChild* ActiveDataWindow() const {
        return dynamic_cast<TDataDisplayMDIChild*>(client->GetActiveChild());
    }
    std::vector<TDataDisplayMDIChild*> DataWindows() const { return DataWindowsOf(*client); }
    // Opens the file's data window (after its information message).
    TDataDisplayMDIChild* Open(const std::string& fileName) {
        owl::testing::Driver driver;
        driver.ExpectMessage(owl::IDOK);
        const kxCore::DatasetId id = client->OpenFile(fileName, true);
        EXPECT_TRUE(id.good());
        TDataDisplayMDIChild* window = ActiveDataWindow();
        EXPECT_NE(window, nullptr);
        if (window) {
            EXPECT_EQ(window->GetDatasetId(), id);
        }
        return window;
    }
    void Activate(TDataDisplayMDIChild* window) {
        client->ReceiveMessage(owl::WM_MDIACTIVATE,
                               reinterpret_cast<owl::TParam1>(window->GetHandle()));
    }

    Client* client = nullptr;
    std::unique_ptr<owl::TDecoratedMDIFrame> frame;
};

}  // namespace dataWindowTest
