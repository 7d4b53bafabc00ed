/*
 * Builds the scene the plot command tests share, and the state they compare. The constructor
 * empties the core and the command manager, has the plot manager construct a stereo plot and fills
 * each layer of it. It then makes a separate annotation manager holding three text annotations and
 * clears the port's call log. The plot is kept only by its id, so every later access goes through
 * plot(), which throws once the plot manager no longer has it. take() snapshots plot and
 * annotations into a WholeState; equality, the gtest printer and sameState all rest on
 * describeDifferences, and the destructor empties both managers again.
 */
#include "tests/tlCommand/PlotCommandScene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <stdexcept>

#include "tests/support/core/CoreReset.h"
#include "tests/support/core/TestAccess.h"
#include "tests/support/core/TestPlot.h"
#include "tests/tlCore/data/DataFixtures.h"
#include "tlCommand/CommandManager.h"
#include "tlCore/plots/PlotManager.h"

namespace plotCommandScene {

namespace {

using ornGraphics::GraphicsStyle;
using ornGraphics::RGBColor;

// Compares the id and each text-annotation setting one field at a time; the object pointer is
// compared by the caller.
bool sameSettings(const AnnotationState& a, const AnnotationState& b) {
    const kxCore::TextPlotAnnotationParams& x = a.settings;
    const kxCore::TextPlotAnnotationParams& y = b.settings;
    return a.id == b.id && x.center() == y.center() && x.height() == y.height() &&
           x.width() == y.width() && x.fillColor() == y.fillColor() &&
           x.strokeColor() == y.strokeColor() && x.filled() == y.filled() &&
           x.showFrame() == y.showFrame() && x.visible() == y.visible() && x.text() == y.text() &&
           x.textColor() == y.textColor();
}

// One readable line per annotation for the difference report; " hidden" is added only when the
// annotation is not visible.
std::string describe(const AnnotationState& state) {
    std::ostringstream out;
    out << "annotation " << state.object << " id " << state.id << " \"" << state.settings.text()
        << "\" at (" << state.settings.center().x() << "," << state.settings.center().y() << ") "
        << state.settings.width() << "x" << state.settings.height()
        << (state.settings.visible() ? "" : " hidden");
    return out.str();
}

// Solid, size-3 style, so the fault and overlays below are drawn in styles that differ from the
// plot's symbol set.
GraphicsStyle style(const RGBColor& colour, ornGraphics::Graphics_Symbol symbol) {
    return GraphicsStyle(colour, ornGraphics::Style_Solid, ornGraphics::Size_3, symbol);
}

}  // namespace

// Returns an empty string exactly when the states match; plot differences come first from the
// shared snapshot support.
std::string describeDifferences(const WholeState& expected, const WholeState& actual) {
    std::ostringstream out;
    out << testSupport::describeDifferences(expected.plot, actual.plot);
    const auto& a = expected.annotations;
    const auto& b = actual.annotations;
    // Annotations are matched by position, which works only because take() sorts both lists by
    // object address; a size mismatch skips the loop.
    bool same = a.size() == b.size();
    for (std::size_t i = 0; same && i < a.size(); ++i)
        same = a[i].object == b[i].object && sameSettings(a[i], b[i]);
    // Any mismatch prints both full lists rather than the single differing entry, so a reordering
    // or a changed setting shows in context.
    if (!same) {
        out << "annotations differ:\n";
        for (const auto& state : a) out << "  expected " << describe(state) << "\n";
        for (const auto& state : b) out << "  actual   " << describe(state) << "\n";
    }
    return out.str();
}

// Equality is defined as an empty report, so == and the failure message can never disagree.
bool operator==(const WholeState& a, const WholeState& b) {
    return describeDifferences(a, b).empty();
}

// Prints only the plot and the annotation count; sameState gives the full detail on failure.
void PrintTo(const WholeState& state, std::ostream* out) {
    testSupport::PrintTo(state.plot, out);
    *out << ", " << state.annotations.size() << " annotations";
}

::testing::AssertionResult sameState(const WholeState& expected, const WholeState& actual) {
    const std::string differences = describeDifferences(expected, actual);
    if (differences.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the states differ:\n" << differences;
}

// Every field moves with the variant: variant 1 gives centre (50,35), sizes 13 and 62, fill
// (20,255,255), stroke (0,0,10), filled with a frame, text "Note 1", text colour (1,0,0); variant
// 2 gives centre (60,40), unfilled and frameless. Colour products past 255 wrap modulo 256 through
// the uint8 casts.
kxCore::TextPlotAnnotationParams textSettings(int variant) {
    const auto v = static_cast<std::uint8_t>(variant);
    const float f = static_cast<float>(variant);
    return kxCore::TextPlotAnnotationParams(
        kxCore::PlotAnnotationParams::Point(40.0f + 10.0f * f, 30.0f + 5.0f * f), 12.0f + f,
        60.0f + 2.0f * f, RGBColor(static_cast<std::uint8_t>(20 * v), 255, 255),
        RGBColor(0, 0, static_cast<std::uint8_t>(10 * v)), variant % 2 == 1, variant % 2 == 1, true,
        "Note " + std::to_string(variant), RGBColor(v, 0, 0));
}

Scene::Scene() {
    // Emptied first, so plots or commands left by an earlier test cannot reach this scene.
    testSupport::resetCoreState();
    tlCommand::CommandManager::instance().clear();

    // Made by the plot manager so that commands, which look the plot up by id, find it.
    const auto made = kxCore::PlotManager::instance().construct(kxCore::StereoPlot::Type_Name);
    if (!made) throw std::runtime_error("no stereo plot");
    m_id = made->id();
    // Relies on construction by the stereo type name yielding a StereoPlot.
    auto& plot = static_cast<kxCore::StereoPlot&>(*made);
    kxCore::StereoPlotParams& params = plot.plotParams();
    params.setIsEqualArea(true);
    params.setPlaneStyle(kxCore::Plot_As_Pole);
    params.getPlotSymbols().setLineColor(RGBColor(0, 128, 0));
    // The scene keeps the port so take() can clear its log.
    m_port = std::make_shared<testSupport::RecordingPort>();
    plot.port(m_port);
    plot.setPortSize();
    plot.name("Coastal section");

    // Data ids run (1,1) to (1,4) in this order; both orientations of the fault below carry the
    // fault's id (1,3).
    m_data = {dataFixtures::plane(30, 40), dataFixtures::line(250, 35),
              dataFixtures::fault(120, 60, 210, 60, -1, 16), dataFixtures::special(15, 70)};
    for (std::size_t i = 0; i < m_data.size(); ++i)
        m_data[i]->id(kxCore::GeoDataId(1, static_cast<unsigned int>(i + 1)));

    const kxCore::PlotSymbols& symbols = params.getPlotSymbols();
    plot.insert(kxCore::PackedOrientation(30, 40), m_data[0]->id(), symbols.planeStyle(),
                kxCore::Plot_Plane, 1.0f);
    plot.insert(kxCore::PackedOrientation(250, 35), m_data[1]->id(), symbols.lineStyle(),
                kxCore::Plot_Line, 1.0f);
    plot.insert(kxCore::PackedOrientation(210, 60), m_data[2]->id(), symbols.lineationStyle(),
                kxCore::Plot_Lineation, 1.0f);
    // The fault's great circle gets its own red style and weight 2, unlike the symbol-set styles
    // of the other entries.
    plot.insert(kxCore::PackedOrientation(120, 60), m_data[2]->id(),
                style(RGBColor(200, 0, 0), ornGraphics::Symbol_Great_Circle), kxCore::Plot_Fault,
                2.0f);
    plot.insert(kxCore::PackedOrientation(15, 70), m_data[3]->id(), symbols.specialStyle(),
                kxCore::Plot_Special, 1.0f);
    // A null memento here and below: the setup changes are not recorded anywhere.
    plot.contour(testSupport::sampleContourParams(1), nullptr);
    // Overlay positions are offsets from the plot's centre, so they fall inside the net whatever
    // the port size; this needs the plot already registered, as pixel() goes through plot().
    const auto [x1, y1] = pixel(40, -30);
    const auto [x2, y2] = pixel(-60, 20);
    plot.overlay(x1, y1, style(RGBColor(0, 0, 200), ornGraphics::Symbol_Open_Triangle), true,
                 nullptr);
    plot.overlay(x2, y2, style(RGBColor(0, 90, 200), ornGraphics::Symbol_Great_Circle), true,
                 nullptr);
    plot.decorate({std::make_shared<testSupport::TestDecoration>("cone A"),
                   std::make_shared<testSupport::TestDecoration>("cone B")},
                  nullptr);

    // Annotations live outside the plot: ids 101 to 103, built from variants 1 to 3.
    m_annotations = std::make_shared<kxCore::AnnotationManager>();
    for (int i = 1; i <= 3; ++i) {
        auto annotation =
            std::make_shared<kxCore::TextPlotAnnotation>(kxCore::PlotAnnotationId(100 + i));
        annotation->set(textSettings(i));
        m_annotations->add(annotation);
    }
    // The setup's port calls are dropped so the log starts empty for the test.
    m_port->clearCalls();
}

// Mirrors the constructor so the next scene also starts with both managers empty.
Scene::~Scene() {
    tlCommand::CommandManager::instance().clear();
    testSupport::resetCoreState();
}

kxCore::StereoPlot& Scene::plot() const {
    // Looked up on every call; throws instead of handing back a reference to a plot a command or
    // test removed.
    const auto found = kxCore::PlotManager::instance().plot(m_id);
    if (!found) throw std::runtime_error("the scene's plot is gone");
    return static_cast<kxCore::StereoPlot&>(*found);
}

const std::vector<std::shared_ptr<kxCore::PlotAnnotation>>& Scene::annotationList() const {
    // Reads the manager's internal list through the test access helper; its order is the manager's
    // and is not used in comparisons.
    return kxCore::TestAccess::annotations(*m_annotations);
}

// The centre is rounded to the nearest pixel: a centre of (150.5, 120.4) with offset (40,-30)
// gives (191, 90).
std::pair<int, int> Scene::pixel(int dx, int dy) const {
    const auto& centre = plot().plotSize().center();
    return {static_cast<int>(std::lround(centre.x())) + dx,
            static_cast<int>(std::lround(centre.y())) + dy};
}

WholeState Scene::take() const {
    // Only the port's name and size count; its log would only grow.
    m_port->clearCalls();
    WholeState state{testSupport::PlotSnapshot::take(plot()), {}};
    for (const auto& annotation : annotationList()) {
        AnnotationState entry;
        entry.object = annotation.get();
        entry.id = annotation->id().value();
        annotation->get(entry.settings);
        state.annotations.push_back(entry);
    }
    // Sorting by address with std::less, which gives pointers a total order, makes list order and
    // the window's current annotation irrelevant to comparison.
    std::sort(state.annotations.begin(), state.annotations.end(),
              [](const AnnotationState& a, const AnnotationState& b) {
                  return std::less<const kxCore::PlotAnnotation*>()(a.object, b.object);
              });
    return state;
}

}  // namespace plotCommandScene
