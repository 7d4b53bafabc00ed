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
namespace Ids = PlotDataIds;

struct PlotDataPageTest : public ::testing::Test, public ShownSheet {
    bool Run(int plotKind = kxCore::Stereo_Plot, bool selected = false) {
        TPlotDataPage::TData data(&what, &contents, selected, !stations.empty(), plotKind,
                                  "Site 4");
        data.Attributes = attributes;
        data.Stations = stations;
        owl::TPropertySheet sheet(nullptr, "Plot Configuration");
        TPlotDataPage page(&data, &sheet);
        const bool ok = RunSheet(sheet, page);
        Result = data;
        return ok;
    }
    owl::testing::DialogScript& Expect() { return driver.ExpectSheet("Plot Configuration"); }

    WhatToPlot what;
    DatasetContains contents{DatasetContains::Planes};
    std::list<std::string> attributes;
    std::vector<std::string> stations;
    owl::testing::Driver driver;
    std::optional<TPlotDataPage::TData> Result;
};

TEST_F(PlotDataPageTest, APlanesOnlyDatasetOffersPlanesAsGreatCircles) {
    std::map<int, std::pair<bool, bool>> seen;  // id: checked, enabled
    const int ids[] = {Ids::Planes,
                       Ids::PlanePoles,
                       Ids::PlaneDipDir,
                       Ids::Lines,
                       Ids::Faults,
                       Ids::FaultPoles,
                       Ids::Lineations,
                       Ids::Special,
                       Ids::All,
                       Ids::Selected,
                       Ids::QuickPlotAttribute,
                       Ids::PlotByAttribute,
                       Ids::QuickPlotStation};
    std::string name;
    Expect()
        .Do([&](owl::TWindow&) {
            for (int id : ids) seen[id] = {IsChecked(*Page, id), IsEnabled(*Page, id)};
            name = ControlText(*Page, Ids::DatasetName);
        })
        .Press(owl::IDOK);
    EXPECT_TRUE(Run());
    using P = std::pair<bool, bool>;
    EXPECT_EQ(seen[Ids::Planes], P(true, true));
    EXPECT_EQ(seen[Ids::PlanePoles], P(false, true));
    EXPECT_EQ(seen[Ids::PlaneDipDir], P(false, true));
    for (int id : {Ids::Lines, Ids::Faults, Ids::FaultPoles, Ids::Lineations, Ids::Special})
        EXPECT_EQ(seen[id], P(false, false)) << id;
    EXPECT_EQ(seen[Ids::All], P(true, true));
    EXPECT_EQ(seen[Ids::Selected], P(false, false));
    // No attributes and no stations: no grouping.
    EXPECT_EQ(seen[Ids::QuickPlotAttribute].second, false);
    EXPECT_EQ(seen[Ids::PlotByAttribute].second, false);
    EXPECT_EQ(seen[Ids::QuickPlotStation].second, false);
    EXPECT_EQ(name, "Site 4");
    EXPECT_TRUE(what.types().planes());
    EXPECT_FALSE(what.types().faults());
    EXPECT_FALSE(what.getPlotPolesToPlanes());
    EXPECT_FALSE(what.getPlotDipDirPlanes());
    EXPECT_FALSE(Result->PlotSelected);
}

