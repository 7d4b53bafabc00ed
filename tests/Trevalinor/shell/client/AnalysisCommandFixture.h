#pragma once

// What the analysis command tests share: the main window with the program's
// client, data windows opened from data files through the open road, stereo
// plot windows, and row selection in a data window.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Trevalinor/shell/client/TalvioMDIClient.h"
#include "Trevalinor/windows/DataDisplayMDIChild.h"
#include "Trevalinor/windows/PlotWindow.h"
#include "platform/owl/DecoratedMDIFrame.h"
#include "tests/support/core/CoreReset.h"
#include "tests/support/core/DataFileBuilder.h"
#include "tests/support/graphics/TempFile.h"

namespace analysisTest {

using Records = std::vector<testSupport::DataFileRecord>;

testSupport::DataFileRecord Plane(int strike, int dip);
testSupport::DataFileRecord Line(int trend, int plunge);
// A fault with its slip line and slip sense (a GDSlipTypes code).
testSupport::DataFileRecord Fault(int strike, int dip, int trend, int plunge, unsigned char slip);
// The bytes of a program data file of the records.
std::string DataFileBytes(const Records& records);

class AnalysisCommandTest : public testSupport::CleanCoreTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A data window on a data file of the records, opened as a person would
    // (after the dataset's information message).
    TDataDisplayMDIChild* OpenData(const Records& records);
    // A shown stereo plot window on a new plot.
    TPlotMDIChild* OpenStereoWindow(const std::string& title);
    void Activate(TGenericMDIChild* window);
    // The rows selected in the window's table, as a person selects them.
    void Select(TDataDisplayMDIChild* window, const std::vector<int>& rows);
    // A command from the menu: true when something handled it.
    bool Menu(int id);
    // The dataset's items, in order.
    std::vector<std::shared_ptr<kxCore::GeoData>> Items(const kxCore::DatasetId& dataset) const;

    TTalvioMDIClient* client = nullptr;
    std::unique_ptr<owl::TDecoratedMDIFrame> frame;
    std::vector<std::unique_ptr<testSupport::TempFile>> files;
};

}  // namespace analysisTest
