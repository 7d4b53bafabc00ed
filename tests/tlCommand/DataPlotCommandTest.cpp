// The quick-plot, add-data, analysis-result and delete-data commands.

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/core/TestAccess.h"
#include "tests/support/core/TestPlot.h"
#include "tests/tlCommand/PlotCommandScene.h"
#include "tests/tlCore/data/DataFixtures.h"
#include "tlCommand/AddAnalysisResultsPlotCommand.h"
#include "tlCommand/AddDataPlotCommand.h"
#include "tlCommand/DeleteDataPlotCommand.h"
#include "tlCommand/QuickPlotCommand.h"
#include "tlCore/plots/PlotManager.h"
#include "tlCore/plots/kxPlotDefaults.h"

using kxCore::GeoDataId;
using kxCore::PackedOrientation;
using kxCore::PlotStorage;
using ornGraphics::RGBColor;
using plotCommandScene::Scene;
using tlCommand::QuickPlotCommand;

namespace {

using DataList = std::vector<std::shared_ptr<kxCore::GeoData>>;

// Lines are always switched on, so every call plots line data as well as any planes, faults or
// lineations that the flags ask for; lineations are off unless requested.
kxCore::WhatToPlot types(bool planes, bool faults, bool lineations = false) {
    kxCore::WhatToPlot what;
    what.types().planes(planes);
    what.types().faults(faults);
    what.types().lines(true);
    what.types().lineations(lineations);
    return what;
}

// Changes the id of the datum it is given, not of a copy, and hands the same pointer back. Tests
// then find the datum in a layer by the pair (3, index).
std::shared_ptr<kxCore::GeoData> numbered(std::shared_ptr<kxCore::GeoData> datum, unsigned index) {
    datum->id(GeoDataId(3, index));
    return datum;
}

// Wraps the data in a single group with the colour (9, 9, 9). Tests that do not care about group
// colours can then skip building the Groups value.
QuickPlotCommand quickPlot(const kxCore::DocumentId& id, const DataList& data,
                           const kxCore::WhatToPlot& what,
                           const RGBColor& colour = RGBColor(9, 9, 9)) {
    return QuickPlotCommand(id, {{data, colour}}, what);
}

// The points of a layer as (orientation, id) pairs, in storage order.
std::vector<std::pair<PackedOrientation, GeoDataId>> points(const PlotStorage& layer) {
    // Each point takes its key's orientation, so a key holding two points yields two pairs with
    // the same orientation.
    std::vector<std::pair<PackedOrientation, GeoDataId>> out;
    for (const auto& [key, list] : layer)
        for (const auto& point : list) out.emplace_back(key.orientation(), point.id());
    return out;
}

// A rose-like plot kind for the rules that depend on the plot type.
kxCore::DocumentId adoptTestPlot(kxCore::Plot_Type type) {
    // Registers the new plot with the plot manager and returns its document id. The plot starts
    // apart from the scene's data, and its type can be one the scene's plot does not have.
    auto plot = std::make_shared<testSupport::TestPlot>();
    plot->type = type;
    return kxCore::TestAccess::adoptPlot(plot);
}

// Derives only to make the protected params() public, so the test can read the parameter set the
// command fitted for itself.
class AddDataWithParams : public tlCommand::AddDataPlotCommand {
public:
    using AddDataPlotCommand::AddDataPlotCommand;
    using AddDataPlotCommand::params;
};

}  // namespace

// With only planes asked for, and neither the pole nor the dip-direction flag set, the do step
// fits the great-circle symbol and the plane style.
TEST(QuickPlotCommand, PlanesNeitherAsPolesNorDipDirectionsAreGreatCircles) {
    Scene scene;
    kxCore::StereoPlot& plot = scene.plot();
    QuickPlotCommand command = quickPlot(scene.id(), {scene.data()[0]}, types(true, false));
    ASSERT_TRUE(command.doCommand());
    EXPECT_EQ(plot.plotParams().getPlotSymbols().getPlaneSymbol(),
              ornGraphics::Symbol_Great_Circle);
    EXPECT_EQ(plot.plotParams().getPlaneStyle(), kxCore::Plot_As_Plane);
}

