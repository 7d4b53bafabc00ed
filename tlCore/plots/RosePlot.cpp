/*
 * Draws the rose diagram and keeps its counts. generatePlot resets the resultant sums and the
 * class counts. It then fills m_classCounts either straight from the five layers through
 * generateOnPort or through computeRunningAverage over 360 one-degree bins, and both paths also
 * feed the resultant. generateBinsOnPort turns the counts into radii through computeBinRadii,
 * which also sets m_classTotal, and draws petals or an outline. status later reads the counts and
 * total of that generation. The mapping methods place an orientation at its azimuth, at radius
 * plunge / 90.
 */
#include "tlCore/plots/RosePlot.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "ornGraphics/GraphicsPort.h"
#include "ornGraphics/PointUtility.h"
#include "ornShared/FloatToInt.h"
#include "ornShared/MathConstants.h"
#include "tlCore/plots/StyleChangedPlotMemento.h"

namespace kxCore {

using ornShared::Deg_To_Rad;
using ornShared::Rad_To_Deg;

namespace {

const int Full_Circle = 360;
// Below this resultant length the data cancel out: no direction.
const double Least_Resultant = 0.001;
// The line style of petals without class boundaries: no stroke.
const ornGraphics::Graphics_Style No_Petal_Line = ornGraphics::Style_Invalid;

// An azimuth folded into 0 to 359.
int foldAzimuth(int azimuth) {
    // The double modulo folds negative input too. -10 gives (-10 + 360) % 360 = 350, and 725 gives
    // 5.
    return ((azimuth % Full_Circle) + Full_Circle) % Full_Circle;
}

// The point at an azimuth and a distance from the centre.
ornGraphics::TwoDPoint<float> atAzimuth(double azimuth, double radius) {
    // Sine gives x and cosine gives y because azimuths run clockwise from north. Azimuth 90 at
    // radius 1 gives (1, 0), due east.
    return ornGraphics::TwoDPoint<float>(
        static_cast<float>(radius * std::sin(azimuth * Deg_To_Rad)),
        static_cast<float>(radius * std::cos(azimuth * Deg_To_Rad)));
}

}  // namespace

// std::to_chars ignores the locale. Any failure gives an empty string. The text is taken from
// buffer to written.ptr, so no terminator is needed.
std::string RosePlot::fixedText(double value, int decimals) {
    // Room for the largest double in fixed notation.
    char buffer[400] = {};
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return written.ec == std::errc() ? std::string(buffer, written.ptr) : std::string();
}

// A new plot starts with the bad document id.
RosePlot::RosePlot(const RosePlotParams& params)
    : Plot(m_params, DocumentId::badId()), m_params(params) {}

RosePlot::RosePlot(const PlotParams& params)
    : RosePlot(dynamic_cast<const RosePlotParams&>(params)) {}

// Every counting result is copied, so a clone's status answers as the original's does until it is
// regenerated.
RosePlot::RosePlot(const RosePlot& other)
    : Plot(other, m_params),
      m_params(other.m_params),
      m_classCounts(other.m_classCounts),
      m_weightSum(other.m_weightSum),
      m_classTotal(other.m_classTotal),
      m_resultantC(other.m_resultantC),
      m_resultantS(other.m_resultantS),
      m_resultantR(other.m_resultantR),
      m_largestClassFraction(other.m_largestClassFraction) {}

RosePlot::~RosePlot() = default;

std::unique_ptr<Plot> RosePlot::clone() const {
    return std::make_unique<RosePlot>(*this);
}

std::shared_ptr<Plot> RosePlot::cloneShared() const {
    return std::make_shared<RosePlot>(*this);
}

// Parameters and state

void RosePlot::plotParams(const PlotParams& params, StyleChangedPlotMemento* memento) {
    if (const auto* rose = dynamic_cast<const RosePlotParams*>(&params)) plotParams(*rose, memento);
}

void RosePlot::plotParams(const RosePlotParams& params, StyleChangedPlotMemento* memento) {
    // updatePlotParams runs while m_params still holds the old parameters.
    updatePlotParams(params, memento);
    m_params = params;
    // The class counts are left as they are. status compares their size with the new number of
    // classes and ignores them when the two differ.
    m_largestClassFraction = 0.0;
}

void RosePlot::setPlotState(const PlotState& state, StyleChangedPlotMemento* memento) {
    Plot::setPlotState(state, memento);
    // The flag the base may have set is cleared after the base has done its work.
    plotState().unset(PlotState::Display_Options_Changed);
}

bool RosePlot::selectData(const ornGraphics::GraphicsPath& path, std::vector<GeoDataId>& ids, bool,
                          bool) const {
    return selectData(path, ids);
}

bool RosePlot::selectData(const ornGraphics::GraphicsPath&, std::vector<GeoDataId>& ids) const {
    ids.clear();
    return false;
}

// Mapping

bool RosePlot::mapToUnitCircle(double azimuth, double plunge, UnitPoint& point) const {
    // Plunge 90 lands on the frame and plunge 0 at the centre. Example: azimuth 90, plunge 45
    // gives (0.5, 0).
    point = atAzimuth(azimuth, plunge / 90.0);
    return true;
}

bool RosePlot::mapToUnitCircle(const PackedOrientation& orientation, UnitPoint& point) const {
    return mapToUnitCircle(orientation.az(), orientation.pl(), point);
}

bool RosePlot::mapToClient(const PackedOrientation& orientation, UnitPoint& point,
                           const Converter& converter) const {
    // An empty converter leaves the orientation as it is.
    const PackedOrientation converted = converter ? (*converter)(orientation) : orientation;
    // With toPort false the point stays in unit-circle coordinates.
    return mapToClient(converted, point, false);
}

bool RosePlot::mapToClient(double azimuth, double plunge, UnitPoint& point, bool toPort) const {
    mapToUnitCircle(azimuth, plunge, point);
    // Without a port the unit-circle point is returned, still with true.
    if (toPort && port()) port()->mapPointToPort(point);
    return true;
}

bool RosePlot::mapToClient(const PackedOrientation& orientation, UnitPoint& point,
                           bool toPort) const {
    return mapToClient(orientation.az(), orientation.pl(), point, toPort);
}

// Counting

unsigned RosePlot::computeBin(int azimuth) const {
    // The azimuth is measured from the class start and folded, then divided by the class width.
    // Example: start 10, width 30, azimuth 5 gives fold(-5) = 355 and 355 / 30 = 11. The class
    // start is truncated to int first. When the width does not divide 360, the last bins can lie
    // past the classes; callers check for that.
    const int fromStart = foldAzimuth(azimuth - static_cast<int>(m_params.getClassStart()));
    return static_cast<unsigned>(fromStart) / m_params.getClassSize();
}

void RosePlot::initResultant() {
    // m_classTotal is not reset here; computeBinRadii recomputes it.
    m_weightSum = 0.0;
    m_resultantC = 0.0;
    m_resultantS = 0.0;
    m_resultantR = 0.0;
}

void RosePlot::addToResultant(int azimuth, double weight) {
    m_weightSum += weight;
    // C collects the north parts and S the east parts, matching atAzimuth's axes.
    m_resultantC += weight * std::cos(azimuth * Deg_To_Rad);
    m_resultantS += weight * std::sin(azimuth * Deg_To_Rad);
}

int RosePlot::computeResultant(int& angularDeviation, int& percent) {
    // With no weight the outputs are left untouched and -1 marks no direction.
    if (m_weightSum == 0.0) return -1;
    m_resultantR = std::sqrt(m_resultantC * m_resultantC + m_resultantS * m_resultantS);
    int direction = 0;
    // A short resultant gives direction 0 and R 0. Then e = 0, the deviation is sqrt(1) rad, about
    // 57.3 degrees, and percent is 0.
    if (std::fabs(m_resultantR) < Least_Resultant) {
        m_resultantR = 0.0;
    } else {
        // asin gives -90 to 90 about north; the sign of the north part
        // tells the half circle.
        const double sine = std::clamp(m_resultantS / m_resultantR, -1.0, 1.0);
        direction = ornShared::FloatToInt_Global(std::asin(sine) * Rad_To_Deg);
        // Examples: asin 30 with C < 0 gives 150; asin -30 with C < 0 gives 180 + 30 = 210; asin
        // -30 with C >= 0 gives 330; asin 0 with C < 0 gives 180.
        const bool south = m_resultantC < 0.0;
        if (direction == 0 && south)
            direction = 180;
        else if (direction > 0 && south)
            direction = 180 - direction;
        else if (direction < 0)
            direction = south ? 180 - direction : direction + Full_Circle;
    }
    // e is the resultant length as a fraction of the weight. max(0, ...) keeps the square root
    // real. Example: e = 0.75 gives sqrt(0.25) = 0.5 rad, 28.6 degrees before conversion, and
    // percent 75.
    const double e = m_resultantR / m_weightSum;
    angularDeviation = ornShared::FloatToInt_Global(std::sqrt(std::max(0.0, 1.0 - e)) * Rad_To_Deg);
    percent = ornShared::FloatToInt_Global(100.0 * e);
    return direction;
}

double RosePlot::weightOf(const PlotPointStorage& points) const {
    // Without magnitudes each point weighs 1, so an entry's weight is its point count.
    if (!m_params.useMagnitude()) return static_cast<double>(points.size());
    double weight = 0.0;
    for (const PlotPoint& point : points) weight += point.magnitude();
    return weight;
}

void RosePlot::initStorage() {
    // Resizes to the current number of classes, all zero, so counts from an earlier layout do not
    // carry over.
    m_classCounts.assign(m_params.getNumClasses(), 0.0);
}

void RosePlot::generateOnPort(const PlotStorage& storage) {
    for (const auto& [key, points] : storage) {
        const int azimuth = key.orientation().az();
        const unsigned bin = computeBin(azimuth);
        // Entries past the last class are skipped before addToResultant, so they are left out of
        // the resultant as well.
        if (bin >= m_classCounts.size()) continue;
        const double weight = weightOf(points);
        m_classCounts[bin] += weight;
        addToResultant(azimuth, weight);
    }
}

void RosePlot::collectAzimuths(const PlotStorage& storage, std::vector<double>& bins) const {
    // Folding keeps the index within 0 to 359, so the bins must have 360 entries.
    for (const auto& [key, points] : storage)
        bins[static_cast<std::size_t>(foldAzimuth(key.orientation().az()))] += weightOf(points);
}

void RosePlot::computeRunningAverage() {
    // One bin per degree, filled from all five layers before smoothing.
    std::vector<double> raw(Full_Circle, 0.0);
    collectAzimuths(faults(), raw);
    collectAzimuths(lines(), raw);
    collectAzimuths(lineations(), raw);
    collectAzimuths(planes(), raw);
    collectAzimuths(special(), raw);

    // The window is kept within 1 to 360 by the parameters; held here again
    // so that no division by zero or reach past the bins can happen.
    const int window = static_cast<int>(std::clamp(m_params.getRunningAverageWindowSize(),
                                                   RosePlotParams::Min_Running_Average_Window,
                                                   RosePlotParams::Max_Running_Average_Window));
    // The sum runs from i - half to i + half and wraps past 0 and 359 through foldAzimuth.
    // Example: window 5 gives half 2 and bins i-2 to i+2, averaged over 5.
    const int half = window / 2;
    for (int i = 0; i < Full_Circle; ++i) {
        double sum = 0.0;
        for (int j = -half; j <= half; ++j)
            sum += raw[static_cast<std::size_t>(foldAzimuth(i + j))];
        if (sum > 0.0) sum /= window;
        // Degrees whose average is empty add nothing. A positive average adds to its class if that
        // class exists, and to the resultant either way.
        if (sum <= 0.0) continue;
        const unsigned bin = computeBin(i);
        if (bin < m_classCounts.size()) m_classCounts[bin] += sum;
        addToResultant(i, sum);
    }
}

void RosePlot::computeBinRadii(std::vector<double>& radii, double& largestRadius) {
    const std::size_t n = m_classCounts.size();
    radii.assign(n, 0.0);
    largestRadius = 0.0;
    m_largestClassFraction = 0.0;
    m_classTotal = 0.0;
    for (double count : m_classCounts) m_classTotal += count;
    // With no data every radius stays 0 and the largest radius is 0, so generateBinsOnPort draws
    // neither petals nor an outline.
    if (m_classTotal == 0.0) return;

    const bool axial = !m_params.getIsUnidirectional();
    const bool area = m_params.getIsAreaProportional();
    for (std::size_t i = 0; i < n; ++i) {
        // Axes: the class and the class opposite show their mean.
        const double fraction =
            axial ? (m_classCounts[i] + m_classCounts[(i + n / 2) % n]) / (2.0 * m_classTotal)
                  : m_classCounts[i] / m_classTotal;
        // Area scaling: the petal's area, a square of its radius, follows the fraction.
        const double radius =
            area ? std::sqrt(std::max(0.0, fraction) * static_cast<double>(n)) : fraction;
        // The stored radius is rounded to float precision, while largestRadius keeps the double.
        radii[i] = static_cast<float>(radius);
        largestRadius = std::max(largestRadius, radius);
        m_largestClassFraction = std::max(m_largestClassFraction, fraction);
    }
}

// Drawing

void RosePlot::generatePlot() {
    const auto target = port();
    // The colour table is handed to the port and the port initialised before anything is drawn.
    if (target && target->needsColorTable()) {
        ColorSet colours;
        enumerateColors(colours);
        target->addPortColor(colours);
        target->initialize();
    }
    if (m_params.getShowPlotFrame()) generateFrameOnPort();

    // Both resets come before either counting path, because both paths only add.
    initResultant();
    initStorage();
    if (m_params.getApplyRunningAverage()) {
        computeRunningAverage();
    } else {
        generateOnPort(lines());
        generateOnPort(faults());
        generateOnPort(lineations());
        generateOnPort(planes());
        generateOnPort(special());
    }
    generateBinsOnPort();
    if (m_params.getShowPlotLabels()) generateLabelsOnPort();
}

void RosePlot::generateBinsOnPort() {
    std::vector<double> radii;
    double largestRadius = 0.0;
    computeBinRadii(radii, largestRadius);
    const auto target = port();
    // Radii, total and largest fraction are computed before this test, so status and the frame see
    // them even without a port.
    if (!target || radii.empty()) return;

    const double start = m_params.getClassStart();
    const double width = m_params.getClassSize();
    target->beginGroup();
    if (m_params.getGenerateRoseOutline()) {
        // Without data there are no tips to join.
        if (largestRadius > 0.0) {
            Style boundary;
            boundary.setColor(m_params.getPlotSymbols().getFaultColor());
            std::vector<UnitPoint> tips;
            for (std::size_t i = 0; i < radii.size(); ++i)
                tips.push_back(atAzimuth(start + width / 2.0 + static_cast<double>(i) * width,
                                         radii[i] / largestRadius));
            target->openMultiPath();
            for (std::size_t i = 1; i < tips.size(); ++i)
                target->addMultiPathSegment(tips[i - 1], tips[i], boundary);
            // The last segment joins the final tip back to the first and closes the outline.
            target->addMultiPathSegment(tips.back(), tips.front(), boundary);
            target->drawMultiPath(true, m_params.getFilledClasses());
            target->destroyMultiPath();
        }
    } else {
        for (std::size_t i = 0; i < radii.size(); ++i)
            if (radii[i] > 0.0) generateBinOnPort(radii[i] / largestRadius, static_cast<int>(i));
    }
    target->endGroup();
}

void RosePlot::generateBinOnPort(double radius, int classIndex) {
    const auto target = port();
    if (!target) return;
    const PlotSymbols& symbols = m_params.getPlotSymbols();
    const ornGraphics::Graphics_Style lineStyle =
        m_params.getShowClassBoundaries() ? ornGraphics::Style_Solid : No_Petal_Line;
    Style line;
    line.setColor(symbols.getFaultColor());
    line.setStyle(lineStyle);
    Style fill;
    // The outline uses the fault colour and the fill uses the lineation colour, both taken from
    // the parameters' symbols.
    fill.setColor(symbols.getLineationColor());

    const double width = m_params.getClassSize();
    UnitPoint centre(0.0f, 0.0f);
    // The wedge starts at the class's lower edge and spans one class width.
    UnitPoint start = atAzimuth(m_params.getClassStart() + classIndex * width, radius);
    target->setLineWidth(ornGraphics::Size_1);
    target->setLineStyle(lineStyle);
    target->pie(centre, start, static_cast<float>(radius), static_cast<float>(width), line, fill,
                m_params.getFilledClasses());
    // Undoes setLineStyle above, so each petal leaves the port's line style as it found it.
    target->restoreLineStyle();
}

// Status

void RosePlot::status(int x, int y, std::string& text) const {
    // The base's text remains only when one of the early returns below is taken; otherwise the
    // last line replaces it.
    Plot::status(x, y, text);
    const PlotSize& size = m_params.getPlotSize();
    const UnitPoint pointer(static_cast<float>(x), static_cast<float>(y));
    // The bearing of the centre seen from the pointer, on client axes (y
    // downward), turned into the azimuth of the pointer seen from the centre.
    const double bearing =
        ornGraphics::PointUtility::angleFromNorth(pointer, size.center()) * Rad_To_Deg;
    // A bearing of 0 gives 360, which computeBin folds to 0.
    const int azimuth = Full_Circle - ornShared::FloatToInt_Global(bearing);

    // Counts of another class layout, or none yet, say nothing about this class.
    const unsigned n = m_params.getNumClasses();
    if (m_classCounts.size() != n) return;
    const unsigned bin = computeBin(azimuth);
    if (bin >= n) return;
    double count = m_classCounts[bin];
    // On axial plots the opposite class is added, paired as in computeBinRadii, e.g. class 3 with
    // class 9 of 12. The count is the pair's sum, not their mean.
    if (!m_params.getIsUnidirectional()) count += m_classCounts[(bin + n / 2) % n];
    // With no counted weight the percentage is 0, not a division by zero.
    const double percentage = m_classTotal == 0.0 ? 0.0 : 100.0 * count / m_classTotal;
    // Example: "Count: 12.0 = 25.0%".
    text = "Count: " + fixedText(count, 1) + " = " + fixedText(percentage, 1) + "%";
}

}  // namespace kxCore
