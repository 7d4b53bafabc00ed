// The "Plot Data" page: the kinds of the dataset, the representation of
// planes and faults written at once into the shared WhatToPlot, the
// grouping choices, its one refusal and what it hands back.

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "Trevalinor/dialogs/plotoptions/PlotDataPage.h"
#include "tests/Trevalinor/dialogs/plotoptions/OptionSheetFixture.h"
#include "tests/support/gui/Driver.h"
#include "tests/support/gui/Probe.h"
#include "tlCore/plots/PlotType.h"

namespace {

using namespace optionSheetTest;
using kxCore::DatasetContains;
using kxCore::WhatToPlot;
using owl::testing::ControlText;
using owl::testing::IsChecked;
using owl::testing::IsEnabled;

struct PlotDataPageTest : public ::testing::Test, public ShownSheet {
    // Builds the page's data from the fixture, telling the page there are stations only when the
    // list is nonempty, and copies the data into Result after the sheet ends, whether OK was
    // pressed or not.
    bool Run(int plotKind = kxCore::Stereo_Plot, bool selected = false) {
        TPlotDataPage::TData data(&what, &contents, selected, !stations.empty(), plotKind,
                                  "Site 4");
        data.Attributes = attributes;
        data.Stations = stations;
        // A plain property sheet here, not the generic one.
        owl::TPropertySheet sheet(nullptr, "Plot Configuration");
        TPlotDataPage page(&data, &sheet);
        const bool ok = RunSheet(sheet, page);
        Result = data;
        return ok;
    }
    owl::testing::DialogScript& Expect() { return driver.ExpectSheet("Plot Configuration"); }

