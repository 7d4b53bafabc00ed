// The rose plot: counting into classes (directly and through the running
// average), petal sizes, the resultant, the status text, the frame and the
// labels, each checked against hand computations and plain trigonometry.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "ornGraphics/GraphicsPath.h"
#include "tests/support/core/CoreReset.h"
#include "tests/support/core/PlotSnapshot.h"
#include "tests/support/core/TestPlot.h"
#include "tests/support/graphics/RecordingPort.h"
#include "tlCore/plots/PlotFactory.h"
#include "tlCore/plots/PlotManager.h"
#include "tlCore/plots/RosePlot.h"
#include "tlCore/plots/StyleChangedPlotMemento.h"

using kxCore::PackedOrientation;
using kxCore::RosePlot;
using kxCore::RosePlotParams;
using ornGraphics::RGBColor;
using testSupport::PortCall;
using testSupport::RecordingPort;

namespace {

using P = ornGraphics::TwoDPoint<float>;

// Multiplying degrees by Degree gives radians; dividing radians by it gives degrees.
constexpr double Pi = 3.14159265358979323846;
constexpr double Degree = Pi / 180.0;

// Rose settings with the frame and the labels off, so a generation records only the data drawing,
// as the six-call list in PetalStyles shows; tests switch single parts back on as they need them.
RosePlotParams dataOnly() {
    RosePlotParams params;
    params.setShowPlotFrame(false);
    params.setShowPlotLabels(false);
    return params;
}

// Azimuth of a unit-circle point, clockwise from north, 0 to 360.
double azimuthOf(const P& p) {
    // atan2 takes the east component first, so angles run clockwise from the +y axis: (1, 0) gives
    // 90, (0, -1) gives 180 and (-1, 0) gives -90, which becomes 270.
    const double a = std::atan2(p.x(), p.y()) / Degree;
    // Values down to -1e-9 count as north through fabs, so rounding noise and -0 give 0 rather
    // than 360.
    return a < -1e-9 ? a + 360.0 : std::fabs(a);
}

// A rose plot on a recording port, with lines added by azimuth.
struct Rose {
    // Shared with the plot, which draws into it; the test keeps this handle to read back the
    // recorded calls.
    std::shared_ptr<RecordingPort> port = std::make_shared<RecordingPort>();
    std::unique_ptr<RosePlot> plot;
    // Numbers the inserted data, so each one gets its own GeoDataId: 1, 2, 3 and so on.
    int next = 0;

    explicit Rose(const RosePlotParams& params = dataOnly())
        : plot(std::make_unique<RosePlot>(params)) {
        plot->port(port);
    }
    void line(int azimuth, float magnitude = 1.0f) {
        // The second orientation value is 10 for every datum, so data differ only in azimuth and,
        // when weighed, in magnitude.
        plot->insert(PackedOrientation(azimuth, 10), kxCore::GeoDataId(1, ++next),
                     kxCore::Plot_Line, magnitude);
    }
    void lines(int azimuth, int count) {
        for (int i = 0; i < count; ++i) line(azimuth);
    }
    std::vector<PortCall> generate() {
        // Cleared first, so the returned list holds this generation's calls only and none from an
        // earlier generation.
        port->clearCalls();
        plot->generatePlot();
        return port->calls();
    }
    std::vector<PortCall> petals() {
        generate();
        // Each petal is drawn as one pie call and empty classes draw none, so in these tests the
        // list has one entry per class with data.
        return port->callsNamed("pie");
    }
    // The status text at a client point at that azimuth, 100 units from the centre.
    std::string statusAt(double azimuth) const {
        const P centre = plot->plotParams().getPlotSize().center();
        // No expected result has this value, so a status call that left the text alone would fail
        // even the checks for an empty string.
        std::string text = "unchanged";
        // Client y grows downward, so north is above the centre: azimuth 90 gives (cx + 100, cy)
        // and azimuth 0 gives (cx, cy - 100). lround turns these into the integer coordinates that
        // status takes.
        plot->status(static_cast<int>(std::lround(centre.x() + 100.0 * std::sin(azimuth * Degree))),
                     static_cast<int>(std::lround(centre.y() - 100.0 * std::cos(azimuth * Degree))),
                     text);
        return text;
    }
    std::string label(const std::string& prefix) const {
        // rfind from position 0 matches only at the start, so this finds the first text call that
        // begins with the prefix.
        for (const PortCall& call : port->callsNamed("text"))
            if (call.text.rfind(prefix, 0) == 0) return call.text;
        // When no label matches, the result is the empty string, which the tests use to show a
        // label was not drawn, such as Resultant with no data.
        return "";
    }
};

// The smaller angle between two azimuths.
double angleBetween(double a, double b) {
    // Adding 540 keeps the fmod argument positive and shifts it by 180, giving a result from 0 to
    // 180: 350 and 10 give fmod(880, 360) = 160, then |160 - 180| = 20.
    return std::fabs(std::fmod(a - b + 540.0, 360.0) - 180.0);
}

// Each petal's class start azimuth and its radius, in drawing order.
struct Petal {
    double start;
    double radius;
};

// Reads each pie call as a petal: points[1] is where its arc begins and numbers[0] is its radius;
// the check below ties the two together.
std::vector<Petal> petalsOf(const std::vector<PortCall>& pies) {
    std::vector<Petal> petals;
    for (const PortCall& pie : pies) {
        petals.push_back({azimuthOf(pie.points[1]), pie.numbers[0]});
        // The start point lies on the petal's arc.
        EXPECT_NEAR(std::hypot(pie.points[1].x(), pie.points[1].y()), pie.numbers[0], 1e-6);
    }
    return petals;
}

class RosePlotTest : public testSupport::CleanCoreTest {};

}  // namespace

