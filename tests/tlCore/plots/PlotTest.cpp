/*
 * Tests the plot base class through TestPlot, covering how inserted data land in per-type layers
 * keyed by orientation and style, how hemisphere and planar settings convert orientations, and how
 * the style table limits insertion. It also covers state flags that restyle one layer, the
 * mementos that contour, overlay, decoration, parameter and state changes fill, and cloning and
 * port handling. The three helpers in the anonymous namespace read a layer's single key, count
 * points across all keys of a layer, and look a style up by key. PlotSnapshot captures the whole
 * plot before and after a call so that a test can compare the two states.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ornShared/MyMath.h"
#include "tests/support/core/PlotSnapshot.h"
#include "tests/support/core/TestAccess.h"
#include "tests/support/core/TestPlot.h"
#include "tests/support/graphics/RecordingPort.h"
#include "tlCore/plots/ContourChangedPlotMemento.h"
#include "tlCore/plots/DataChangedPlotMemento.h"
#include "tlCore/plots/DecorationChangedPlotMemento.h"
#include "tlCore/plots/OverlaysChangedPlotMemento.h"
#include "tlCore/plots/ParamsChangedPlotMemento.h"
#include "tlCore/plots/StyleChangedPlotMemento.h"

using kxCore::ContourChangedPlotMemento;
using kxCore::GeoDataId;
using kxCore::PackedOrientation;
using kxCore::Plot_Data_Type;
using kxCore::PlotPoint;
using kxCore::PlotState;
using kxCore::PlotStorage;
using kxCore::PlotStorageKey;
using kxCore::PlotStyleKey;
using ornGraphics::GraphicsStyle;
using ornGraphics::RGBColor;
using testSupport::PlotSnapshot;
using testSupport::RecordingPort;
using testSupport::TestDecoration;
using testSupport::TestPlot;
using testSupport::TestPlotParams;

namespace {

const GraphicsStyle red(RGBColor(200, 0, 0), ornGraphics::Style_Solid, ornGraphics::Size_3,
                        ornGraphics::Symbol_Filled_Circle);
// The great-circle symbol is what makes overlays and special points inserted with this style be
// stored as the plane of their pole.
const GraphicsStyle greatCircle(RGBColor(0, 0, 200), ornGraphics::Style_Solid, ornGraphics::Size_1,
                                ornGraphics::Symbol_Great_Circle);

// The only key of a layer that holds one.
const PlotStorageKey& onlyKey(const PlotStorage& layer) {
    // Only EXPECT can be used here, because gtest's fatal ASSERT macros need a function that
    // returns void.
    EXPECT_EQ(layer.size(), 1u);
    return layer.begin()->first;
}

// Sums every key's list, since one key gathers all points with the same orientation and style.
std::size_t pointCount(const PlotStorage& layer) {
    std::size_t count = 0;
    for (const auto& entry : layer) count += entry.second.size();
    return count;
}

// Looks the key up in the plot's style table, so a test can compare it with the style it passed in
// at insertion.
GraphicsStyle styleOf(const TestPlot& plot, PlotStyleKey key) {
    GraphicsStyle style;
    plot.styleStorage().get(key, style);
    return style;
}

}  // namespace

TEST(Plot, NewPlotIsEmptyAndUntitled) {
    const TestPlot plot;
    EXPECT_EQ(plot.name(), "Untitled");
    EXPECT_TRUE(plot.id().bad());
    EXPECT_EQ(plot.plotState().get(), 0u);
    EXPECT_EQ(plot.numData(), 0u);
    EXPECT_FALSE(plot.port());
    EXPECT_FALSE(plot.contourParams());
    EXPECT_FALSE(plot.hasOverlays());
    EXPECT_TRUE(plot.faults().empty() && plot.lines().empty() && plot.lineations().empty() &&
                plot.planes().empty() && plot.special().empty());
    EXPECT_EQ(plot.styleStorage().size(), 0u);
    EXPECT_TRUE(plot.decorations().empty());
    // The two addresses match, so plotSize() returns a reference into the plot parameters rather
    // than a copy.
    EXPECT_EQ(&plot.plotSize(), &plot.plotParams().getPlotSize());
}

TEST(Plot, SameOrientationAndStyleShareOneKeyNewestFirst) {
    TestPlot plot;
    ASSERT_TRUE(
        plot.insert(PackedOrientation(30, 20), GeoDataId(1, 1), red, kxCore::Plot_Line, 1.0f));
    ASSERT_TRUE(
        plot.insert(PackedOrientation(30, 20), GeoDataId(1, 2), red, kxCore::Plot_Line, 2.5f));

    EXPECT_EQ(plot.numData(), 2u);
    // Both inserts share one key, and the list holds the later insert (1,2) before the earlier
    // (1,1).
    const auto& [key, points] = *plot.lines().begin();
    EXPECT_EQ(plot.lines().size(), 1u);
    EXPECT_EQ(key.orientation(), PackedOrientation(30, 20));
    EXPECT_EQ(styleOf(plot, key.style()), red);
    EXPECT_EQ(points, (kxCore::PlotPointStorage{PlotPoint(GeoDataId(1, 2), 2.5f),
                                                PlotPoint(GeoDataId(1, 1), 1.0f)}));
}

TEST(Plot, UpperHemisphereTurnsTheAzimuthAndKeepsThePlunge) {
    TestPlotParams params;
    params.setIsLowerHem(false);
    TestPlot plot(params);
    plot.insert(PackedOrientation(30, 20), GeoDataId(1, 1), kxCore::Plot_Line, 1.0f);
    plot.insert(PackedOrientation(200, 60), GeoDataId(1, 2), red, kxCore::Plot_Lineation, 1.0f);
    // The upper hemisphere adds 180 to the azimuth: 30 becomes 210, and the plunge of 20 is
    // unchanged.
    EXPECT_EQ(onlyKey(plot.lines()).orientation(), PackedOrientation(210, 20));
    // 200 + 180 = 380 wraps to 20, and the plunge stays 60.
    EXPECT_EQ(onlyKey(plot.lineations()).orientation(), PackedOrientation(20, 60));
}

// A plane (strike 200, dip 60): its pole is (110, 30), its dip direction 290.
TEST(Plot, PlanarDataAreStoredAsTheirPlanarPlotStyleAsks) {
    struct Case {
        kxCore::Planar_Plot_Style style;
        PackedOrientation stored;
    };
    // Pole plunge 30 = 90 - 60 and dip direction 290 = 200 + 90. The dip-direction case keeps the
    // dip of 60.
    const Case cases[] = {{kxCore::Plot_As_Plane, PackedOrientation(200, 60)},
                          {kxCore::Plot_As_Pole, PackedOrientation(110, 30)},
                          {kxCore::Plot_As_Dip_Direction, PackedOrientation(290, 60)}};
    for (const Case& c : cases) {
        // Labels each failure with the planar style being checked.
        SCOPED_TRACE(c.style);
        TestPlotParams params;
        params.setPlaneStyle(c.style);
        // Both styles are set so that the plane and fault layers convert the same way.
        params.setFaultStyle(c.style);
        TestPlot plot(params);
        plot.insert(PackedOrientation(200, 60), GeoDataId(1, 1), kxCore::Plot_Plane, 1.0f);
        plot.insert(PackedOrientation(200, 60), GeoDataId(1, 2), red, kxCore::Plot_Fault, 1.0f);
        // This uses a key registered for the same red style, so it lands on the same fault key as
        // the previous insert: one key, two points.
        plot.insert(PackedOrientation(200, 60), GeoDataId(1, 3), plot.style(red, true),
                    kxCore::Plot_Fault, 1.0f);
        EXPECT_EQ(onlyKey(plot.planes()).orientation(), c.stored);
        ASSERT_EQ(plot.faults().size(), 1u);
        EXPECT_EQ(onlyKey(plot.faults()).orientation(), c.stored);
        EXPECT_EQ(pointCount(plot.faults()), 2u);

        // The converter that computePlane returns must give the same orientation that insertion
        // stored.
        const auto converter = plot.computePlane(c.style);
        EXPECT_EQ((*converter)(PackedOrientation(200, 60)), c.stored);
    }
}

// The pole (45, 30) belongs to the plane (135, 60).
TEST(Plot, GreatCircleOverlaysAndSpecialPointsAreTakenAsPoles) {
    TestPlotParams params;
    params.getPlotSymbols().setSpecialSymbol(ornGraphics::Symbol_Great_Circle);
    TestPlot plot(params);

    // The pole (45, 30) is stored as strike 45 + 90 = 135 and dip 90 - 30 = 60.
    plot.insert(PackedOrientation(45, 30), GeoDataId(1, 1), greatCircle, kxCore::Plot_Overlay,
                1.0f);
    EXPECT_EQ(onlyKey(plot.overlays()).orientation(), PackedOrientation(135, 60));
    // style(greatCircle, false) only finds an existing key, and the overlay insert above has just
    // registered greatCircle.
    plot.insert(PackedOrientation(45, 30), GeoDataId(1, 2), plot.style(greatCircle, false),
                kxCore::Plot_Special, 1.0f);
    EXPECT_EQ(onlyKey(plot.special()).orientation(), PackedOrientation(135, 60));

    // Without a style a special point is never converted, and an overlay is refused.
    TestPlot other(params);
    EXPECT_TRUE(
        other.insert(PackedOrientation(45, 30), GeoDataId(1, 3), kxCore::Plot_Special, 1.0f));
    EXPECT_EQ(onlyKey(other.special()).orientation(), PackedOrientation(45, 30));
    // Snapshot taken so the refused overlay insert can be shown to leave no trace.
    const PlotSnapshot before = PlotSnapshot::take(other);
    EXPECT_FALSE(
        other.insert(PackedOrientation(45, 30), GeoDataId(1, 4), kxCore::Plot_Overlay, 1.0f));
    EXPECT_TRUE(testSupport::samePlotState(before, PlotSnapshot::take(other)));
}

TEST(Plot, RefusedInsertionsLeaveThePlotAsItWas) {
    TestPlot plot;
    // 6 and -1 are outside the data types the plot accepts.
    const auto unknown = static_cast<Plot_Data_Type>(6);
    EXPECT_FALSE(plot.insert(PackedOrientation(1, 1), GeoDataId(1, 1), red, unknown, 1.0f));
    EXPECT_FALSE(plot.insert(PackedOrientation(1, 1), GeoDataId(1, 1), unknown, 1.0f));
    EXPECT_FALSE(plot.insert(PackedOrientation(1, 1), GeoDataId(1, 1),
                             static_cast<Plot_Data_Type>(-1), 1.0f));
    EXPECT_FALSE(plot.insert(PackedOrientation(1, 1), GeoDataId(1, 1), PlotStyleKey::badKey(),
                             kxCore::Plot_Line, 1.0f));
    EXPECT_FALSE(
        plot.insert(PackedOrientation(1, 1), GeoDataId(1, 1), PlotStyleKey(1), unknown, 1.0f));
    // None of the refused calls registered a style.
    EXPECT_EQ(plot.numData(), 0u);
    EXPECT_EQ(plot.styleStorage().size(), 0u);
    EXPECT_TRUE(plot.lines().empty());

    // A key is used as it is, registered or not.
    EXPECT_TRUE(plot.insert(PackedOrientation(1, 1), GeoDataId(1, 1), PlotStyleKey(77),
                            kxCore::Plot_Line, 1.0f));
    EXPECT_EQ(onlyKey(plot.lines()).style(), PlotStyleKey(77));
}

// Fills the style table to Max_Key distinct styles, and then red, a new style, can get no key.
TEST(Plot, NoInsertionWithANewStyleOnceTheStyleTableIsFull) {
    TestPlot plot;
    for (unsigned i = 0; i < kxCore::PlotStyleStorage::Max_Key; ++i) {
        // Red is the low byte of i and green the high byte, so each i below 65536 is a distinct
        // colour; for example, i = 300 gives (44, 1, 7).
        const RGBColor colour(static_cast<std::uint8_t>(i & 0xFF),
                              static_cast<std::uint8_t>(i >> 8), 7);
        ASSERT_FALSE(plot.style(GraphicsStyle(colour, ornGraphics::Style_Solid, ornGraphics::Size_1,
                                              ornGraphics::Symbol_X),
                                true)
                         .bad());
    }
    EXPECT_FALSE(
        plot.insert(PackedOrientation(1, 1), GeoDataId(1, 1), red, kxCore::Plot_Line, 1.0f));
    EXPECT_TRUE(plot.lines().empty());
    EXPECT_EQ(plot.numData(), 0u);
}

// With false, style() only looks a style up; with true it registers the style. Once registered,
// both return the same key.
TEST(Plot, StyleKeysAreGeneratedOnlyWhenAsked) {
    TestPlot plot;
    EXPECT_TRUE(plot.style(red, false).bad());
    EXPECT_EQ(plot.styleStorage().size(), 0u);
    const PlotStyleKey key = plot.style(red, true);
    EXPECT_FALSE(key.bad());
    EXPECT_EQ(plot.style(red, false), key);
    EXPECT_EQ(plot.style(red, true), key);
}

// Each colour, symbol and size flag re-keys its own layer to styles with the
// new component, keeps the old keys registered and is cleared; the other
// layers stay as they were.
TEST(Plot, StateFlagsRestyleTheirLayer) {
    using Symbols = kxCore::PlotSymbols;
    // The new component that each case sets on PlotSymbols before raising its flag.
    const RGBColor colour(9, 9, 9);
    const auto symbol = ornGraphics::Symbol_Open_Triangle;
    const auto size = ornGraphics::Size_9;
    // One flag, the layer it restyles, and the single setter it responds to; the other two setters
    // are null.
    struct Case {
        unsigned int flag;
        Plot_Data_Type type;
        void (Symbols::*setColor)(const RGBColor&);
        void (Symbols::*setSymbol)(ornGraphics::Graphics_Symbol);
        void (Symbols::*setSize)(ornGraphics::Graphics_Size);
    };
    const Case cases[] = {
        {PlotState::Fault_Color_Changed, kxCore::Plot_Fault, &Symbols::setFaultColor, nullptr,
         nullptr},
        {PlotState::Line_Color_Changed, kxCore::Plot_Line, &Symbols::setLineColor, nullptr,
         nullptr},
        {PlotState::Lineation_Color_Changed, kxCore::Plot_Lineation, &Symbols::setLineationColor,
         nullptr, nullptr},
        {PlotState::Plane_Color_Changed, kxCore::Plot_Plane, &Symbols::setPlaneColor, nullptr,
         nullptr},
        {PlotState::Special_Color_Changed, kxCore::Plot_Special, &Symbols::setSpecialColor, nullptr,
         nullptr},
        {PlotState::Fault_Symbol_Changed, kxCore::Plot_Fault, nullptr, &Symbols::setFaultSymbol,
         nullptr},
        {PlotState::Line_Symbol_Changed, kxCore::Plot_Line, nullptr, &Symbols::setLineSymbol,
         nullptr},
        {PlotState::Lineation_Symbol_Changed, kxCore::Plot_Lineation, nullptr,
         &Symbols::setLineationSymbol, nullptr},
        {PlotState::Plane_Symbol_Changed, kxCore::Plot_Plane, nullptr, &Symbols::setPlaneSymbol,
         nullptr},
        {PlotState::Special_Symbol_Changed, kxCore::Plot_Special, nullptr,
         &Symbols::setSpecialSymbol, nullptr},
        {PlotState::Fault_Size_Changed, kxCore::Plot_Fault, nullptr, nullptr,
         &Symbols::setFaultSize},
        {PlotState::Line_Size_Changed, kxCore::Plot_Line, nullptr, nullptr, &Symbols::setLineSize},
        {PlotState::Lineation_Size_Changed, kxCore::Plot_Lineation, nullptr, nullptr,
         &Symbols::setLineationSize},
        {PlotState::Plane_Size_Changed, kxCore::Plot_Plane, nullptr, nullptr,
         &Symbols::setPlaneSize},
        {PlotState::Special_Size_Changed, kxCore::Plot_Special, nullptr, nullptr,
         &Symbols::setSpecialSize},
    };
    // Each case starts from a fresh populated plot, so the cases cannot affect each other.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "flag 0x" << std::hex << c.flag);
        auto plot = testSupport::makePopulatedTestPlot();
        Symbols& symbols = plot->plotParams().getPlotSymbols();
        // Calls only the case's own setter, through pointer-to-member syntax.
        if (c.setColor) (symbols.*c.setColor)(colour);
        if (c.setSymbol) (symbols.*c.setSymbol)(symbol);
        if (c.setSize) (symbols.*c.setSize)(size);
        const PlotSnapshot before = PlotSnapshot::take(*plot);
        const unsigned keysBefore = plot->styleStorage().size();

        plot->setPlotState(PlotState(c.flag), nullptr);

        // The style flag is cleared once it has been handled.
        EXPECT_EQ(plot->plotState().get(), 0u);
        const PlotSnapshot after = PlotSnapshot::take(*plot);
        // The index works because the snapshot orders its layers by Plot_Data_Type: 0 faults, 1
        // lines, 2 lineations, 3 planes, 4 overlays, 5 special.
        const std::size_t changed = static_cast<std::size_t>(c.type);
        for (std::size_t i = 0; i < after.layers.size(); ++i) {
            if (i == changed) continue;
            EXPECT_EQ(after.layers[i], before.layers[i]) << PlotSnapshot::layerName(i);
        }
        const PlotStorage& layer = *plot->layer(c.type);
        // Restyling re-keys points but never drops them.
        EXPECT_EQ(pointCount(layer), pointCount(before.layers[changed]));
        for (const auto& entry : layer) {
            const GraphicsStyle style = styleOf(*plot, entry.first.style());
            if (c.setColor) {
                EXPECT_EQ(style.getColor(), colour);
            }
            if (c.setSymbol) {
                EXPECT_EQ(style.getSymbol(), symbol);
            }
            if (c.setSize) {
                EXPECT_EQ(style.getSize(), size);
            }
        }
        // The restyled keys are new table entries.
        EXPECT_GT(plot->styleStorage().size(), keysBefore);
        // Every key that was in use still names its original style.
        for (const auto& [key, style] : before.stylesInUse) EXPECT_EQ(styleOf(*plot, key), style);
    }
}

// A state that holds no style flag is stored as it is, and every layer and style stays unchanged.
TEST(Plot, StateWithoutStyleFlagsChangesNoLayer) {
    auto plot = testSupport::makePopulatedTestPlot();
    const PlotSnapshot before = PlotSnapshot::take(*plot);
    const PlotState contoured(PlotState::Contours_Drawn);
    plot->setPlotState(contoured, nullptr);
    PlotSnapshot expected = before;
    expected.state = PlotState::Contours_Drawn;
    EXPECT_TRUE(testSupport::samePlotState(expected, PlotSnapshot::take(*plot)));
}

// The base leaves the display-options and hemisphere flags to the plot kinds.
TEST(Plot, BaseStateUpdateLeavesTheKindsFlags) {
    auto port = std::make_shared<RecordingPort>();
    TestPlot plot;
    plot.port(port);
    // Attaching the port already set a font, so the recorded calls are cleared and only this
    // update's calls are counted.
    port->clearCalls();
    // Calls the base version directly. It handles Text_Changed by setting the font (Arial 12) and
    // clearing that flag, and leaves the other two flags set.
    plot.Plot::setPlotState(PlotState(PlotState::Display_Options_Changed |
                                      PlotState::Hemisphere_Changed | PlotState::Text_Changed),
                            nullptr);
    EXPECT_EQ(plot.plotState().get(),
              PlotState::Display_Options_Changed | PlotState::Hemisphere_Changed);
    ASSERT_EQ(port->callsNamed("setFont").size(), 1u);
    EXPECT_EQ(port->callsNamed("setFont")[0].text, "Arial");
    EXPECT_EQ(port->callsNamed("setFont")[0].value, 12);

    // Through TestPlot's own override the state ends at 0.
    plot.setPlotState(PlotState(PlotState::Display_Options_Changed), nullptr);
    EXPECT_EQ(plot.plotState().get(), 0u);
}

// A style without a symbol and an unregistered key 500 keep their keys; only the red point is
// re-keyed to the new symbol.
TEST(Plot, SymbolUpdateKeepsKeysWithoutSymbolOrStyle) {
    TestPlot plot;
    GraphicsStyle noSymbol = red;
    noSymbol.setSymbol(ornGraphics::Symbol_None);
    plot.insert(PackedOrientation(10, 10), GeoDataId(1, 1), noSymbol, kxCore::Plot_Line, 1.0f);
    plot.insert(PackedOrientation(20, 20), GeoDataId(1, 2), PlotStyleKey(500), kxCore::Plot_Line,
                1.0f);
    plot.insert(PackedOrientation(30, 30), GeoDataId(1, 3), red, kxCore::Plot_Line, 1.0f);
    const PlotStorage before = plot.lines();
    plot.plotParams().getPlotSymbols().setLineSymbol(ornGraphics::Symbol_X);

    plot.setPlotState(PlotState(PlotState::Line_Symbol_Changed), nullptr);

    auto entry = plot.lines().begin();
    // Compares entries by position, relying on the first two keys keeping their place in the
    // layer.
    EXPECT_EQ(entry->first, before.begin()->first);
    EXPECT_EQ((++entry)->first, std::next(before.begin())->first);
    EXPECT_EQ(styleOf(plot, (++entry)->first.style()).getSymbol(), ornGraphics::Symbol_X);
}

// Two keys that come to name one style merge into one list, in key order.
TEST(Plot, RestyledKeysOfOneOrientationMergeInKeyOrder) {
    TestPlot plot;
    GraphicsStyle blue = red;
    blue.setColor(RGBColor(0, 0, 255));
    plot.insert(PackedOrientation(10, 10), GeoDataId(1, 1), red, kxCore::Plot_Line, 1.0f);
    plot.insert(PackedOrientation(10, 10), GeoDataId(1, 2), blue, kxCore::Plot_Line, 1.0f);
    plot.plotParams().getPlotSymbols().setLineColor(RGBColor(0, 255, 0));

    plot.setPlotState(PlotState(PlotState::Line_Color_Changed), nullptr);

    ASSERT_EQ(plot.lines().size(), 1u);
    // The red point (1,1) comes before the blue point (1,2), which follows key order and not the
    // newest-first order of inserting into one key.
    EXPECT_EQ(plot.lines().begin()->second,
              (kxCore::PlotPointStorage{PlotPoint(GeoDataId(1, 1), 1.0f),
                                        PlotPoint(GeoDataId(1, 2), 1.0f)}));
}

TEST(Plot, StateUpdateRecordsStateCountAndEveryLayerButTheOverlays) {
    auto plot = testSupport::makePopulatedTestPlot();
    plot->plotState().set(PlotState::Contours_Drawn);
    const PlotSnapshot before = PlotSnapshot::take(*plot);
    kxCore::StyleChangedPlotMemento memento;

    plot->setPlotState(PlotState(PlotState::Line_Color_Changed), &memento);

    // The memento holds the state as it was before the update, not the requested flag.
    EXPECT_EQ(memento.state().get(), PlotState::Contours_Drawn);
    EXPECT_EQ(memento.numData(), before.numData);
    EXPECT_EQ(*memento.faults(), before.layers[0]);
    EXPECT_EQ(*memento.lines(), before.layers[1]);
    EXPECT_EQ(*memento.lineations(), before.layers[2]);
    EXPECT_EQ(*memento.planes(), before.layers[3]);
    // layers[4], the overlays, are not recorded by a state update.
    EXPECT_EQ(*memento.special(), before.layers[5]);
    EXPECT_FALSE(memento.overlays());
    // Parameters are recorded only by the parameter-setting calls, not by setPlotState.
    EXPECT_FALSE(memento.params());
}

TEST(Plot, UpdatePlotParamsRecordsTheCurrentParametersOnly) {
    auto plot = testSupport::makePopulatedTestPlot();
    TestPlotParams other;
    other.kindSetting = 99;
    kxCore::ParamsChangedPlotMemento memento;

    plot->updatePlotParams(other, &memento);

    ASSERT_TRUE(memento.params());
    // The memento holds its own copy of the parameters, not the plot's object.
    EXPECT_NE(memento.params().get(), &plot->plotParams());
    EXPECT_TRUE(testSupport::samePlotParams(*memento.params(), plot->plotParams()));
    // The plot keeps its own kindSetting of 4, so other's value of 99 is not taken.
    EXPECT_EQ(plot->plotParams().kindSetting, 4);
}

TEST(Plot, ContouringCopiesTheSettingsAndRegenerates) {
    auto plot = testSupport::makePopulatedTestPlot();
    // Clears the contours first, so the following contour call has no previous settings to record.
    plot->clearContours(false, nullptr);
    ContourChangedPlotMemento memento;
    const kxCore::ContourParams settings = testSupport::sampleContourParams(2);

    plot->contour(settings, &memento);

    EXPECT_FALSE(memento.params()) << "the plot had no contours to record";
    ASSERT_TRUE(plot->contourParams());
    // The plot holds its own copy, not the caller's object.
    EXPECT_NE(plot->contourParams().get(), &settings);
    EXPECT_TRUE(testSupport::sameContourParams(*plot->contourParams(), settings));
    // The generated counter rises once for each regeneration.
    EXPECT_EQ(plot->generated, 1);

    // The plot's own settings may be handed back.
    plot->contour(*plot->contourParams(), &memento);
    EXPECT_TRUE(testSupport::sameContourParams(*plot->contourParams(), settings));
    ASSERT_TRUE(memento.params());
    EXPECT_TRUE(testSupport::sameContourParams(*memento.params(), settings));
}

TEST(Plot, NoContoursOnAPlotThatCannotBeContoured) {
    auto plot = testSupport::makePopulatedTestPlot();
    // With contourable false, contour records nothing, regenerates nothing and changes nothing.
    plot->contourable = false;
    const PlotSnapshot before = PlotSnapshot::take(*plot);
    ContourChangedPlotMemento memento;

    plot->contour(testSupport::sampleContourParams(2), &memento);

    EXPECT_FALSE(memento.params());
    EXPECT_EQ(plot->generated, 0);
    EXPECT_TRUE(testSupport::samePlotState(before, PlotSnapshot::take(*plot)));
}

// The contour commands undo by handing the memento's own settings back with
// the same memento, which then records the settings being replaced. The plot
// must copy the settings before it records, and keep nothing of the memento.
TEST(Plot, ContourUndoThroughItsOwnMementoKeepsNothingOfIt) {
    auto plot = testSupport::makePopulatedTestPlot();
    auto memento = std::make_shared<ContourChangedPlotMemento>();
    // The populated plot starts with variant 1, so the memento now holds variant 1 and the plot
    // holds variant 2.
    plot->contour(testSupport::sampleContourParams(2), memento.get());

    // The memento's own object, not a pointer that would keep it alive.
    const kxCore::ContourParams& recorded = *memento->params();
    // Hands variant 1 back: the plot takes it and the memento switches to variant 2.
    plot->contour(recorded, memento.get());

    ASSERT_TRUE(plot->contourParams());
    EXPECT_TRUE(testSupport::sameContourParams(*plot->contourParams(),
                                               testSupport::sampleContourParams(1)));
    EXPECT_TRUE(
        testSupport::sameContourParams(*memento->params(), testSupport::sampleContourParams(2)));

    plot->restore(*memento);
    EXPECT_NE(plot->contourParams().get(), memento->params().get());
    // Resetting the memento leaves the plot's own copy of variant 2 intact.
    memento.reset();
    EXPECT_TRUE(testSupport::sameContourParams(*plot->contourParams(),
                                               testSupport::sampleContourParams(2)));
}

TEST(Plot, ContoursDrawnFlagGoesWithTheContours) {
    auto plot = testSupport::makePopulatedTestPlot();
    plot->plotState().set(PlotState::Contours_Drawn);
    ContourChangedPlotMemento none;
    // Clearing with false leaves generated at 0 and drops Contours_Drawn; none records the
    // populated plot's settings.
    plot->clearContours(false, &none);
    EXPECT_FALSE(plot->plotState().has(PlotState::Contours_Drawn));
    EXPECT_EQ(plot->generated, 0);
    // Clearing with true regenerates once.
    plot->clearContours(true, nullptr);
    EXPECT_EQ(plot->generated, 1);

    // Restoring settings leaves the flag to the next drawing; restoring none
    // clears it.
    plot->restore(none);
    plot->plotState().set(PlotState::Contours_Drawn);
    // An empty memento clears the settings and the flag.
    plot->restore(ContourChangedPlotMemento());
    EXPECT_FALSE(plot->contourParams());
    EXPECT_FALSE(plot->plotState().has(PlotState::Contours_Drawn));
    plot->plotState().set(PlotState::Contours_Drawn);
    // Restoring recorded settings leaves the flag as it was set just before.
    plot->restore(none);
    EXPECT_TRUE(plot->contourParams());
    EXPECT_TRUE(plot->plotState().has(PlotState::Contours_Drawn));
}

TEST(Plot, OverlayStorageIsRecordedAndReplacedOnlyWhenAsked) {
    auto plot = testSupport::makePopulatedTestPlot();
    const PlotStorage overlays = plot->overlays();
    const std::uint32_t count = plot->numData();
    PlotStorage other;
    other[PlotStorageKey(PackedOrientation(5, 5), PlotStyleKey(1))].push_front(PlotPoint());
    kxCore::OverlaysChangedPlotMemento memento;

    // With false, the overlays are only recorded and the call returns false.
    EXPECT_FALSE(plot->overlay(other, false, &memento));
    EXPECT_EQ(memento.overlays(), overlays);
    EXPECT_EQ(plot->overlays(), overlays);

    EXPECT_TRUE(plot->overlay(other, true, nullptr));
    EXPECT_EQ(plot->overlays(), other);
    // The populated plot has two overlay points and other has one, so numData drops by one.
    EXPECT_EQ(plot->numData(), count - 1) << "two overlay points replaced by one";
}

TEST(Plot, OverlaysAreCountedAndRestoredWithTheirCount) {
    TestPlot plot;
    plot.insert(PackedOrientation(1, 1), GeoDataId(1, 1), kxCore::Plot_Line, 1.0f);
    // Overlay points are counted in numData even when they carry a bad id.
    plot.insert(PackedOrientation(2, 2), GeoDataId::badId(), red, kxCore::Plot_Overlay, 1.0f);
    plot.insert(PackedOrientation(2, 2), GeoDataId::badId(), red, kxCore::Plot_Overlay, 1.0f);
    ASSERT_EQ(plot.numData(), 3u);
    kxCore::OverlaysChangedPlotMemento memento;

    plot.clearOverlays(&memento);
    EXPECT_FALSE(plot.hasOverlays());
    // Clearing subtracts the two overlay points: 3 - 2 = 1.
    EXPECT_EQ(plot.numData(), 1u);

    plot.restore(memento);
    EXPECT_EQ(pointCount(plot.overlays()), 2u);
    EXPECT_EQ(plot.numData(), 3u);
    plot.clearOverlays(nullptr);
    // Re-overlaying the recorded storage after a clear adds its two points back: 1 + 2 = 3.
    plot.overlay(memento.overlays(), true, nullptr);
    EXPECT_EQ(plot.numData(), 3u);
}

TEST(Plot, DecorationsAreAddedInOrderSharedAndDrawnInOrder) {
    auto log = std::make_shared<TestDecoration::Log>();
    auto a = std::make_shared<TestDecoration>("a", log);
    auto b = std::make_shared<TestDecoration>("b", log);
    auto c = std::make_shared<TestDecoration>("c", log);
    TestPlot plot;
    plot.decorate({a}, nullptr);
    kxCore::DecorationChangedPlotMemento memento;

    // The nulls are skipped, c and b are appended after a, and the memento records the earlier
    // list {a}.
    plot.decorate({nullptr, c, nullptr, b}, &memento);

    std::vector<const kxCore::kxPlotDecoration*> held;
    for (const auto& decoration : plot.decorations()) held.push_back(decoration.get());
    // The plot holds the caller's objects, not copies.
    EXPECT_EQ(held, (std::vector<const kxCore::kxPlotDecoration*>{a.get(), c.get(), b.get()}));
    ASSERT_EQ(memento.decorations().size(), 1u);
    EXPECT_EQ(memento.decorations().begin()->get(), a.get());

    plot.generateDecorationsOnPort();
    EXPECT_TRUE(log->empty()) << "nothing is drawn without a port";
    plot.port(std::make_shared<RecordingPort>());
    plot.generateDecorationsOnPort();
    EXPECT_EQ(*log, (TestDecoration::Log{"a", "c", "b"}));

    // Restoring puts back the one-element list {a}.
    plot.restore(memento);
    EXPECT_EQ(plot.decorations().size(), 1u);
}

TEST(Plot, RestoreTakesOnlyTheLayersTheRecordHolds) {
    auto plot = testSupport::makePopulatedTestPlot();
    kxCore::DataChangedPlotMementoCore core;
    // Only numData and lines are set in the record, so restore replaces only those two.
    core.numData(42);
    core.lines(PlotStorage());
    const PlotSnapshot before = PlotSnapshot::take(*plot);

    plot->restore(core);

    // numData is taken as recorded (42), not recounted from the layers.
    EXPECT_EQ(plot->numData(), 42u);
    EXPECT_TRUE(plot->lines().empty());
    EXPECT_EQ(plot->faults(), before.layers[0]);
    EXPECT_EQ(plot->overlays(), before.layers[4]);
}

TEST(Plot, CopyHasItsOwnPortParametersAndContoursAndSharesDecorations) {
    auto port = std::make_shared<RecordingPort>();
    auto plot = testSupport::makePopulatedTestPlot(port);
    const std::unique_ptr<kxCore::Plot> copy = plot->clone();

    EXPECT_TRUE(testSupport::samePlotState(PlotSnapshot::take(*plot), PlotSnapshot::take(*copy)));
    EXPECT_NE(copy->port().get(), port.get());
    EXPECT_NE(copy->contourParams().get(), plot->contourParams().get());
    EXPECT_NE(&copy->plotParams(), &plot->plotParams());
    // The copy is read through TestAccess because it is held as a kxCore::Plot.
    EXPECT_EQ(kxCore::TestAccess::decorations(*copy).begin()->get(),
              plot->decorations().begin()->get());

    // They go their own ways.
    copy->insert(PackedOrientation(3, 3), GeoDataId(5, 5), kxCore::Plot_Line, 1.0f);
    copy->plotParams().setShowPlotFrame(false);
    copy->name("Copy");
    EXPECT_NE(copy->lines(), plot->lines());
    EXPECT_TRUE(plot->plotParams().getShowPlotFrame());
    // Renaming the copy leaves the original port's name unchanged.
    EXPECT_EQ(port->getName(), "Coastal section");
}

TEST(Plot, PortNameAndSize) {
    TestPlot plot;
    // Naming, font and port-size calls made before any port is attached are accepted.
    plot.name("Before any port");
    plot.setFont();
    plot.setPortSize();

    auto port = std::make_shared<RecordingPort>();
    plot.port(port);
    // Attaching a port counts one port change and sets the font once.
    EXPECT_EQ(plot.portChanges, 1);
    EXPECT_EQ(port->count("setFont"), 1u);
    EXPECT_EQ(port->fontName(), "Arial");

    plot.name("Outcrop 4");
    EXPECT_EQ(port->getName(), "Outcrop 4");

    const kxCore::PlotSize size(300.0f, 200.0f, 10.0f, 20.0f, {0.0f, 0.0f});
    // With false the size is stored but not pushed to the port, whose half width stays 100.
    plot.plotSize(size, false);
    EXPECT_EQ(plot.plotSize(), size);
    EXPECT_EQ(port->halfWidth(), 100.0f);
    // With true the port takes the size: half of 300 is 150 and half of 200 is 100.
    plot.plotSize(size, true);
    EXPECT_EQ(port->center(), size.center());
    EXPECT_EQ(port->halfWidth(), 150.0f);
    EXPECT_EQ(port->halfHeight(), 100.0f);
}

TEST(Plot, WhatThePlotKindsMayRefine) {
    TestPlot plot;
    PackedOrientation orientation(5, 5);
    // Each call below checks a default that the plot kinds may replace: no mapping, empty query
    // and status text, and no point conversion.
    EXPECT_FALSE(plot.mapToOrientation(1, 2, orientation));
    std::string text = "old";
    plot.query(1, 2, text);
    EXPECT_EQ(text, "");
    text = "old";
    plot.status(1, 2, text);
    EXPECT_EQ(text, "");
    ornGraphics::TwoDPoint<double> point(0.3, 0.4);
    // Even when it returns false, the point is set to (0, 90).
    EXPECT_FALSE(plot.normalizedPointToTP(point));
    EXPECT_EQ(point, ornGraphics::TwoDPoint<double>(0.0, 90.0));
    // The base click overlay refuses and adds nothing.
    EXPECT_FALSE(plot.Plot::overlay(45, 30, red, true, nullptr));
    EXPECT_FALSE(plot.hasOverlays());
    text = "Stereo";
    // plotStringFromType returns false and leaves the text as it was.
    EXPECT_FALSE(kxCore::Plot::plotStringFromType(kxCore::Stereo_Plot, text));
    EXPECT_EQ(text, "Stereo");
}
