/*
 * Supports the analysis command tests by building data records and driving the main window.
 * OpenData writes records to a temporary data file, opens it through the client and returns the
 * active data window. Activate, Select and Menu then send activation, row selection and menu
 * commands to that window and frame, and Items reads the dataset's items back from the data
 * manager.
 */
#include "tests/Trevalinor/shell/client/AnalysisCommandFixture.h"

#include <fstream>

#include "Trevalinor/windows/CustomDisplayBrowse.h"
#include "tests/support/gui/Driver.h"
#include "tlCore/data/DataManager.h"

namespace analysisTest {

testSupport::DataFileRecord Plane(int strike, int dip) {
    return testSupport::DataFileRecord::orientation(0, strike, dip, -1, -1);
}

testSupport::DataFileRecord Line(int trend, int plunge) {
    return testSupport::DataFileRecord::orientation(1, -1, -1, trend, plunge);
}

testSupport::DataFileRecord Fault(int strike, int dip, int trend, int plunge, unsigned char slip) {
    testSupport::DataFileRecord fault =
        testSupport::DataFileRecord::orientation(3, strike, dip, trend, plunge);
    fault.slip = slip;
    return fault;
}

TDataDisplayMDIChild* AnalysisCommandTest::OpenData(const Records& records) {
    // The file is kept in files so it lasts for the whole test, not just this call.
    files.push_back(std::make_unique<testSupport::TempFile>(".kxd"));
    std::ofstream(files.back()->name(), std::ios::binary) << testSupport::dataFileBytes(records);
    owl::testing::Driver driver;
    // The driver is set up before OpenFile so the dataset's information message is answered with
    // OK.
    driver.ExpectMessage(owl::IDOK);
    const kxCore::DatasetId id = client->OpenFile(files.back()->name(), true);
    EXPECT_TRUE(id.good());
    // A null result, when the active child is not a data window, fails the test but is still
    // returned.
    auto* window = dynamic_cast<TDataDisplayMDIChild*>(client->GetActiveChild());
    EXPECT_NE(window, nullptr);
    return window;
}

void AnalysisCommandTest::Activate(TGenericMDIChild* window) {
    client->ReceiveMessage(owl::WM_MDIACTIVATE,
                           reinterpret_cast<owl::TParam1>(window->GetHandle()));
}

void AnalysisCommandTest::Select(TDataDisplayMDIChild* window, const std::vector<int>& rows) {
    // Clearing first leaves only the given rows selected.
    window->GetGrid()->SelectAll(false);
    window->GetGrid()->SetSel(rows, true);
}

bool AnalysisCommandTest::Menu(int id) {
    return frame->EvCommand(id);
}

std::vector<std::shared_ptr<kxCore::GeoData>> AnalysisCommandTest::Items(
    const kxCore::DatasetId& dataset) const {
    std::vector<std::shared_ptr<kxCore::GeoData>> items;
    kxCore::DataManager::instance().getDataPtrList(dataset, items);
    return items;
}

}  // namespace analysisTest