TEST(QuickPlotCommand, PolesOnAStereoPlotLoseTheGreatCircleSymbolButNotOnARosePlot) {
    Scene scene;
    kxCore::WhatToPlot asPoles = types(true, false);
    // With poles to planes asked for, the plane style must become pole on both plot types below.
    // Only the stereo plot loses the symbol.
    asPoles.setPlotPolesToPlanes(true);

    // Setting the great circle beforehand shows that the do step replaces it with the default
    // plane symbol.
    scene.plot().plotParams().getPlotSymbols().setPlaneSymbol(ornGraphics::Symbol_Great_Circle);
    ASSERT_TRUE(quickPlot(scene.id(), {scene.data()[0]}, asPoles).doCommand());
    EXPECT_EQ(scene.plot().plotParams().getPlotSymbols().getPlaneSymbol(),
              kxCore::kxPlotDefaults::Default_Plane_Symbol);
    EXPECT_EQ(scene.plot().plotParams().getPlaneStyle(), kxCore::Plot_As_Pole);

    // On a rose plot the great-circle symbol survives the same do step, yet the style still
    // switches from plane to pole.
    const kxCore::DocumentId rose = adoptTestPlot(kxCore::Rose_Plot);
    auto& rosePlot = *kxCore::PlotManager::instance().plot(rose);
    rosePlot.plotParams().getPlotSymbols().setPlaneSymbol(ornGraphics::Symbol_Great_Circle);
    rosePlot.plotParams().setPlaneStyle(kxCore::Plot_As_Plane);
    ASSERT_TRUE(quickPlot(rose, {scene.data()[0]}, asPoles).doCommand());
    EXPECT_EQ(rosePlot.plotParams().getPlotSymbols().getPlaneSymbol(),
              ornGraphics::Symbol_Great_Circle);
    EXPECT_EQ(rosePlot.plotParams().getPlaneStyle(), kxCore::Plot_As_Pole);
}

// Both fault flags set at once: the expectation shows that dip directions take precedence over
// poles.
TEST(QuickPlotCommand, FaultPolesAndDipDirectionsTogetherGiveDipDirections) {
    Scene scene;
    kxCore::WhatToPlot what = types(false, true);
    what.setPlotPolesToFaults(true);
    what.setPlotDipDirFaults(true);
    ASSERT_TRUE(quickPlot(scene.id(), {scene.data()[2]}, what).doCommand());
    EXPECT_EQ(scene.plot().plotParams().getFaultStyle(), kxCore::Plot_As_Dip_Direction);
}

// Each datum goes to the layer of its type, a fault twice (slip line, then
// plane); universal-stage bases and untyped data never.
TEST(QuickPlotCommand, InsertsEachDatumByItsType) {
    Scene scene;
    kxCore::StereoPlot& plot = scene.plot();
    const DataList data{
        numbered(dataFixtures::plane(40, 30), 1),
        numbered(dataFixtures::line(100, 20), 2),
        numbered(dataFixtures::fault(120, 60, 210, 60, -1, 16), 3),
        numbered(dataFixtures::special(5, 80, kxCore::GDTypes::GDType_Sig1), 4),
        numbered(dataFixtures::special(6, 81, kxCore::GDTypes::GDType_Fish), 5),
        numbered(dataFixtures::special(7, 82, kxCore::GDTypes::GDType_UStage), 6),
        numbered(dataFixtures::special(8, 83, kxCore::GDTypes::GDType_Unknown), 7),
    };
    // The scene's plot already holds data, so the checks below compare against these starting
    // counts rather than against zero.
    const std::uint32_t count = plot.numData();
    const auto lines = plot.lines().size();
    const auto special = plot.special().size();
    // Planes and faults as great circles: stored as the planes themselves.
    ASSERT_TRUE(quickPlot(scene.id(), data, types(true, true, true)).doCommand());

    EXPECT_EQ(plot.numData(), count + 6);
    // Only the line datum adds to the lines layer; the fault's slip line goes to the lineations
    // layer instead.
    EXPECT_EQ(plot.lines().size(), lines + 1);
    EXPECT_EQ(plot.special().size(), special + 2);
    // A linear scan of the flattened layer, matching both orientation and id, so the same
    // orientation under a different id does not count.
    const auto has = [](const PlotStorage& layer, PackedOrientation at, GeoDataId id) {
        for (const auto& point : points(layer))
            if (point.first == at && point.second == id) return true;
        return false;
    };
    EXPECT_TRUE(has(plot.planes(), PackedOrientation(40, 30), GeoDataId(3, 1)));
    EXPECT_TRUE(has(plot.lines(), PackedOrientation(100, 20), GeoDataId(3, 2)));
    // The fault's slip line (210, 60) carries the fault's own id, (3, 3), into the lineations
    // layer.
    EXPECT_TRUE(has(plot.lineations(), PackedOrientation(210, 60), GeoDataId(3, 3)));
    EXPECT_TRUE(has(plot.faults(), PackedOrientation(120, 60), GeoDataId(3, 3)));
    EXPECT_TRUE(has(plot.special(), PackedOrientation(5, 80), GeoDataId(3, 4)));
    EXPECT_TRUE(has(plot.special(), PackedOrientation(6, 81), GeoDataId(3, 5)));
}