    WhatToPlot what;
    // Planes only, unless a test sets other kinds.
    DatasetContains contents{DatasetContains::Planes};
    std::list<std::string> attributes;
    std::vector<std::string> stations;
    owl::testing::Driver driver;
    // Filled by every Run.
    std::optional<TPlotDataPage::TData> Result;
};

TEST_F(PlotDataPageTest, APlanesOnlyDatasetOffersPlanesAsGreatCircles) {
    std::map<int, std::pair<bool, bool>> seen;  // id: checked, enabled
    const int ids[] = {PlotDataIds::Planes,
                       PlotDataIds::PlanePoles,
                       PlotDataIds::PlaneDipDir,
                       PlotDataIds::Lines,
                       PlotDataIds::Faults,
                       PlotDataIds::FaultPoles,
                       PlotDataIds::Lineations,
                       PlotDataIds::Special,
                       PlotDataIds::All,
                       PlotDataIds::Selected,
                       PlotDataIds::QuickPlotAttribute,
                       PlotDataIds::PlotByAttribute,
                       PlotDataIds::QuickPlotStation};
    std::string name;
    Expect()
        .Do([&](owl::TWindow&) {
            // Read once, when the sheet first shows.
            for (int id : ids) seen[id] = {IsChecked(*Page, id), IsEnabled(*Page, id)};
            name = ControlText(*Page, PlotDataIds::DatasetName);
        })
        .Press(owl::IDOK);
    EXPECT_TRUE(Run());
    using P = std::pair<bool, bool>;
    EXPECT_EQ(seen[PlotDataIds::Planes], P(true, true));
    EXPECT_EQ(seen[PlotDataIds::PlanePoles], P(false, true));
    EXPECT_EQ(seen[PlotDataIds::PlaneDipDir], P(false, true));
    for (int id : {PlotDataIds::Lines, PlotDataIds::Faults, PlotDataIds::FaultPoles,
                   PlotDataIds::Lineations, PlotDataIds::Special})
        EXPECT_EQ(seen[id], P(false, false)) << id;
    // All is checked; Selected is disabled because Run passes no selection.
    EXPECT_EQ(seen[PlotDataIds::All], P(true, true));
    EXPECT_EQ(seen[PlotDataIds::Selected], P(false, false));
    // No attributes and no stations: no grouping.
    EXPECT_EQ(seen[PlotDataIds::QuickPlotAttribute].second, false);
    EXPECT_EQ(seen[PlotDataIds::PlotByAttribute].second, false);
    EXPECT_EQ(seen[PlotDataIds::QuickPlotStation].second, false);
    EXPECT_EQ(name, "Site 4");
    // After OK, what holds planes alone, with neither poles nor dip directions chosen.
    EXPECT_TRUE(what.types().planes());
    EXPECT_FALSE(what.types().faults());
    EXPECT_FALSE(what.getPlotPolesToPlanes());
    EXPECT_FALSE(what.getPlotDipDirPlanes());
    EXPECT_FALSE(Result->PlotSelected);
}

TEST_F(PlotDataPageTest, PolesAndDipDirectionsExcludeEachOtherAndAreWrittenAtOnce) {
    // Planes and faults are both present, so both representation groups are live.
    contents = DatasetContains(DatasetContains::Planes | DatasetContains::Faults);
    std::vector<unsigned> bits;
    bool polesAfterDip = true;
    // Pushes the representation bits after each check, showing that each one is written to what
    // before OK.
    auto look = [&](owl::TWindow&) { bits.push_back(what.flags()); };
    Expect()
        .Check(PlotDataIds::PlanePoles, true)
        .Do(look)
        .Check(PlotDataIds::PlaneDipDir, true)
        .Do(look)
        .Do([&](owl::TWindow&) { polesAfterDip = IsChecked(*Page, PlotDataIds::PlanePoles); })
        .Check(PlotDataIds::PlaneDipDir, false)
        .Do(look)
        .Check(PlotDataIds::FaultPoles, true)
        .Do(look)
        .Check(PlotDataIds::Faults, false)
        .Do([&](owl::TWindow&) {
            // This last entry is a bool: 0 means both fault representation checks were disabled
            // once Faults was unchecked.
            bits.push_back(IsEnabled(*Page, PlotDataIds::FaultPoles) ||
                           IsEnabled(*Page, PlotDataIds::FaultDipDir));
        })
        .Press(owl::IDOK);
    EXPECT_TRUE(Run());
    EXPECT_FALSE(polesAfterDip);
    // Checking dip direction clears poles; unchecking it leaves neither; fault poles then stands
    // alone.
    EXPECT_EQ(bits, (std::vector<unsigned>{WhatToPlot::Plot_Poles_To_Planes,
                                           WhatToPlot::Plot_Dip_Dir_Planes, 0,
                                           WhatToPlot::Plot_Poles_To_Faults, 0}));
    EXPECT_FALSE(what.types().faults());
    EXPECT_TRUE(what.types().planes());
}

TEST_F(PlotDataPageTest, GroupingChoicesAndTheChosenNamesComeBack) {
    attributes = {"Red", "Green", "Blue"};
    // Nonempty stations also make Run tell the page that stations exist.
    stations = {"S1", "S2"};
    bool stationAfterAttribute = true, attributeAfterStation = true, listOn = false;
    Expect()
        .Click(PlotDataIds::QuickPlotStation)
        .Click(PlotDataIds::QuickPlotAttribute)
        .Do([&](owl::TWindow&) {
            // Quick-plot by attribute unchecks quick-plot by station here, and the reverse happens
            // below.
            stationAfterAttribute = IsChecked(*Page, PlotDataIds::QuickPlotStation);
            // The attribute list is enabled at this point, while attribute quick-plot is checked.
            listOn = IsEnabled(*Page, PlotDataIds::AttributeList);
        })
        .Click(PlotDataIds::QuickPlotStation)
        .Do([&](owl::TWindow&) {
            attributeAfterStation = IsChecked(*Page, PlotDataIds::QuickPlotAttribute);
        })
        .Click(PlotDataIds::PlotByAttribute)
        .SelectMany(PlotDataIds::AttributeList, {0, 2})  // sorted: Blue, Green, Red
        .Select(PlotDataIds::StationList, 1)
        .Press(owl::IDOK);
    EXPECT_TRUE(Run());
    EXPECT_FALSE(stationAfterAttribute);
    EXPECT_FALSE(attributeAfterStation);
    EXPECT_TRUE(listOn);
    EXPECT_TRUE(what.getQuickPlotStation());
    // Plot by attribute is kept alongside quick-plot by station.
    EXPECT_TRUE(what.getPlotByAttribute());
    EXPECT_FALSE(what.getQuickPlotAttribute());
    // Indexes 0 and 2 of the sorted list give Blue and Red; station index 1 gives S2.
    EXPECT_EQ(Result->Attributes, (std::list<std::string>{"Blue", "Red"}));
    EXPECT_EQ(Result->Stations, (std::vector<std::string>{"S2"}));
}

TEST_F(PlotDataPageTest, ARosePlotHasNoColouredGroups) {
    attributes = {"Red"};
    stations = {"S1"};
    std::vector<bool> enabled;
    Expect()
        .Do([&](owl::TWindow&) {
            for (int id : {PlotDataIds::QuickPlotAttribute, PlotDataIds::PlotByAttribute,
                           PlotDataIds::QuickPlotStation, PlotDataIds::PlotByStation})
                enabled.push_back(IsEnabled(*Page, id));
        })
        .Press(owl::IDOK);
    EXPECT_TRUE(Run(kxCore::Rose_Plot));
    // For a rose plot the two quick-plot checks are disabled, and the two plot-by checks stay
    // enabled.
    EXPECT_EQ(enabled, (std::vector<bool>{false, true, false, true}));
}

TEST_F(PlotDataPageTest, NoKindChosenIsRefusedWithTheSheetOpen) {
    bool open = false;
    // With Planes unchecked no kind is left, so the first OK is refused and the look finds the
    // sheet still open; rechecking Planes lets the second OK close it.
    Expect()
        .Check(PlotDataIds::Planes, false)
        .Press(owl::IDOK)
        .Do([&](owl::TWindow&) { open = !Sheet->IsModalEnded(); })
        .Check(PlotDataIds::Planes, true)
        .Press(owl::IDOK);
    // Answers the one error message box with OK.
    driver.ExpectMessage(owl::IDOK);
    EXPECT_TRUE(Run(kxCore::Stereo_Plot, true));
    EXPECT_TRUE(open);
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].Caption, "Plot data error");
    EXPECT_EQ(driver.Messages()[0].Text, "Please select one or more data types to plot");
    // Run passed a selection, and it comes back.
    EXPECT_TRUE(Result->PlotSelected);
}

}  // namespace
