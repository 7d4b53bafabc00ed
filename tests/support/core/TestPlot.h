#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ornShared/Cloneable.h"
#include "tlCore/plots/Plot.h"
#include "tlCore/plots/PlotParams.h"
#include "tlCore/plots/kxPlotDecoration.h"

namespace testSupport {

// The parameters of TestPlot: the common settings and one of the kind's own.
class TestPlotParams : public ornShared::Cloneable<TestPlotParams, kxCore::PlotParams> {
public:
    int kindSetting = 0;

private:
    void resetImpl() override { kindSetting = 0; }
};

// A concrete plot for tests of what the base class does; it has no
// projection worth the name and draws nothing of its own.
// - canContour, canOverlay, canSelect and plotType answer the public members
//   (true, true, true, Stereo_Plot).
// - generatePlot counts its calls and draws the decorations.
// - The mappings put (azimuth, plunge) at (azimuth / 360, plunge / 90), then
//   on the port when asked and there is one. With equalAreaNet set they
//   project the lower hemisphere onto the equal-area net instead (radius
//   sqrt(2) sin((90 - plunge) / 2), x east, y north), and frameBoundary gives
//   the circle of rimRadius about (0, 0) with 120 segments (on the port when
//   asked and there is one).
// - overlay(x, y, ...) takes the point as (azimuth, plunge) and keeps the
//   overlay as the plot kinds do: it records the overlay layer in the
//   memento, then inserts the point as an overlay.
// - setPlotState runs the base, then clears the display-options flag, as
//   every plot kind does.
// - plotParams takes TestPlotParams only; other kinds are ignored.
// The base's protected operations are public here.
class TestPlot : public kxCore::Plot {
public:
    explicit TestPlot(const TestPlotParams& params = TestPlotParams(),
                      const kxCore::DocumentId& id = kxCore::DocumentId::badId());
    TestPlot(const TestPlot& other);
    ~TestPlot() override;

    bool canContour() const override { return contourable; }
    bool canOverlay() const override { return overlayable; }
    bool canSelect() const override { return selectable; }
    void generatePlot() override;
    bool mapToClient(const kxCore::PackedOrientation& orientation,
                     ornGraphics::TwoDPoint<float>& point,
                     const Converter& converter) const override;
    bool mapToClient(double azimuth, double plunge, ornGraphics::TwoDPoint<float>& point,
                     bool toPort) const override;
    bool mapToClient(const kxCore::PackedOrientation& orientation,
                     ornGraphics::TwoDPoint<float>& point, bool toPort) const override;
    void frameBoundary(ornGraphics::CircularGraphicsPath& path, bool toPort) const override;
    using Plot::overlay;
    bool overlay(int x, int y, const Style& style, bool keep,
                 kxCore::OverlaysChangedPlotMemento* memento) override;
    void status(int x, int y, std::string& text) const override;
    void plotParams(const kxCore::PlotParams& params,
                    kxCore::StyleChangedPlotMemento* memento) override;
    TestPlotParams& plotParams() override { return m_params; }
    const TestPlotParams& plotParams() const override { return m_params; }
    kxCore::Plot_Type plotType() const override { return type; }
    void setPlotState(const kxCore::PlotState& state,
                      kxCore::StyleChangedPlotMemento* memento) override;
    std::unique_ptr<Plot> clone() const override;
    std::shared_ptr<Plot> cloneShared() const override;

    using Plot::collectContourableData;
    using Plot::computePlane;
    using Plot::decorations;
    using Plot::enumerateColors;
    using Plot::erasePlotDataPair;
    using Plot::erasePlotMap;
    using Plot::generateDecorationsOnPort;
    using Plot::layer;
    using Plot::setSymbol;
    using Plot::styleStorage;
    using Plot::updateColors;
    using Plot::updatePlotParams;
    using Plot::updateSizes;
    using Plot::updateSymbols;

    bool contourable = true;
    bool overlayable = true;
    bool selectable = true;
    kxCore::Plot_Type type = kxCore::Stereo_Plot;
    bool equalAreaNet = false;
    double rimRadius = 1.0;
    int generated = 0;
    int portChanges = 0;

private:
    void portChanged() override { ++portChanges; }

    TestPlotParams m_params;
};

// A decoration that notes each draw in a log shared by the test: its label.
class TestDecoration : public ornShared::Cloneable<TestDecoration, kxCore::kxPlotDecoration> {
public:
    using Log = std::vector<std::string>;

    explicit TestDecoration(const std::string& label, std::shared_ptr<Log> log = nullptr)
        : m_label(label), m_log(std::move(log)) {}

    void draw(kxCore::Plot&) const override {
        if (m_log) m_log->push_back(m_label);
    }
    const std::string& label() const { return m_label; }

private:
    std::string m_label;
    std::shared_ptr<Log> m_log;
};

// Contour settings that differ from the defaults and from each other by
// variant: method, grid, interval, colours and a legend.
kxCore::ContourParams sampleContourParams(int variant);

// A plot with something in every part an undo puts back: points in all six
// layers (planes stored as poles, one overlay as a great circle), contour
// settings (sample 1), two decorations, a name, an id, parameters that are not
// the defaults, and the given port (none for an empty pointer).
std::unique_ptr<TestPlot> makePopulatedTestPlot(
    std::shared_ptr<ornGraphics::GraphicsPort> port = nullptr);

}  // namespace testSupport