// A fault measured without its slip line has no lineation to show.
TEST(QuickPlotCommand, AFaultWithoutSlipLineGivesNoLineation) {
    Scene scene;
    kxCore::StereoPlot& plot = scene.plot();
    // A copy of the layer taken before the do step, compared whole afterwards.
    const PlotStorage lineations = plot.lineations();
    // The slip-line components are -1, which stands for a fault measured without a slip line.
    const DataList data{numbered(dataFixtures::fault(80, 45, -1, -1, -1, 0), 1)};
    ASSERT_TRUE(quickPlot(scene.id(), data, types(false, true, true)).doCommand());
    EXPECT_EQ(plot.lineations(), lineations);
    EXPECT_EQ(points(plot.faults()).size(), 2u);
}

// Each group in its colour; symbol and size are the plot's.
TEST(QuickPlotCommand, GroupsGetTheirOwnColours) {
    Scene scene;
    // A fresh test plot, so its lines layer holds only the two new points that the size check
    // expects.
    const kxCore::DocumentId id = adoptTestPlot(kxCore::Stereo_Plot);
    auto& plot = *kxCore::PlotManager::instance().plot(id);
    // A size that differs from the line defaults, so the check on each style shows the plot's size
    // was used.
    plot.plotParams().getPlotSymbols().setLineSize(ornGraphics::Size_7);
    const QuickPlotCommand::Groups groups{
        {{numbered(dataFixtures::line(10, 10), 1)}, RGBColor(255, 0, 0)},
        {{numbered(dataFixtures::line(20, 20), 2)}, RGBColor(0, 0, 255)}};
    ASSERT_TRUE(QuickPlotCommand(id, groups, types(false, false)).doCommand());
    ASSERT_EQ(plot.lines().size(), 2u);
    // Each key's style index is looked up in the plot's style storage. The expected colour is
    // chosen by azimuth: 10 belongs to the red group and 20 to the blue one.
    for (const auto& [key, list] : plot.lines()) {
        ornGraphics::GraphicsStyle style;
        kxCore::TestAccess::styleStorage(plot).get(key.style(), style);
        EXPECT_EQ(style.getColor(),
                  key.orientation().az() == 10 ? RGBColor(255, 0, 0) : RGBColor(0, 0, 255));
        EXPECT_EQ(style.getSize(), ornGraphics::Size_7);
        EXPECT_EQ(style.getSymbol(), plot.plotParams().getPlotSymbols().getLineSymbol());
    }
}