// A point falls in the class where it begins: a class edge belongs to the
// class above it, 360 is 0, and a class start turns every edge.
TEST_F(RosePlotTest, ClassBinningAtTheClassBoundaries) {
    struct Case {
        unsigned start;
        unsigned size;
        int azimuth;
        double classStart;
    };
    // Worked with start 10 and size 20, classes begin at 10, 30, ..., 350. So 5 and 9 fall in
    // 350-10 across north, 10 opens class 10-30, 360 is read as 0 and lands in 350, and 349 is in
    // 330-350. A single 360-degree class from 45 holds 44 too.
    const Case cases[] = {{0, 20, 0, 0},      {0, 20, 19, 0},     {0, 20, 20, 20},
                          {0, 20, 25, 20},    {0, 20, 359, 340},  {0, 20, 360, 0},
                          {10, 20, 5, 350},   {10, 20, 10, 10},   {10, 20, 9, 350},
                          {10, 20, 360, 350}, {10, 20, 349, 330}, {0, 90, 270, 270},
                          {359, 1, 358, 358}, {359, 1, 0, 0},     {45, 360, 44, 45}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "start " << c.start << ", size " << c.size << ", azimuth " << c.azimuth);
        RosePlotParams params = dataOnly();
        params.setClassStart(c.start);
        params.setClassSize(c.size);
        Rose rose(params);
        rose.line(c.azimuth);
        const auto petals = petalsOf(rose.petals());
        ASSERT_EQ(petals.size(), 1u);
        // angleBetween compares across north, so a start computed as 359.9999 still matches an
        // expected 0.
        EXPECT_NEAR(angleBetween(petals[0].start, c.classStart), 0.0, 1e-3);
        // numbers[1] of a pie is its sweep, one class wide.
        EXPECT_EQ(rose.port->callsNamed("pie")[0].numbers[1], static_cast<float>(c.size));
    }
}

// Linear scaling: petal length follows the count; area scaling: petal area,
// so the radius follows the square root of the count. The longest petal
// reaches the frame at 1.
TEST_F(RosePlotTest, LinearAndAreaScaledPetals) {
    struct Case {
        bool area;
        std::vector<int> counts;  // at azimuths 5, 25, 45, ...
    };
    // The first class holds the most data, so each radius is the count divided by counts[0] with
    // linear scaling, or its square root with area scaling. {9, 4, 1} gives 1, 4/9, 1/9 linear or
    // 1, 2/3, 1/3 by area; in {2, 2, 2} every petal reaches the frame.
    const Case cases[] = {
        {false, {4, 1}}, {true, {4, 1}}, {false, {9, 4, 1}}, {true, {9, 4, 1}}, {true, {2, 2, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.area ? "area, " : "linear, ") << c.counts.size());
        RosePlotParams params = dataOnly();
        params.setIsAreaProportional(c.area);
        Rose rose(params);
        for (std::size_t i = 0; i < c.counts.size(); ++i)
            rose.lines(5 + 20 * static_cast<int>(i), c.counts[i]);
        const auto petals = petalsOf(rose.petals());
        ASSERT_EQ(petals.size(), c.counts.size());
        for (std::size_t i = 0; i < petals.size(); ++i) {
            const double ratio = static_cast<double>(c.counts[i]) / c.counts[0];
            EXPECT_NEAR(petals[i].radius, c.area ? std::sqrt(ratio) : ratio, 1e-6) << i;
            // Petals come in class order, each 20 degrees on from the last.
            EXPECT_NEAR(petals[i].start, 20.0 * static_cast<double>(i), 1e-3);
        }
    }
}

// Directions count each class on its own; axes show each class and the one
// opposite with the mean of the two.
TEST_F(RosePlotTest, UnidirectionalAndBidirectionalData) {
    for (const bool unidirectional : {true, false}) {
        SCOPED_TRACE(unidirectional ? "unidirectional" : "bidirectional");
        RosePlotParams params = dataOnly();
        params.setIsUnidirectional(unidirectional);
        // Linear scaling, so the radii below are plain count ratios: 3, 2 and 1 data over the
        // largest class, 3.
        params.setIsAreaProportional(false);
        params.setShowPlotLabels(true);
        params.setShowDataCount(false);
        params.setShowPlotType(false);
        params.setShowResultantDirection(false);
        Rose rose(params);
        rose.lines(25, 3);   // class 20-40
        rose.lines(205, 1);  // class 200-220, opposite it
        rose.lines(90, 2);   // class 80-100; 260-280 is empty
        const auto petals = petalsOf(rose.petals());
        if (unidirectional) {
            ASSERT_EQ(petals.size(), 3u);
            EXPECT_NEAR(petals[0].start, 20, 1e-3);
            EXPECT_NEAR(petals[0].radius, 1.0, 1e-6);
            EXPECT_NEAR(petals[1].start, 80, 1e-3);
            EXPECT_NEAR(petals[1].radius, 2.0 / 3.0, 1e-6);
            EXPECT_NEAR(petals[2].start, 200, 1e-3);
            EXPECT_NEAR(petals[2].radius, 1.0 / 3.0, 1e-6);
            EXPECT_EQ(rose.label("Largest"), "Largest Freq : 50.00%");  // 3 of 6
        } else {
            // (3 + 1) / 12 for 20-40 and 200-220, (2 + 0) / 12 for 80-100 and 260-280.
            ASSERT_EQ(petals.size(), 4u);
            const double expected[][2] = {{20, 1.0}, {80, 0.5}, {200, 1.0}, {260, 0.5}};
            for (std::size_t i = 0; i < 4; ++i) {
                EXPECT_NEAR(petals[i].start, expected[i][0], 1e-3) << i;
                EXPECT_NEAR(petals[i].radius, expected[i][1], 1e-6) << i;
            }
            // 4 of the 12 doubled data, held by the largest pair of opposite classes.
            EXPECT_EQ(rose.label("Largest"), "Largest Freq : 33.33%");
        }
    }
}