TEST_F(PlotDataPageTest, PolesAndDipDirectionsExcludeEachOtherAndAreWrittenAtOnce) {
    contents = DatasetContains(DatasetContains::Planes | DatasetContains::Faults);
    std::vector<unsigned> bits;
    bool polesAfterDip = true;
    auto look = [&](owl::TWindow&) { bits.push_back(what.flags()); };
    Expect()
        .Check(Ids::PlanePoles, true)
        .Do(look)
        .Check(Ids::PlaneDipDir, true)
        .Do(look)
        .Do([&](owl::TWindow&) { polesAfterDip = IsChecked(*Page, Ids::PlanePoles); })
        .Check(Ids::PlaneDipDir, false)
        .Do(look)
        .Check(Ids::FaultPoles, true)
        .Do(look)
        .Check(Ids::Faults, false)
        .Do([&](owl::TWindow&) {
            bits.push_back(IsEnabled(*Page, Ids::FaultPoles) || IsEnabled(*Page, Ids::FaultDipDir));
        })
        .Press(owl::IDOK);
    EXPECT_TRUE(Run());
    EXPECT_FALSE(polesAfterDip);
    EXPECT_EQ(bits, (std::vector<unsigned>{WhatToPlot::Plot_Poles_To_Planes,
                                           WhatToPlot::Plot_Dip_Dir_Planes, 0,
                                           WhatToPlot::Plot_Poles_To_Faults, 0}));
    EXPECT_FALSE(what.types().faults());
    EXPECT_TRUE(what.types().planes());
}

TEST_F(PlotDataPageTest, GroupingChoicesAndTheChosenNamesComeBack) {
    attributes = {"Red", "Green", "Blue"};
    stations = {"S1", "S2"};
    bool stationAfterAttribute = true, attributeAfterStation = true, listOn = false;
    Expect()
        .Click(Ids::QuickPlotStation)
        .Click(Ids::QuickPlotAttribute)
        .Do([&](owl::TWindow&) {
            stationAfterAttribute = IsChecked(*Page, Ids::QuickPlotStation);
            listOn = IsEnabled(*Page, Ids::AttributeList);
        })
        .Click(Ids::QuickPlotStation)
        .Do([&](owl::TWindow&) {
            attributeAfterStation = IsChecked(*Page, Ids::QuickPlotAttribute);
        })
        .Click(Ids::PlotByAttribute)
        .SelectMany(Ids::AttributeList, {0, 2})  // sorted: Blue, Green, Red
        .Select(Ids::StationList, 1)
        .Press(owl::IDOK);
    EXPECT_TRUE(Run());
    EXPECT_FALSE(stationAfterAttribute);
    EXPECT_FALSE(attributeAfterStation);
    EXPECT_TRUE(listOn);
    EXPECT_TRUE(what.getQuickPlotStation());
    EXPECT_TRUE(what.getPlotByAttribute());
    EXPECT_FALSE(what.getQuickPlotAttribute());
    EXPECT_EQ(Result->Attributes, (std::list<std::string>{"Blue", "Red"}));
    EXPECT_EQ(Result->Stations, (std::vector<std::string>{"S2"}));
}

TEST_F(PlotDataPageTest, ARosePlotHasNoColouredGroups) {
    attributes = {"Red"};
    stations = {"S1"};
    std::vector<bool> enabled;
    Expect()
        .Do([&](owl::TWindow&) {
            for (int id : {Ids::QuickPlotAttribute, Ids::PlotByAttribute, Ids::QuickPlotStation,
                           Ids::PlotByStation})
                enabled.push_back(IsEnabled(*Page, id));
        })
        .Press(owl::IDOK);
    EXPECT_TRUE(Run(kxCore::Rose_Plot));
    EXPECT_EQ(enabled, (std::vector<bool>{false, true, false, true}));
}

TEST_F(PlotDataPageTest, NoKindChosenIsRefusedWithTheSheetOpen) {
    bool open = false;
    Expect()
        .Check(Ids::Planes, false)
        .Press(owl::IDOK)
        .Do([&](owl::TWindow&) { open = !Sheet->IsModalEnded(); })
        .Check(Ids::Planes, true)
        .Press(owl::IDOK);
    driver.ExpectMessage(owl::IDOK);
    EXPECT_TRUE(Run(kxCore::Stereo_Plot, true));
    EXPECT_TRUE(open);
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].Caption, "Plot data error");
    EXPECT_EQ(driver.Messages()[0].Text, "Please select one or more data types to plot");
    EXPECT_TRUE(Result->PlotSelected);
}

}  // namespace
