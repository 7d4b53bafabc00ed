// Every kind of plot change, recorded in its memento, changed, and put back:
// the whole plot must be as it was before.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "ornShared/Cloneable.h"
#include "ornShared/Memento.h"
#include "tests/support/core/PlotSnapshot.h"
#include "tests/support/core/TestPlot.h"
#include "tests/support/graphics/RecordingPort.h"
#include "tlCore/plots/ContourChangedPlotMemento.h"
#include "tlCore/plots/DataChangedPlotMemento.h"
#include "tlCore/plots/DecorationChangedPlotMemento.h"
#include "tlCore/plots/OverlaysChangedPlotMemento.h"
#include "tlCore/plots/StyleChangedPlotMemento.h"

using kxCore::ContourChangedPlotMemento;
using kxCore::DataChangedPlotMemento;
using kxCore::DataChangedPlotMementoCore;
using kxCore::DecorationChangedPlotMemento;
using kxCore::GeoDataId;
using kxCore::OverlaysChangedPlotMemento;
using kxCore::PackedOrientation;
using kxCore::PlotState;
using kxCore::StyleChangedPlotMemento;
using ornGraphics::GraphicsStyle;
using ornGraphics::RGBColor;
using testSupport::PlotSnapshot;
using testSupport::TestPlot;
using testSupport::TestPlotParams;
using MementoPtr = std::shared_ptr<ornShared::Memento>;