// Undo puts back the layers and the symbols and styles the do step fitted;
// without a redo in between there is nothing left to undo.
TEST(QuickPlotCommand, UndoPutsBackLayersAndFittedParameters) {
    Scene scene;
    const auto before = scene.take();
    QuickPlotCommand command = quickPlot(scene.id(), scene.data(), types(true, true, true));
    ASSERT_TRUE(command.doCommand());
    // The scene starts with planes as poles; the do step switches them away from that. The check
    // after the undo therefore shows the fitted style being put back.
    ASSERT_NE(scene.plot().plotParams().getPlaneStyle(), kxCore::Plot_As_Pole);
    ASSERT_TRUE(command.undoable());
    ASSERT_TRUE(command.undoCommand());
    EXPECT_TRUE(plotCommandScene::sameState(before, scene.take()));
    EXPECT_EQ(scene.plot().plotParams().getPlaneStyle(), kxCore::Plot_As_Pole);
    // The undo consumes the memento, so a second undo has nothing to restore and fails.
    EXPECT_FALSE(command.undoable());
    EXPECT_FALSE(command.undoCommand());
}

TEST(AddDataPlotCommand, FitsItsOwnSymbolsAndCopiesTheChangesToThePlot) {
    Scene scene;
    kxCore::StereoPlot& plot = scene.plot();
    // The plot's own fault style and plane colour differ from the command's. The checks then tell
    // which parameter set each value came from.
    plot.plotParams().setFaultStyle(kxCore::Plot_As_Pole);
    plot.plotParams().getPlotSymbols().setPlaneColor(RGBColor(1, 1, 1));
    kxCore::StereoPlotParams styles;
    styles.setFaultStyle(kxCore::Plot_As_Dip_Direction);
    styles.getPlotSymbols().setPlaneColor(RGBColor(250, 0, 0));
    AddDataWithParams command(scene.id(), {scene.data()[0]}, types(true, false), styles);
    ASSERT_TRUE(command.doCommand());

    // Planes as planes: both parameter sets show them as great circles.
    EXPECT_EQ(command.params()->getPlotSymbols().getPlaneSymbol(),
              ornGraphics::Symbol_Great_Circle);
    EXPECT_EQ(command.params()->getPlaneStyle(), kxCore::Plot_As_Plane);
    EXPECT_EQ(plot.plotParams().getPlotSymbols().getPlaneSymbol(),
              ornGraphics::Symbol_Great_Circle);
    EXPECT_EQ(plot.plotParams().getPlaneStyle(), kxCore::Plot_As_Plane);
    // Only symbols are copied, not colours; no faults asked for, no fault style changed.
    EXPECT_EQ(plot.plotParams().getPlotSymbols().getPlaneColor(), RGBColor(1, 1, 1));
    EXPECT_EQ(command.params()->getFaultStyle(), kxCore::Plot_As_Dip_Direction);
    EXPECT_EQ(plot.plotParams().getFaultStyle(), kxCore::Plot_As_Pole);
    // The datum has the command's style.
    bool found = false;
    // The datum is found through its key's style: any plane key whose stored colour is the
    // command's (250, 0, 0).
    for (const auto& [key, list] : plot.planes()) {
        ornGraphics::GraphicsStyle style;
        kxCore::TestAccess::styleStorage(plot).get(key.style(), style);
        found = found || style.getColor() == RGBColor(250, 0, 0);
    }
    EXPECT_TRUE(found);
}

// A drawing that throws fails the do step; what was inserted stays, and the
// memento taken before it still undoes the whole insertion.
TEST(DataPlotCommands, AThrowingDrawingFailsTheDoStepButLeavesItUndoable) {
    // Throws from the drawing step only while the flag is set. The data are inserted before the
    // drawing, so they remain in the plot.
    class ThrowingPlot : public testSupport::TestPlot {
    public:
        void generatePlot() override {
            if (throwing) throw std::runtime_error("no memory for the drawing");
        }
        bool throwing = true;
    };
    Scene scene;
    auto plot = std::make_shared<ThrowingPlot>();
    const kxCore::DocumentId id = kxCore::TestAccess::adoptPlot(plot);
    const auto before = testSupport::PlotSnapshot::take(*plot);
    std::vector<std::unique_ptr<tlCommand::Command>> commands;
    // Cloned onto the heap so that both kinds of command can run through the same loop.
    commands.push_back(quickPlot(id, scene.data(), types(true, true)).clone());
    commands.push_back(std::make_unique<tlCommand::AddDataPlotCommand>(
        id, scene.data(), types(true, true), testSupport::TestPlotParams()));
    for (const auto& command : commands) {
        SCOPED_TRACE(command->label());
        // Set again on every pass, because the previous pass turned it off for its undo.
        plot->throwing = true;
        EXPECT_FALSE(command->doCommand());
        // The failed do step has still left the inserted planes in the plot.
        EXPECT_EQ(plot->planes().size(), 1u);
        ASSERT_TRUE(command->hasMemento());
        // Drawing must succeed again before the undo, which draws the plot once more.
        plot->throwing = false;
        ASSERT_TRUE(command->undoCommand());
        // The undo restores the empty starting state, so the second command starts from the same
        // plot as the first.
        EXPECT_TRUE(testSupport::samePlotState(before, testSupport::PlotSnapshot::take(*plot)));
    }
}