// One datum at 100 with a window of 40: one-degree bins 80 to 120 each get
// 1/40, 41/40 in all. Classes 80-100 and 100-120 get 20/40 each, 120-140
// gets 1/40 of bin 120.
TEST_F(RosePlotTest, RunningAverageAgainstAHandComputedExample) {
    RosePlotParams params = dataOnly();
    params.setApplyRunningAverage(true);
    params.setRunningAverageWindowSize(40);
    params.setIsAreaProportional(false);
    Rose rose(params);
    rose.line(100);
    const auto petals = petalsOf(rose.petals());
    ASSERT_EQ(petals.size(), 3u);
    EXPECT_NEAR(petals[0].start, 80, 1e-3);
    // Classes 80-100 and 100-120 tie at 20/40 as the largest, so both reach radius 1.
    EXPECT_NEAR(petals[0].radius, 1.0, 1e-6);
    EXPECT_NEAR(petals[1].start, 100, 1e-3);
    EXPECT_NEAR(petals[1].radius, 1.0, 1e-6);
    EXPECT_NEAR(petals[2].start, 120, 1e-3);
    EXPECT_NEAR(petals[2].radius, 0.05, 1e-6);           // (1/40) / (20/40)
    EXPECT_EQ(rose.statusAt(90), "Count: 0.5 = 48.8%");  // 0.5 of 41/40
    EXPECT_EQ(rose.statusAt(130), "Count: 0.0 = 2.4%");  // 1/40 of 41/40
    // Class 140-160 lies outside the spread from 80 to 120, but counts exist for it, so the text
    // reads zero rather than empty.
    EXPECT_EQ(rose.statusAt(150), "Count: 0.0 = 0.0%");

    // Without the average the one class holds the datum.
    rose.plot->plotParams().setApplyRunningAverage(false);
    EXPECT_EQ(petalsOf(rose.petals()).size(), 1u);
    // 110 is in class 100-120, which now holds the whole datum.
    EXPECT_EQ(rose.statusAt(110), "Count: 1.0 = 100.0%");
}

// The window wraps round north, and an even window spans one degree more
// than it divides by.
TEST_F(RosePlotTest, RunningAverageWrapsAndSpansOddWidths) {
    RosePlotParams params = dataOnly();
    params.setApplyRunningAverage(true);
    params.setIsAreaProportional(false);
    params.setRunningAverageWindowSize(3);  // bins 359, 0 and 1 get 1/3 each
    Rose rose(params);
    rose.line(0);
    rose.generate();
    // Class 0-20 gets bins 0 and 1, 2/3 of the one datum; class 340-360 gets bin 359, the other
    // 1/3.
    EXPECT_EQ(rose.statusAt(10), "Count: 0.7 = 66.7%");
    EXPECT_EQ(rose.statusAt(350), "Count: 0.3 = 33.3%");

    rose.plot->plotParams().setRunningAverageWindowSize(4);  // bins 358 to 2 get 1/4 each
    rose.generate();
    EXPECT_EQ(rose.statusAt(10), "Count: 0.8 = 60.0%");  // 3/4 of 5/4
    // Class 340-360 gets bins 358 and 359, 2/4 of the datum, which is 40% of the 5/4 spread in
    // all.
    EXPECT_EQ(rose.statusAt(350), "Count: 0.5 = 40.0%");
}

// Windows beyond the bounds cannot reach the plot: the widest window is 360,
// which spreads one datum over every degree (361 bins, bin 280 twice).
TEST_F(RosePlotTest, RunningAverageWindowsOutOfBoundsAreHeldAtTheBounds) {
    RosePlotParams params = dataOnly();
    params.setApplyRunningAverage(true);
    params.setIsAreaProportional(false);
    params.setRunningAverageWindowSize(100000);
    // The setter already holds 100000 at 360, before the plot ever sees it.
    EXPECT_EQ(params.getRunningAverageWindowSize(), 360u);
    Rose rose(params);
    rose.line(100);
    rose.generate();
    // 20 bins of 1/360 each, class 280-300 with bin 280 counted twice.
    EXPECT_EQ(rose.statusAt(10), "Count: 0.1 = 5.5%");
    // Counting bin 280 twice gives class 280-300 21 bins: 21/361 is 5.8%, against 20/361, 5.5%,
    // for class 0-20.
    EXPECT_EQ(rose.statusAt(290), "Count: 0.1 = 5.8%");
    // Every class holds part of the spread datum, so all 18 petals are drawn.
    EXPECT_EQ(petalsOf(rose.port->callsNamed("pie")).size(), 18u);

    // A window of 0 is a window of 1: the counts of the plain classes.
    rose.plot->plotParams().setRunningAverageWindowSize(0);
    // Clamped to 1 the moment it is set, as 100000 was held at 360 above.
    EXPECT_EQ(rose.plot->plotParams().getRunningAverageWindowSize(), 1u);
    rose.generate();
    EXPECT_EQ(rose.statusAt(110), "Count: 1.0 = 100.0%");
}