namespace {

// The size and name changes keep their undo data in the commands' own
// mementos; these stand in for them.
class SizeMemento : public ornShared::Cloneable<SizeMemento, ornShared::Memento> {
public:
    // Holds the size to put back, taken before the resize.
    explicit SizeMemento(const kxCore::PlotSize& size) : size(size) {}
    kxCore::PlotSize size;
};

class NameMemento : public ornShared::Cloneable<NameMemento, ornShared::Memento> {
public:
    // Holds the name to put back, taken before the rename.
    explicit NameMemento(const std::string& name) : name(name) {}
    std::string name;
};

template <typename M>
M& as(ornShared::Memento& memento) {
    // A reference dynamic_cast throws std::bad_cast when the memento is of another type, so a case
    // paired with the wrong memento fails instead of reading garbage.
    return dynamic_cast<M&>(memento);
}

// What a style command hands over: other colours, symbols and sizes, a kind
// setting, and the state flags that make the plot restyle its layers.
TestPlotParams restyled(const TestPlot& plot) {
    // Starts from a copy of the plot's own parameters. Four of the symbol changes match the four
    // style flags in styleRequest.
    TestPlotParams params = plot.plotParams();
    params.kindSetting = 9;
    params.getPlotSymbols().setLineColor(RGBColor(255, 0, 255));
    params.getPlotSymbols().setFaultSize(ornGraphics::Size_8);
    params.getPlotSymbols().setPlaneSymbol(ornGraphics::Symbol_Cross);
    params.getPlotSymbols().setSpecialColor(RGBColor(1, 2, 3));
    params.setShowPlotLegend(true);
    return params;
}

// Besides the four restyling flags, it includes Text_Changed and Display_Options_Changed, so the
// font and display-option paths run too.
const PlotState styleRequest(PlotState::Line_Color_Changed | PlotState::Fault_Size_Changed |
                             PlotState::Plane_Symbol_Changed | PlotState::Special_Color_Changed |
                             PlotState::Text_Changed | PlotState::Display_Options_Changed);

MementoPtr changeStyle(TestPlot& plot) {
    auto memento = std::make_shared<StyleChangedPlotMemento>();
    // The parameters are set, and recorded, before the state update, so the layers are restyled
    // with the new symbols.
    plot.plotParams(restyled(plot), memento.get());
    plot.setPlotState(styleRequest, memento.get());
    return memento;
}

MementoPtr contourWith(TestPlot& plot, int variant) {
    auto memento = std::make_shared<ContourChangedPlotMemento>();
    plot.contour(testSupport::sampleContourParams(variant), memento.get());
    return memento;
}

MementoPtr clearContours(TestPlot& plot) {
    auto memento = std::make_shared<ContourChangedPlotMemento>();
    plot.clearContours(true, memento.get());
    return memento;
}

// The contour commands' undo: contour again with the recorded settings, or
// clear, recording into the same memento what is undone.
void undoContours(TestPlot& plot, ornShared::Memento& memento) {
    auto& contour = as<ContourChangedPlotMemento>(memento);
    if (contour.params()) {
        // A reference into the memento's own settings; the plot must copy them before it records
        // into the same memento.
        const kxCore::ContourParams& recorded = *contour.params();
        plot.contour(recorded, &contour);
    } else {
        plot.clearContours(true, &contour);
    }
}

void restoreOverlays(TestPlot& plot, ornShared::Memento& memento) {
    plot.restore(as<OverlaysChangedPlotMemento>(memento));
}

// The overlay commands' undo.
void reoverlay(TestPlot& plot, ornShared::Memento& memento) {
    // Replaces the overlays with the recorded ones without recording anything, as a command's undo
    // does.
    plot.overlay(as<OverlaysChangedPlotMemento>(memento).overlays(), true, nullptr);
}

void restoreContours(TestPlot& plot, ornShared::Memento& memento) {
    plot.restore(as<ContourChangedPlotMemento>(memento));
}

// prepare may be null and is then skipped; change returns the memento it filled, and restore puts
// the plot back from it.
struct UndoCase {
    std::string name;
    std::function<void(TestPlot&)> prepare;
    std::function<MementoPtr(TestPlot&)> change;
    std::function<void(TestPlot&, ornShared::Memento&)> restore;
};

// Lets gtest print a case by its name in failure messages.
void PrintTo(const UndoCase& undoCase, std::ostream* out) {
    *out << undoCase.name;
}

const UndoCase undoCases[] = {
    {"PlotData", nullptr,
     [](TestPlot& plot) -> MementoPtr {
         auto memento = std::make_shared<DataChangedPlotMemento>();
         // Records all layers and the count before the six inserts, one for each data type.
         plot.capture(*memento);
         const GraphicsStyle blue(RGBColor(0, 0, 255), ornGraphics::Style_Solid,
                                  ornGraphics::Size_2, ornGraphics::Symbol_Open_Square);
         plot.insert(PackedOrientation(120, 40), GeoDataId(3, 1), blue, kxCore::Plot_Fault, 1.0f);
         plot.insert(PackedOrientation(30, 20), GeoDataId(3, 2), kxCore::Plot_Line, 1.0f);
         plot.insert(PackedOrientation(5, 5), GeoDataId(3, 3), blue, kxCore::Plot_Lineation, 1.0f);
         plot.insert(PackedOrientation(250, 35), GeoDataId(3, 4), kxCore::Plot_Plane, 1.0f);
         plot.insert(PackedOrientation(11, 70), GeoDataId(3, 5), blue, kxCore::Plot_Special, 1.0f);
         plot.insert(PackedOrientation(12, 12), GeoDataId::badId(), blue, kxCore::Plot_Overlay,
                     1.0f);
         return memento;
     },
     [](TestPlot& plot, ornShared::Memento& memento) {
         // Restores through the data core, which holds the recorded layers and count.
         plot.restore(
             static_cast<const DataChangedPlotMementoCore&>(as<DataChangedPlotMemento>(memento)));
     }},
    // As the style command undoes: the old parameters, its own state again so
    // that the layers are restyled for them, then the recorded layers.
    {"StyleAsTheCommandUndoes", nullptr, changeStyle,
     [](TestPlot& plot, ornShared::Memento& memento) {
         auto& style = as<StyleChangedPlotMemento>(memento);
         // Receives what this undo replaces; it is not used afterwards.
         StyleChangedPlotMemento undone;
         // Hands over a copy, as a command would, rather than the memento's own parameters.
         plot.plotParams(*style.params()->clone(), &undone);
         plot.setPlotState(styleRequest, &undone);
         plot.restore(static_cast<const DataChangedPlotMementoCore&>(style));
     }},
    {"StyleFromEverythingRecorded", nullptr, changeStyle,
     [](TestPlot& plot, ornShared::Memento& memento) {
         auto& style = as<StyleChangedPlotMemento>(memento);
         plot.plotParams(*style.params(), nullptr);
         plot.restore(static_cast<const DataChangedPlotMementoCore&>(style));
         // The state is assigned directly last, because restoring parameters and layers does not
         // bring it back.
         plot.plotState() = style.state();
     }},
    {"ContourAnUncontouredPlot", [](TestPlot& plot) { plot.clearContours(false, nullptr); },
     [](TestPlot& plot) { return contourWith(plot, 2); }, restoreContours},
    {"ContourAgain", nullptr, [](TestPlot& plot) { return contourWith(plot, 2); }, restoreContours},
    {"ContourAgainUndoneAsTheCommandDoes", nullptr,
     [](TestPlot& plot) { return contourWith(plot, 2); }, undoContours},
    {"ContourUndoneAsTheCommandDoes", [](TestPlot& plot) { plot.clearContours(false, nullptr); },
     [](TestPlot& plot) { return contourWith(plot, 2); }, undoContours},
    {"ClearContours", nullptr, clearContours, restoreContours},
    {"ClearContoursUndoneAsTheCommandDoes", nullptr, clearContours, undoContours},
    {"ReplaceOverlays", nullptr,
     [](TestPlot& plot) -> MementoPtr {
         auto memento = std::make_shared<OverlaysChangedPlotMemento>();
         kxCore::PlotStorage other;
         // The style is registered with true so the new overlay has a valid key.
         other[kxCore::PlotStorageKey(PackedOrientation(1, 2), plot.style(GraphicsStyle(), true))]
             .push_front(kxCore::PlotPoint());
         plot.overlay(other, true, memento.get());
         return memento;
     },
     restoreOverlays},
    {"ClearOverlays", nullptr,
     [](TestPlot& plot) -> MementoPtr {
         auto memento = std::make_shared<OverlaysChangedPlotMemento>();
         plot.clearOverlays(memento.get());
         return memento;
     },
     restoreOverlays},
    {"ClearOverlaysUndoneAsTheCommandDoes", nullptr,
     [](TestPlot& plot) -> MementoPtr {
         auto memento = std::make_shared<OverlaysChangedPlotMemento>();
         plot.clearOverlays(memento.get());
         return memento;
     },
     reoverlay},
    {"OverlayByClick", nullptr,
     [](TestPlot& plot) -> MementoPtr {
         auto memento = std::make_shared<OverlaysChangedPlotMemento>();
         // Overlays by screen point; only the memento's recorded storage is used to undo it.
         plot.overlay(70, 15, GraphicsStyle(), true, memento.get());
         return memento;
     },
     reoverlay},
    {"Decorate", nullptr,
     [](TestPlot& plot) -> MementoPtr {
         auto memento = std::make_shared<DecorationChangedPlotMemento>();
         // One object for every redo, as a command hands over the same decorations.
         static const auto cone = std::make_shared<testSupport::TestDecoration>("cone C");
         plot.decorate({cone, nullptr}, memento.get());
         return memento;
     },
     [](TestPlot& plot, ornShared::Memento& memento) {
         plot.restore(as<DecorationChangedPlotMemento>(memento));
     }},
    {"Resize", nullptr,
     [](TestPlot& plot) -> MementoPtr {
         // Records the current size before resizing, and the resize is pushed to the port.
         auto memento = std::make_shared<SizeMemento>(plot.plotSize());
         plot.plotSize(kxCore::PlotSize(640.0f, 480.0f, 10.0f, 12.0f, {5.0f, 5.0f}), true);
         return memento;
     },
     [](TestPlot& plot, ornShared::Memento& memento) {
         plot.plotSize(as<SizeMemento>(memento).size, true);
     }},
    {"Rename", nullptr,
     [](TestPlot& plot) -> MementoPtr {
         auto memento = std::make_shared<NameMemento>(plot.name());
         plot.name("Quarry wall");
         return memento;
     },
     [](TestPlot& plot, ornShared::Memento& memento) { plot.name(as<NameMemento>(memento).name); }},
};

class PlotUndo : public ::testing::TestWithParam<UndoCase> {
protected:
    // Each test gets a populated plot with a recording port, run through the case's optional
    // preparation.
    std::unique_ptr<TestPlot> makePlot() const {
        auto plot =
            testSupport::makePopulatedTestPlot(std::make_shared<testSupport::RecordingPort>());
        if (GetParam().prepare) GetParam().prepare(*plot);
        return plot;
    }
};

}  // namespace