TEST(AddAnalysisResultsPlotCommand, AddsResultsWithTheirIdsAndUndoRemovesDecorations) {
    Scene scene;
    const auto before = scene.take();
    std::list<kxCore::SpecialData> results;
    results.emplace_back(100, 20, kxCore::GDTypes::GDType_Fish, "mean");
    // An explicit id, so the test can check that the command keeps a result's id rather than
    // assigning one.
    results.back().id(GeoDataId(4, 2));
    kxCore::GenericBasePlotParams style;
    style.setType(kxCore::Plot_Special);
    const auto cone = std::make_shared<testSupport::TestDecoration>("cone C");
    tlCommand::AddAnalysisResultsPlotCommand command(scene.id(), results, {cone}, style);
    ASSERT_TRUE(command.doCommand());
    bool found = false;
    for (const auto& point : points(scene.plot().special()))
        found =
            found || (point.first == PackedOrientation(100, 20) && point.second == GeoDataId(4, 2));
    EXPECT_TRUE(found);
    // The decoration is appended to the plot by pointer: the last decoration is the same object
    // passed to the command.
    EXPECT_EQ(scene.take().plot.decorations.back(), cone);

    ASSERT_TRUE(command.undoCommand());
    EXPECT_TRUE(plotCommandScene::sameState(before, scene.take()));
    // After the undo the memento is gone, as with the other data commands.
    EXPECT_FALSE(command.undoable());
}

TEST(DeleteDataPlotCommand, ChangesNothingAndIsNeverUndoable) {
    Scene scene;
    const auto before = scene.take();
    // With no data the do step succeeds, but it leaves nothing that can be redone or undone.
    tlCommand::DeleteDataPlotCommand empty(scene.id(), {});
    EXPECT_TRUE(empty.doCommand());
    EXPECT_FALSE(empty.redoable());
    EXPECT_FALSE(empty.undoable());

    // With data the command can be redone yet never undone, holds no memento, and leaves the scene
    // exactly as it found it.
    tlCommand::DeleteDataPlotCommand command(scene.id(), scene.data());
    EXPECT_EQ(command.label(), "Delete Plot Data");
    EXPECT_TRUE(command.doCommand());
    EXPECT_TRUE(command.redoable());
    EXPECT_TRUE(command.redoCommand());
    EXPECT_FALSE(command.undoable());
    EXPECT_FALSE(command.undoCommand());
    EXPECT_FALSE(command.hasMemento());
    EXPECT_TRUE(plotCommandScene::sameState(before, scene.take()));
}

// A copy of a done command holds a memento of its own.
TEST(DataPlotCommands, CopiesHoldTheirOwnMementos) {
    Scene scene;
    QuickPlotCommand command = quickPlot(scene.id(), scene.data(), types(true, true));
    // A clone of a command that has not run carries no memento.
    EXPECT_FALSE(command.clone()->hasMemento());
    ASSERT_TRUE(command.doCommand());
    const auto copy = command.cloneShared();
    ASSERT_TRUE(copy->hasMemento());
    // Different pointers show that the copy's memento is a separate object, not shared with the
    // original.
    EXPECT_NE(std::as_const(*copy).memento(), std::as_const(command).memento());
    EXPECT_EQ(copy->label(), "Add QuickPlot Data");
}