// The resultant direction of unit vectors at the data's azimuths, and the
// angular deviation from its length: sqrt(1 - R/N) in degrees of arc.
TEST_F(RosePlotTest, ResultantDirectionAndLength) {
    struct Case {
        std::vector<int> azimuths;
        const char* direction;
        const char* deviation;
    };
    // For {0, 90}, sqrt(1 - 0.7071) = 0.541 rad, which rounds to 31 degrees; a single datum has
    // R/N = 1 and so a deviation of 0.
    const Case cases[] = {{{80, 90, 100}, "Resultant : 90", nullptr},
                          {{170, 190}, "Resultant : 180", nullptr},
                          {{90, 270}, "Resultant : 0", "Ang. Dev. : 57"},  // R = 0: sqrt(1) rad
                          {{0, 90}, "Resultant : 45", "Ang. Dev. : 31"},   // R/N = 0.7071
                          {{0}, "Resultant : 0", "Ang. Dev. : 0"},
                          {{45}, "Resultant : 45", nullptr},
                          {{135}, "Resultant : 135", nullptr},
                          {{180}, "Resultant : 180", nullptr},
                          {{200}, "Resultant : 200", nullptr},
                          {{300}, "Resultant : 300", nullptr},
                          {{359}, "Resultant : 359", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        RosePlotParams params = dataOnly();
        params.setShowPlotLabels(true);
        Rose rose(params);
        double north = 0.0;
        double east = 0.0;
        for (int azimuth : c.azimuths) {
            rose.line(azimuth);
            // Sums of unit vectors at each azimuth: cos gives the north component and sin gives
            // the east.
            north += std::cos(azimuth * Degree);
            east += std::sin(azimuth * Degree);
        }
        rose.generate();
        EXPECT_EQ(rose.label("Resultant"), c.direction);
        if (c.deviation) {
            EXPECT_EQ(rose.label("Ang. Dev."), c.deviation);
        }
        // Independently: the deviation from the mean resultant length.
        const double length = std::hypot(north, east) / static_cast<double>(c.azimuths.size());
        // A mean length this close to zero is taken as zero, which gives one radian, 57 degrees,
        // as for the opposed pair {90, 270}.
        const double deviation = length < 0.001 / static_cast<double>(c.azimuths.size())
                                     ? 180.0 / Pi
                                     : std::sqrt(1.0 - length) * 180.0 / Pi;
        EXPECT_EQ(rose.label("Ang. Dev."),
                  "Ang. Dev. : " + std::to_string(static_cast<int>(std::lround(deviation))));

        // The arrow points from the centre along the resultant, just beyond the frame.
        const auto arrows = rose.port->callsNamed("arrow");
        ASSERT_EQ(arrows.size(), 1u);
        // "Resultant : " is 12 characters, so the rest is the azimuth shown; the arrow is expected
        // to follow that rounded value rather than the exact mean.
        const int shown = std::stoi(rose.label("Resultant").substr(12));
        const double e = rose.port->getEpsilonLength();
        EXPECT_EQ(arrows[0].points[0], P(0.0f, 0.0f));
        // The arrow ends 4 epsilon lengths beyond the unit circle, and numbers[0], checked below,
        // is 3 of them.
        EXPECT_NEAR(arrows[0].points[1].x(), (1 + 4 * e) * std::sin(shown * Degree), 1e-6);
        EXPECT_NEAR(arrows[0].points[1].y(), (1 + 4 * e) * std::cos(shown * Degree), 1e-6);
        EXPECT_FLOAT_EQ(arrows[0].numbers[0], static_cast<float>(3 * e));
    }
}

TEST_F(RosePlotTest, MagnitudesWeighTheDataWhenAsked) {
    RosePlotParams params = dataOnly();
    params.useMagnitude(true);
    Rose rose(params);
    rose.line(30, 2.5f);
    rose.line(30, 0.5f);
    rose.line(200, 1.0f);
    rose.generate();
    // Weighed by magnitude, class 20-40 holds 2.5 + 0.5 = 3.0 of the total 4.0; counted plainly it
    // holds 2 of the 3 data.
    EXPECT_EQ(rose.statusAt(30), "Count: 3.0 = 75.0%");
    rose.plot->plotParams().useMagnitude(false);
    rose.generate();
    EXPECT_EQ(rose.statusAt(30), "Count: 2.0 = 66.7%");
}

// Over the middle of the class 20-40 with 3 of 12 data; axes add the class
// opposite.
TEST_F(RosePlotTest, StatusReportsTheClassUnderThePointer) {
    Rose rose;
    rose.lines(30, 3);
    rose.lines(210, 1);
    rose.lines(100, 8);
    rose.generate();
    // 12 data in all: 3 in class 20-40, 8 in 100-120 and 1 in 200-220.
    EXPECT_EQ(rose.statusAt(30), "Count: 3.0 = 25.0%");
    EXPECT_EQ(rose.statusAt(105), "Count: 8.0 = 66.7%");
    // Class 300-320 is empty but counted, so the text shows zero.
    EXPECT_EQ(rose.statusAt(300), "Count: 0.0 = 0.0%");
    rose.plot->plotParams().setIsUnidirectional(false);
    // The switch to axes takes effect without a new generation: classes 20-40 and 200-220 together
    // hold 3 + 1 = 4, a third of the 12 data.
    EXPECT_EQ(rose.statusAt(30), "Count: 4.0 = 33.3%");
    EXPECT_EQ(rose.statusAt(215), "Count: 4.0 = 33.3%");
}

// Counts exist only after a generation and only for its classes: before
// one, or after a change to more classes, the status text stays empty.
TEST_F(RosePlotTest, StatusWithoutCountsForTheClassIsEmpty) {
    Rose rose;
    rose.lines(305, 2);
    EXPECT_EQ(rose.statusAt(305), "");

    rose.generate();
    EXPECT_EQ(rose.statusAt(305), "Count: 2.0 = 100.0%");
    // A copy is changed and handed back through plotParams, with no memento to record the old
    // settings.
    RosePlotParams more = rose.plot->plotParams();
    more.setNumClasses(36);
    rose.plot->plotParams(more, nullptr);
    EXPECT_EQ(rose.statusAt(305), "");
    EXPECT_EQ(rose.statusAt(355), "");
    rose.generate();
    // Regenerated with 36 classes of 10 degrees, class 300-310 holds both data.
    EXPECT_EQ(rose.statusAt(305), "Count: 2.0 = 100.0%");
}

TEST_F(RosePlotTest, NoDataDrawsNoPetalsAndNoRings) {
    RosePlotParams params;
    // A plot background of its own would be drawn as a filled disc under the rings, as
    // FrameRingsAndSpokes shows; with no data neither the disc nor the rings appear.
    params.getPlotColors().setPlotBackgroundColor(RGBColor(200, 200, 200));
    Rose rose(params);
    rose.generate();
    EXPECT_EQ(rose.port->count("pie"), 0u);
    EXPECT_EQ(rose.port->count("point"), 0u);
    EXPECT_EQ(rose.port->count("arrow"), 0u);
    EXPECT_EQ(rose.label("Largest"), "Largest Freq : 0.00%");
    EXPECT_EQ(rose.label("Total"), "Total Data : 0");
    EXPECT_EQ(rose.label("Resultant"), "");
    // Every group begun is also ended.
    EXPECT_EQ(rose.port->groupDepth(), 0);

    rose.plot->plotParams().setGenerateRoseOutline(true);
    rose.generate();
    // An outline that is asked for still draws nothing, filled or not, when there are no classes
    // to join.
    EXPECT_EQ(rose.port->count("filledPath") + rose.port->count("path"), 0u);
}

// Each petal: a wedge from the class start, clockwise over the class, in the
// fault colour with a solid or no line, filled in the lineation colour.
TEST_F(RosePlotTest, PetalStyles) {
    for (const bool boundaries : {true, false}) {
        RosePlotParams params = dataOnly();
        params.setShowClassBoundaries(boundaries);
        // Filling is set opposite to the boundaries, so one pass draws a line without fill and the
        // other a fill without line, and the fill flag cannot be mistaken for the line style.
        params.setFilledClasses(!boundaries);
        params.getPlotSymbols().setFaultColor(RGBColor(1, 2, 3));
        params.getPlotSymbols().setLineationColor(RGBColor(4, 5, 6));
        Rose rose(params);
        rose.line(45);
        const std::vector<std::string> expected = {"beginGroup", "setLineWidth",     "setLineStyle",
                                                   "pie",        "restoreLineStyle", "endGroup"};
        rose.generate();
        ASSERT_EQ(rose.port->names(), expected) << rose.port->log();
        const auto& calls = rose.port->calls();
        // Without boundaries the line style is Style_Invalid, which the pie, its line style and
        // the setLineStyle call all carry.
        const auto lineStyle = boundaries ? ornGraphics::Style_Solid : ornGraphics::Style_Invalid;
        EXPECT_EQ(calls[1].value, ornGraphics::Size_1);
        EXPECT_EQ(calls[2].value, lineStyle);
        // In the pie call, points[0] is the centre, styles[0] the line, styles[1] the fill, and
        // flags holds the fill switch.
        const PortCall& pie = calls[3];
        EXPECT_EQ(pie.points[0], P(0.0f, 0.0f));
        EXPECT_EQ(pie.styles[0].getColor(), RGBColor(1, 2, 3));
        EXPECT_EQ(pie.styles[0].getStyle(), lineStyle);
        EXPECT_EQ(pie.styles[1].getColor(), RGBColor(4, 5, 6));
        EXPECT_EQ(pie.flags, std::vector<bool>{!boundaries});
        EXPECT_EQ(pie.lineStyle, lineStyle);
    }
}

// The outline joins the class tips, at the middle of each class, into one
// closed polygon in the boundary colour.
TEST_F(RosePlotTest, OutlineThroughTheClassTips) {
    RosePlotParams params = dataOnly();
    params.setGenerateRoseOutline(true);
    params.setIsAreaProportional(false);
    params.setNumClasses(4);
    params.setClassStart(10);
    params.getPlotSymbols().setFaultColor(RGBColor(1, 2, 3));
    Rose rose(params);
    rose.lines(20, 4);   // class 10-100
    rose.lines(110, 1);  // class 100-190
    rose.lines(200, 2);  // class 190-280
    rose.lines(290, 1);  // class 280-10
    rose.generate();
    ASSERT_EQ(rose.port->names(),
              (std::vector<std::string>{"beginGroup", "filledPath", "endGroup"}))
        << rose.port->log();
    const PortCall& outline = rose.port->calls()[1];
    EXPECT_EQ(outline.styles[0].getColor(), RGBColor(1, 2, 3));
    const auto& tips = outline.paths.at(0);
    ASSERT_GE(tips.size(), 4u);
    // Tips of classes 0 to 3 at 55, 145, 235 and 325 with radii 1, 0.25, 0.5, 0.25.
    const double radii[] = {1.0, 0.25, 0.5, 0.25};
    std::vector<bool> seen(4, false);
    // The tips may come in any order and the path may hold more points, so each point is matched
    // against all four expected tips, and every point must stay inside the frame.
    for (const P& tip : tips) {
        const double r = std::hypot(tip.x(), tip.y());
        for (int i = 0; i < 4; ++i) {
            const P expected(static_cast<float>(radii[i] * std::sin((55 + 90 * i) * Degree)),
                             static_cast<float>(radii[i] * std::cos((55 + 90 * i) * Degree)));
            if (std::fabs(tip.x() - expected.x()) < 1e-6 &&
                std::fabs(tip.y() - expected.y()) < 1e-6)
                seen[static_cast<std::size_t>(i)] = true;
        }
        EXPECT_LE(r, 1.0 + 1e-6);
    }
    EXPECT_EQ(seen, std::vector<bool>(4, true));

    // Unfilled, the outline is drawn as a plain path instead of a filledPath.
    rose.plot->plotParams().setFilledClasses(false);
    rose.generate();
    EXPECT_EQ(rose.port->count("path"), 1u);
}

// Five rings at fifths of the largest class frequency (square roots with
// area scaling), twelve spokes every 30 degrees, or spokes on the classes.
TEST_F(RosePlotTest, FrameRingsAndSpokes) {
    for (const bool area : {true, false}) {
        SCOPED_TRACE(area ? "area" : "linear");
        RosePlotParams params;
        params.setShowPlotLabels(false);
        params.setIsAreaProportional(area);
        // A frame width of 3 is expected as the line width of each ring.
        params.setPlotFrameWidth(3);
        Rose rose(params);
        rose.line(10);
        rose.generate();
        // Rings are measured in client units, as a fraction of the square half size; the spokes
        // below are in plot units, where the frame lies at 1.
        const float halfSize = params.getPlotSize().squareHalfSize();
        const auto rings = rose.port->callsNamed("point");
        ASSERT_EQ(rings.size(), 5u);  // the plot background is the window's: no disc
        for (int k = 1; k <= 5; ++k) {
            const PortCall& ring = rings[static_cast<std::size_t>(k - 1)];
            const double fraction = k / 5.0;
            // Ring k of 5 sits at k/5 of the half size, or at its square root with area scaling:
            // ring 1 is at 0.2 linear and at 0.447 by area.
            EXPECT_NEAR(ring.numbers[0], halfSize * (area ? std::sqrt(fraction) : fraction), 1e-3);
            EXPECT_EQ(ring.value, ornGraphics::Symbol_Open_Circle);
            EXPECT_EQ(ring.points[0], P(0.0f, 0.0f));
            EXPECT_EQ(ring.flags, std::vector<bool>{false});
            EXPECT_EQ(ring.lineWidth, 3);
        }
        const auto spokes = rose.port->callsNamed("line");
        ASSERT_EQ(spokes.size(), 12u);
        const double e = rose.port->getEpsilonLength();
        for (std::size_t i = 0; i < 12; ++i) {
            // Spoke i points at 30 * i degrees and ends one epsilon length beyond the frame.
            EXPECT_NEAR(spokes[i].points[1].x(), (1 + e) * std::sin(30.0 * i * Degree), 1e-6);
            EXPECT_NEAR(spokes[i].points[1].y(), (1 + e) * std::cos(30.0 * i * Degree), 1e-6);
            EXPECT_EQ(spokes[i].styles[0].getColor(), params.getPlotColors().getPlotFrameColor());
        }
        // With 0 rings the vector is left as it was. With 2 its contents are replaced by the two
        // radii: 0.5 and 1 linear, or 0.7071 and 1 with area scaling.
        std::vector<float> radii = {7.0f};
        rose.plot->generateFrameRadii(0, radii);
        EXPECT_EQ(radii, std::vector<float>{7.0f});
        rose.plot->generateFrameRadii(2, radii);
        const std::vector<float> halves =
            area ? std::vector<float>{static_cast<float>(std::sqrt(0.5)), 1.0f}
                 : std::vector<float>{0.5f, 1.0f};
        EXPECT_EQ(radii, halves);
    }

    RosePlotParams params;
    params.setShowPlotLabels(false);
    params.setFrameOnClassBoundaries(true);
    params.setClassStart(10);
    // 45-degree classes from 10 put eight spokes at 10, 55, ..., 325.
    params.setClassSize(45);
    params.getPlotColors().setPlotBackgroundColor(RGBColor(200, 200, 200));
    Rose rose(params);
    rose.line(10);
    rose.generate();
    const auto spokes = rose.port->callsNamed("line");
    ASSERT_EQ(spokes.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_NEAR(azimuthOf(spokes[i].points[1]), 10.0 + 45.0 * i, 1e-3) << i;
    // A plot background of its own: a filled disc under the rings.
    const auto points = rose.port->callsNamed("point");
    // The disc and the five rings.
    ASSERT_EQ(points.size(), 6u);
    EXPECT_EQ(points[0].value, ornGraphics::Symbol_Filled_Circle);
    EXPECT_EQ(points[0].flags, std::vector<bool>{true});
    EXPECT_EQ(points[0].styles[1].getColor(), RGBColor(200, 200, 200));
    EXPECT_FLOAT_EQ(points[0].numbers[0], params.getPlotSize().squareHalfSize());

    rose.plot->plotParams().setShowClassBoundaries(false);
    rose.plot->plotParams().setShowFreqBoundaries(false);
    rose.generate();
    // With class boundaries and frequency rings both off, the frame draws no line and no point.
    EXPECT_EQ(rose.port->count("line") + rose.port->count("point"), 0u);
}

// The labels of a default plot with the running average on, and where
// "Total Data" goes on a narrow plot.
TEST_F(RosePlotTest, Labels) {
    RosePlotParams params;
    params.setShowPlotFrame(false);
    params.setApplyRunningAverage(true);
    // A window of 1 keeps the counts of the plain classes while still printing the R.A. Window
    // label.
    params.setRunningAverageWindowSize(1);
    Rose rose(params);
    // Three data at 90 and one at 0: class 80-100 holds 3 of 4, which is 75%.
    rose.lines(90, 3);
    rose.line(0);
    rose.generate();
    const double e = rose.port->getEpsilonLength();
    struct Label {
        const char* text;
        float x, y;
        ornGraphics::Graphics_Text_Location anchor;
    };
    // Labels sit at the corners of the frame, with a second row 0.06 below or above the first; N
    // is centred 2 epsilon lengths above north.
    const Label expected[] = {{"Area Scaling", 1, 1, ornGraphics::Text_Lower_Right},
                              {"R.A. Window : 1", 1, 0.94f, ornGraphics::Text_Lower_Right},
                              {"Largest Freq : 75.00%", 1, -1, ornGraphics::Text_Lower_Right},
                              {"Total Data : 4", 1, -0.94f, ornGraphics::Text_Lower_Right},
                              {"Resultant : 72", -1, 1, ornGraphics::Text_Lower_Left},
                              {"Ang. Dev. : 26", -1, 0.94f, ornGraphics::Text_Lower_Left},
                              {"N", 0, static_cast<float>(1 + 2 * e), ornGraphics::Text_Centre}};
    const auto texts = rose.port->callsNamed("text");
    ASSERT_EQ(texts.size(), std::size(expected));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(texts[i].text, expected[i].text);
        EXPECT_EQ(texts[i].points[0], P(expected[i].x, expected[i].y));
        EXPECT_EQ(texts[i].value, expected[i].anchor);
        EXPECT_EQ(texts[i].numbers[0], 10.0f);
        EXPECT_EQ(texts[i].styles[0].getColor(), params.getPlotColors().getTextColor());
        // Every label is drawn inside one group, at depth 1.
        EXPECT_EQ(texts[i].groupDepth, 1);
    }
    // atan2(3, 1) = 71.57 degrees; R/N = sqrt(10)/4.
    EXPECT_EQ(std::lround(std::atan2(3.0, 1.0) / Degree), 72);
    EXPECT_EQ(std::lround(std::sqrt(1 - std::sqrt(10.0) / 4) * 180 / Pi), 26);

    // A narrow plot shows the count at the left, below the labels above it.
    rose.plot->plotParams().getPlotSize().init(300, 300, 22, 22, P(0, 0));
    rose.plot->plotParams().setShowFreqBoundaries(false);
    rose.generate();
    EXPECT_EQ(rose.port->callsNamed("text")[2].text, "Total Data : 4");
    EXPECT_EQ(rose.port->callsNamed("text")[2].points[0], P(-1.0f, 0.94f));
    EXPECT_EQ(rose.port->callsNamed("text")[2].value, ornGraphics::Text_Lower_Left);
    rose.plot->plotParams().setShowPlotType(false);
    rose.plot->plotParams().setApplyRunningAverage(false);
    rose.plot->plotParams().setIsAreaProportional(false);
    rose.generate();
    // With those labels off, nothing precedes the count, which takes the top-left position itself.
    EXPECT_EQ(rose.port->callsNamed("text")[0].text, "Total Data : 4");
    EXPECT_EQ(rose.port->callsNamed("text")[0].points[0], P(-1.0f, 1.0f));
}

// The whole drawing order of a rose plot.
TEST_F(RosePlotTest, GeneratePlotDrawsInItsOrder) {
    RosePlotParams params;
    params.setShowResultantDirection(false);
    params.setShowFreqBoundaries(false);
    Rose rose(params);
    // A port that wants a colour table gets the plot's colours first, which is the leading
    // addPortColors call.
    rose.port->setNeedsColorTable(true);
    rose.line(10);
    const auto calls = rose.generate();
    std::vector<std::string> names = rose.port->names();
    // With the resultant and frequency rings off, the frame is just the twelve spokes, followed by
    // the one petal and then the label group.
    const std::vector<std::string> expected = {
        "addPortColors", "initialize",   "setLineWidth", "beginGroup",  // frame
        "line",          "line",         "line",         "line",         "line",
        "line",          "line",         "line",         "line",         "line",
        "line",          "line",         "endGroup",     "setLineWidth",  // twelve spokes
        "beginGroup",    "setLineWidth", "setLineStyle", "pie",          "restoreLineStyle",
        "endGroup",      "setFont",      "beginGroup",   "text",         "text",
        "setFont",       "text",         "setFont",      "endGroup"};
    EXPECT_EQ(names, expected) << rose.port->log();
}

TEST_F(RosePlotTest, WithoutAPortTheCountingStillTakesPlace) {
    Rose rose;
    rose.plot->port(nullptr);
    // Cleared after detaching, so any call the plot still made on the old port would show below.
    rose.port->clearCalls();
    rose.lines(30, 2);
    rose.plot->generatePlot();
    // The counts exist although nothing was drawn.
    EXPECT_EQ(rose.statusAt(30), "Count: 2.0 = 100.0%");
    EXPECT_TRUE(rose.port->calls().empty());
}

// A point at radius plunge / 90 along its azimuth.
TEST_F(RosePlotTest, MapToClient) {
    Rose rose;
    P p;
    // A plunge of 45 out of 90 gives radius 0.5, due east at azimuth 90.
    EXPECT_TRUE(rose.plot->mapToClient(PackedOrientation(90, 45), p, false));
    EXPECT_NEAR(p.x(), 0.5, 1e-6);
    EXPECT_NEAR(p.y(), 0.0, 1e-6);
    // The two-number overload: azimuth 210 and 60 give radius 60/90 = 2/3.
    EXPECT_TRUE(rose.plot->mapToClient(210.0, 60.0, p, false));
    EXPECT_NEAR(p.x(), 2.0 / 3.0 * std::sin(210 * Degree), 1e-6);
    EXPECT_NEAR(p.y(), 2.0 / 3.0 * std::cos(210 * Degree), 1e-6);
    // true asks for client units; a plunge of 90 reaches the frame, 100 units north.
    EXPECT_TRUE(rose.plot->mapToClient(PackedOrientation(0, 90), p, true));
    EXPECT_NEAR(p.x(), 0.0, 1e-4);
    EXPECT_NEAR(p.y(), 100.0, 1e-4);  // the recording port: half extent 100
    // A converter turns the plane 0/0 into its pole before mapping.
    const kxCore::Plot::Converter toPole = std::make_unique<kxCore::ConvertPlaneToPole>();
    EXPECT_TRUE(rose.plot->mapToClient(PackedOrientation(0, 0), p, toPole));  // pole 270/90
    EXPECT_NEAR(p.x(), -1.0, 1e-6);
    EXPECT_NEAR(p.y(), 0.0, 1e-6);
}

TEST_F(RosePlotTest, NoContoursOverlaysOrSelection) {
    Rose rose;
    EXPECT_FALSE(rose.plot->canContour());
    EXPECT_FALSE(rose.plot->canOverlay());
    EXPECT_FALSE(rose.plot->canSelect());
    EXPECT_EQ(rose.plot->plotType(), kxCore::Rose_Plot);
    rose.line(10);
    ornGraphics::GraphicsPath everywhere;
    for (const P& p : {P(-2, -2), P(2, -2), P(2, 2), P(-2, 2)}) everywhere.push_back(p);
    std::vector<kxCore::GeoDataId> ids = {kxCore::GeoDataId(1, 9)};
    // Both selectData overloads report nothing selected and empty the id list, even for a path
    // around the whole plot.
    EXPECT_FALSE(rose.plot->selectData(everywhere, ids, false, false));
    EXPECT_TRUE(ids.empty());
    ids.push_back(kxCore::GeoDataId(1, 9));
    EXPECT_FALSE(rose.plot->selectData(everywhere, ids));
    EXPECT_TRUE(ids.empty());
}

TEST_F(RosePlotTest, ParametersOfAnotherKindAreIgnored) {
    RosePlot plot{RosePlotParams()};
    RosePlotParams axial;
    axial.setIsUnidirectional(false);
    kxCore::StyleChangedPlotMemento memento;
    // Rose settings passed as the base type are taken, and the memento holds the settings they
    // replaced, which are the defaults.
    plot.plotParams(static_cast<const kxCore::PlotParams&>(axial), &memento);
    EXPECT_FALSE(plot.plotParams().getIsUnidirectional());
    ASSERT_NE(memento.params(), nullptr);
    EXPECT_TRUE(testSupport::samePlotParams(*memento.params(), RosePlotParams()));

    // Settings of another plot type are dropped without error, and the axial setting stays.
    plot.plotParams(testSupport::TestPlotParams(), nullptr);
    EXPECT_FALSE(plot.plotParams().getIsUnidirectional());
    // The constructor, unlike the setter, throws std::bad_cast for them.
    EXPECT_THROW(RosePlot{static_cast<const kxCore::PlotParams&>(testSupport::TestPlotParams())},
                 std::bad_cast);
    const RosePlot fromCommon(static_cast<const kxCore::PlotParams&>(axial));
    EXPECT_FALSE(fromCommon.plotParams().getIsUnidirectional());
}

TEST_F(RosePlotTest, SetPlotStateClearsTheDisplayOptionsFlag) {
    Rose rose;
    kxCore::PlotState state;
    state.set(kxCore::PlotState::Display_Options_Changed);
    rose.plot->setPlotState(state, nullptr);
    EXPECT_FALSE(rose.plot->plotState().has(kxCore::PlotState::Display_Options_Changed));
}

// A clone carries the counts of the last generation with it.
TEST_F(RosePlotTest, ClonesAreWholeAndIndependent) {
    Rose rose;
    rose.lines(30, 3);
    rose.lines(100, 1);
    rose.generate();
    // A snapshot of the original after generation, to compare the clones against and later to show
    // the original untouched.
    const auto before = testSupport::PlotSnapshot::take(*rose.plot);
    const std::unique_ptr<kxCore::Plot> clone = rose.plot->clone();
    const std::shared_ptr<kxCore::Plot> shared = rose.plot->cloneShared();
    EXPECT_TRUE(testSupport::samePlotState(before, testSupport::PlotSnapshot::take(*clone)));
    EXPECT_TRUE(testSupport::samePlotState(before, testSupport::PlotSnapshot::take(*shared)));
    EXPECT_EQ(clone->plotType(), kxCore::Rose_Plot);
    // The clone does not share the original's port.
    EXPECT_NE(clone->port(), rose.plot->port());
    std::string text;
    const P centre = rose.plot->plotParams().getPlotSize().center();
    // 50 east and 87 up from the centre is about 100 along azimuth 30, in class 20-40: 3 of 4
    // data, from the clone's copied counts.
    clone->status(static_cast<int>(centre.x() + 50), static_cast<int>(centre.y() - 87), text);
    EXPECT_EQ(text, "Count: 3.0 = 75.0%");

    // Changing, filling and regenerating the clone must leave the original's state and counts as
    // they were.
    dynamic_cast<RosePlot&>(*clone).plotParams().setNumClasses(4);
    clone->insert(PackedOrientation(1, 1), kxCore::GeoDataId(1, 77), kxCore::Plot_Line, 1.0f);
    clone->generatePlot();
    EXPECT_TRUE(testSupport::samePlotState(before, testSupport::PlotSnapshot::take(*rose.plot)));
    EXPECT_EQ(rose.statusAt(30), "Count: 3.0 = 75.0%");
}

TEST_F(RosePlotTest, MadeByTheFactoryAndThePlotManager) {
    ASSERT_TRUE(kxCore::PlotFactory::canCreate("Rose"));
    const auto made = kxCore::PlotFactory::create("Rose");
    ASSERT_NE(dynamic_cast<RosePlot*>(made.get()), nullptr);
    // The factory's plot has a bad id; only the manager's plot gets a document id.
    EXPECT_TRUE(made->id().bad());
    EXPECT_TRUE(testSupport::samePlotParams(made->plotParams(), RosePlotParams()));

    kxCore::PlotManager& manager = kxCore::PlotManager::instance();
    const auto stereo = manager.construct("Stereo");
    // Built after a Stereo plot, the Rose plot is expected at DocumentId 2, and the manager finds
    // it by that id.
    const auto rose = manager.construct("Rose");
    ASSERT_NE(rose, nullptr);
    EXPECT_EQ(rose->id(), kxCore::DocumentId(2));
    EXPECT_EQ(rose->plotType(), kxCore::Rose_Plot);
    EXPECT_EQ(manager.plot(kxCore::DocumentId(2)), rose);
}
