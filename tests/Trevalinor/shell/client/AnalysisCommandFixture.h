#pragma once

// What the analysis command tests share: the plot window tests' main window
// and stereo plot windows, with data windows opened from data files through
// the open road and row selection in a data window.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Trevalinor/windows/DataDisplayMDIChild.h"
#include "tests/Trevalinor/windows/PlotWindowFixture.h"
#include "tests/support/core/DataFileBuilder.h"
#include "tests/support/graphics/TempFile.h"

namespace analysisTest {

using Records = std::vector<testSupport::DataFileRecord>;

testSupport::DataFileRecord Plane(int strike, int dip);
testSupport::DataFileRecord Line(int trend, int plunge);
// A fault with its slip line and slip sense (a GDSlipTypes code).
testSupport::DataFileRecord Fault(int strike, int dip, int trend, int plunge, unsigned char slip);

class AnalysisCommandTest : public plotWindowTest::PlotWindowTest {
protected:
    // A data window on a data file of the records, opened as a person would
    // (after the dataset's information message).
    TDataDisplayMDIChild* OpenData(const Records& records);
    void Activate(TGenericMDIChild* window);
    // The rows selected in the window's table, as a person selects them.
    void Select(TDataDisplayMDIChild* window, const std::vector<int>& rows);
    // A command from the menu: true when something handled it.
    bool Menu(int id);
    // The dataset's items, in order.
    std::vector<std::shared_ptr<kxCore::GeoData>> Items(const kxCore::DatasetId& dataset) const;

    std::vector<std::unique_ptr<testSupport::TempFile>> files;
};

}  // namespace analysisTest