TEST_P(PlotUndo, PutsTheWholePlotBack) {
    const auto plot = makePlot();
    const PlotSnapshot before = PlotSnapshot::take(*plot);

    const MementoPtr memento = GetParam().change(*plot);
    ASSERT_TRUE(memento);
    // A change that left the plot unchanged would make the restore check prove nothing.
    ASSERT_NE(before, PlotSnapshot::take(*plot)) << "the change left the plot as it was";

    GetParam().restore(*plot, *memento);
    EXPECT_TRUE(testSupport::samePlotState(before, PlotSnapshot::take(*plot)));
}

// Undo, redo and undo again, the second time through a clone of the memento
// whose original is already gone: a memento is a value of its own.
TEST_P(PlotUndo, PutsThePlotBackAfterRedoThroughAClone) {
    const auto plot = makePlot();
    const PlotSnapshot before = PlotSnapshot::take(*plot);

    // The first undo and the redo have to work before the clone is tested.
    MementoPtr memento = GetParam().change(*plot);
    GetParam().restore(*plot, *memento);
    memento = GetParam().change(*plot);
    const PlotSnapshot changed = PlotSnapshot::take(*plot);
    const std::unique_ptr<ornShared::Memento> copy = memento->clone();
    // The original memento is released, so the clone must carry everything the restore needs.
    memento.reset();

    GetParam().restore(*plot, *copy);
    EXPECT_TRUE(testSupport::samePlotState(before, PlotSnapshot::take(*plot)));

    // And redone once more, the plot is as the change left it the first time.
    GetParam().change(*plot);
    EXPECT_TRUE(testSupport::samePlotState(changed, PlotSnapshot::take(*plot)));
}

// Names each instance after its case, so a failure shows which change went wrong.
INSTANTIATE_TEST_SUITE_P(EveryChange, PlotUndo, ::testing::ValuesIn(undoCases),
                         [](const ::testing::TestParamInfo<UndoCase>& info) {
                             return info.param.name;
                         });
