#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ornGraphics/TwoDPoint.h"
#include "tlCore/plots/Plot.h"
#include "tlCore/plots/RosePlotParams.h"

namespace kxCore {

// The rose diagram: a circular histogram of the azimuths of everything
// plotted. The circle is divided into classes of equal width; each point adds
// its weight to the class of its stored azimuth, optionally after a running
// average over one-degree bins. Classes are drawn as petals (pie wedges) or
// joined into one outline; frequency rings and spokes, labels with the
// scaling, largest class frequency, data count and resultant, and a north
// mark complete it. A rose plot cannot be contoured, overlaid or selected from.
//
// The class counts and the resultant sums describe the last generatePlot;
// status reads them, and answers nothing for a class they do not cover.
//
// Unit-circle coordinates: centre (0, 0), x east, y north, the frame at
// radius 1; azimuths clockwise from north.
class RosePlot : public Plot {
public:
    // The type string of the plot and parameter factories.
    static constexpr const char* Type_Name = "Rose";

    explicit RosePlot(const RosePlotParams& params);
    // The parameters must be RosePlotParams (std::bad_cast otherwise).
    explicit RosePlot(const PlotParams& params);
    RosePlot(const RosePlot& other);
    RosePlot& operator=(const RosePlot&) = delete;
    ~RosePlot() override;

    bool canContour() const override { return false; }
    bool canOverlay() const override { return false; }
    bool canSelect() const override { return false; }
    // Colour table, frame, counting, classes and labels, in that order. The
    // counting takes place also without a port.
    void generatePlot() override;
    // The converted orientation at radius plunge / 90 (never on the port).
    bool mapToClient(const PackedOrientation& orientation, ornGraphics::TwoDPoint<float>& point,
                     const Converter& converter) const override;
    // At radius plunge / 90, then on the port when asked and there is one. Always true.
    bool mapToClient(double azimuth, double plunge, ornGraphics::TwoDPoint<float>& point,
                     bool toPort) const override;
    bool mapToClient(const PackedOrientation& orientation, ornGraphics::TwoDPoint<float>& point,
                     bool toPort) const override;
    // Nothing can be selected on a rose: empties the ids and answers false.
    bool selectData(const ornGraphics::GraphicsPath& path, std::vector<GeoDataId>& ids,
                    bool replace, bool toPort) const override;
    bool selectData(const ornGraphics::GraphicsPath& path, std::vector<GeoDataId>& ids) const;
    // "Count: c = p%" for the class under a client point, as counted by the
    // last generation; empty when that generation has no such class.
    void status(int x, int y, std::string& text) const override;
    // Takes rose parameters, forgetting the largest class fraction; parameters
    // of another kind are ignored.
    void plotParams(const PlotParams& params, StyleChangedPlotMemento* memento) override;
    void plotParams(const RosePlotParams& params, StyleChangedPlotMemento* memento);
    RosePlotParams& plotParams() override { return m_params; }
    const RosePlotParams& plotParams() const override { return m_params; }
    Plot_Type plotType() const override { return Rose_Plot; }
    // The base's work, then clears the display-options flag.
    void setPlotState(const PlotState& state, StyleChangedPlotMemento* memento) override;
    std::unique_ptr<Plot> clone() const override;
    std::shared_ptr<Plot> cloneShared() const override;

    // Replaces the radii by those of the rings marking 1/rings, 2/rings, ...
    // of the largest class frequency (their square roots with area scaling);
    // unchanged for no rings or a plot without data.
    void generateFrameRadii(int rings, std::vector<float>& radii) const;

private:
    using UnitPoint = ornGraphics::TwoDPoint<float>;

    // The class of an azimuth; may be beyond the last class.
    unsigned computeBin(int azimuth) const;
    void initResultant();
    void addToResultant(int azimuth, double weight);
    // The resultant direction, or -1 without any weight; the angular
    // deviation and the resultant length in percent of the weight.
    int computeResultant(int& angularDeviation, int& percent);
    // The weight of a layer entry: its magnitudes or its number of points.
    double weightOf(const PlotPointStorage& points) const;
    bool mapToUnitCircle(const PackedOrientation& orientation, UnitPoint& point) const;
    bool mapToUnitCircle(double azimuth, double plunge, UnitPoint& point) const;

    void initStorage();
    // Counting straight into classes.
    void generateOnPort(const PlotStorage& storage);
    // Counting through the running average.
    void collectAzimuths(const PlotStorage& storage, std::vector<double>& bins) const;
    void computeRunningAverage();
    // Per class, the petal radius; the largest radius and class fraction.
    void computeBinRadii(std::vector<double>& radii, double& largestRadius);
    void generateBinsOnPort();
    void generateBinOnPort(double radius, int classIndex);

    // The value with that many decimals, whatever the program's locale.
    static std::string fixedText(double value, int decimals);

    // Frame and labels (RosePlotFrame.cpp).
    void generateFrameOnPort();
    void generateLabelsOnPort();

    RosePlotParams m_params;
    std::vector<double> m_classCounts;
    double m_weightSum = 0.0;   // N: every weight that entered the resultant
    double m_classTotal = 0.0;  // T: the sum of the class counts
    double m_resultantC = 0.0;  // C: weight x cos(azimuth)
    double m_resultantS = 0.0;  // S: weight x sin(azimuth)
    double m_resultantR = 0.0;  // R: the length of (C, S)
    double m_largestClassFraction = 0.0;
};

}  // namespace kxCore
