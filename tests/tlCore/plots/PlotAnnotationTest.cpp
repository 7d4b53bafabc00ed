/*
 * Tests TextPlotAnnotation: its defaults, a bounding box that stays centred as size and position
 * change, and new text emptying the box. It also covers equality, round trips through the
 * parameter records, cloning, and drawing on a RecordingPort. Most tests start from sized() and
 * change one thing, so each expected box follows from the centre (100, 50) and the 40 by 10 size.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ornGraphics/BoundingBox.h"
#include "tests/support/graphics/RecordingPort.h"
#include "tlCore/plots/PlotAnnotationParams.h"
#include "tlCore/plots/TextPlotAnnotation.h"

using kxCore::PlotAnnotationId;
using kxCore::PlotAnnotationParams;
using kxCore::TextPlotAnnotation;
using kxCore::TextPlotAnnotationParams;
using ornGraphics::BoundingBox;
using ornGraphics::RGBColor;
using Point = ornGraphics::TwoDPoint<float>;

namespace {

// A framed, sized annotation: centre (100, 50), 40 wide and 10 high.
TextPlotAnnotation sized() {
    // The third argument is the text colour; textColor() and the drawn outline later read back
    // blue.
    TextPlotAnnotation annotation(PlotAnnotationId(7), "Bed 4", RGBColor(0, 0, 255));
    // The box is the centre plus or minus half of each side: x 100 ± 20 and y 50 ± 5 give (80, 45)
    // to (120, 55).
    annotation.set(Point(100.0f, 50.0f), 40.0f, 10.0f);
    annotation.showFrame(true);
    annotation.fillColor() = RGBColor(255, 255, 0);
    return annotation;
}

}  // namespace

TEST(PlotAnnotation, NewAnnotationHasTheDefaultsAndAnEmptyBox) {
    const TextPlotAnnotation annotation(PlotAnnotationId(3));
    EXPECT_EQ(annotation.id(), PlotAnnotationId(3));
    EXPECT_EQ(annotation.centerPoint(), Point(0.0f, 0.0f));
    EXPECT_EQ(annotation.bb(), BoundingBox());
    EXPECT_EQ(annotation.fillColor(), RGBColor(255, 255, 255));
    EXPECT_EQ(annotation.strokeColor(), RGBColor(0, 0, 0));
    EXPECT_EQ(annotation.textColor(), RGBColor(0, 0, 0));
    EXPECT_EQ(annotation.text(), "");
    EXPECT_FALSE(annotation.showFrame());
    EXPECT_TRUE(annotation.visible());
    // An empty box holds no point, not even the origin or points at the far ends of the float
    // range.
    for (const Point point : {Point(0.0f, 0.0f), Point(1e30f, -1e30f), Point(-5.0f, 5.0f)})
        EXPECT_FALSE(annotation.contains(point));
}

TEST(PlotAnnotation, BoxStaysCentredOnTheCentre) {
    TextPlotAnnotation annotation = sized();
    EXPECT_EQ(annotation.bb(), BoundingBox(80.0f, 45.0f, 120.0f, 55.0f));
    EXPECT_TRUE(annotation.contains(Point(80.0f, 55.0f))) << "edges are inside";
    EXPECT_FALSE(annotation.contains(Point(79.9f, 50.0f)));

    // Width alone changes about the same centre: 100 ± 10 gives 90 to 110, and the height is kept.
    annotation.width(20.0f);
    EXPECT_EQ(annotation.bb(), BoundingBox(90.0f, 45.0f, 110.0f, 55.0f));
    // A height of 4 gives 50 ± 2, so y runs from 48 to 52.
    annotation.height(4.0f);
    EXPECT_EQ(annotation.bb(), BoundingBox(90.0f, 48.0f, 110.0f, 52.0f));

    // moveBy shifts the centre and the box together: (100, 50) becomes (90, 52), and the box moves
    // by the same amounts.
    annotation.moveBy(-10.0f, 2.0f);
    EXPECT_EQ(annotation.centerPoint(), Point(90.0f, 52.0f));
    EXPECT_EQ(annotation.bb(), BoundingBox(80.0f, 50.0f, 100.0f, 54.0f));

    // Setting the centre alone leaves the box.
    annotation.centerPoint(Point(0.0f, 0.0f));
    EXPECT_EQ(annotation.bb(), BoundingBox(80.0f, 50.0f, 100.0f, 54.0f));
}

TEST(PlotAnnotation, NewTextEmptiesTheBoxUntilItIsSizedAgain) {
    TextPlotAnnotation annotation = sized();
    // Once the text changes the old size no longer applies, so the box is emptied while the centre
    // is kept.
    annotation.text("Bed 4, upper contact");
    EXPECT_EQ(annotation.text(), "Bed 4, upper contact");
    EXPECT_EQ(annotation.centerPoint(), Point(100.0f, 50.0f));
    EXPECT_FALSE(annotation.contains(Point(100.0f, 50.0f)));

    PlotAnnotationParams params;
    annotation.get(params);
    // An empty box reports negative width and height in the record.
    EXPECT_LT(params.width(), 0.0f);
    EXPECT_LT(params.height(), 0.0f);

    // Moving it does not turn the empty box into one that holds every point.
    annotation.moveBy(5.0f, 5.0f);
    EXPECT_FALSE(annotation.contains(Point(105.0f, 55.0f)));
    EXPECT_FALSE(annotation.contains(Point(-1e6f, 1e6f)));
    // Nor does sizing one side: the other counts as 0.
    annotation.width(10.0f);
    // The centre is now (105, 55), so a width of 10 spans x 100 to 110, and the height taken as 0
    // leaves y at 55.
    EXPECT_EQ(annotation.bb(), BoundingBox(100.0f, 55.0f, 110.0f, 55.0f));
}

// Each change below is applied to a fresh sized() copy, so every change must break equality on its
// own.
TEST(PlotAnnotation, EqualityIgnoresTheVisibleFlagOnly) {
    const TextPlotAnnotation a = sized();
    TextPlotAnnotation b = sized();
    b.visible(false);
    EXPECT_EQ(a, b);

    struct Change {
        const char* what;
        void (*apply)(TextPlotAnnotation&);
    };
    const Change changes[] = {
        {"centre", [](TextPlotAnnotation& x) { x.centerPoint(Point(100.0f, 51.0f)); }},
        {"box", [](TextPlotAnnotation& x) { x.width(41.0f); }},
        {"fill", [](TextPlotAnnotation& x) { x.fillColor() = RGBColor(1, 1, 1); }},
        {"stroke", [](TextPlotAnnotation& x) { x.strokeColor() = RGBColor(1, 1, 1); }},
        {"frame", [](TextPlotAnnotation& x) { x.showFrame(false); }},
        {"text", [](TextPlotAnnotation& x) { x.text("Bed 5"); }},
        {"text colour", [](TextPlotAnnotation& x) { x.textColor() = RGBColor(1, 1, 1); }},
    };
    for (const Change& change : changes) {
        TextPlotAnnotation c = sized();
        change.apply(c);
        EXPECT_NE(a, c) << change.what;
    }
    TextPlotAnnotation otherId(PlotAnnotationId(8), "Bed 4", RGBColor(0, 0, 255));
    otherId.set(Point(100.0f, 50.0f), 40.0f, 10.0f);
    otherId.showFrame(true);
    otherId.fillColor() = RGBColor(255, 255, 0);
    // The id is compared as well, so an otherwise identical annotation with id 8 differs.
    EXPECT_NE(a, otherId);
    // Assignment copies the id too, after which the two compare equal.
    otherId = a;
    EXPECT_EQ(otherId, a);
}

TEST(PlotAnnotation, ItsOwnRecordLeavesItAsItWas) {
    TextPlotAnnotation annotation = sized();
    annotation.strokeColor() = RGBColor(9, 8, 7);
    const auto params = annotation.params();
    ASSERT_TRUE(dynamic_cast<const TextPlotAnnotationParams*>(params.get()));
    EXPECT_EQ(params->center(), Point(100.0f, 50.0f));
    EXPECT_EQ(params->width(), 40.0f);
    EXPECT_EQ(params->height(), 10.0f);
    // The record's filled field mirrors showFrame, since the annotation keeps one flag for both.
    EXPECT_TRUE(params->filled()) << "one flag for frame and fill";
    EXPECT_TRUE(params->showFrame());
    EXPECT_TRUE(params->visible());
    EXPECT_EQ(params->fillColor(), RGBColor(255, 255, 0));
    EXPECT_EQ(params->strokeColor(), RGBColor(9, 8, 7));

    const TextPlotAnnotation before = annotation;
    // Setting from its own record must reproduce the same state and the same box.
    annotation.set(*params);
    EXPECT_EQ(annotation, before);
    EXPECT_EQ(annotation.bb(), before.bb());
}

TEST(PlotAnnotation, RecordSetsTheAnnotationFromItsShowFrameField) {
    TextPlotAnnotation annotation(PlotAnnotationId(1));
    // The constructor takes height before width: 6 is the height and 30 the width, as the next two
    // checks confirm. The first flag is filled.
    const TextPlotAnnotationParams params(Point(10.0f, 20.0f), 6.0f, 30.0f, RGBColor(1, 2, 3),
                                          RGBColor(4, 5, 6), true, false, false, "Sill",
                                          RGBColor(7, 8, 9));
    EXPECT_EQ(params.height(), 6.0f);
    EXPECT_EQ(params.width(), 30.0f);

    annotation.set(params);

    EXPECT_FALSE(annotation.showFrame()) << "the filled field is not read";
    EXPECT_FALSE(annotation.visible());
    // The centre (10, 20) with width 30 and height 6 gives x −5 to 25 and y 17 to 23.
    EXPECT_EQ(annotation.bb(), BoundingBox(-5.0f, 17.0f, 25.0f, 23.0f));
    EXPECT_EQ(annotation.fillColor(), RGBColor(1, 2, 3));
    EXPECT_EQ(annotation.strokeColor(), RGBColor(4, 5, 6));
    EXPECT_EQ(annotation.text(), "Sill");
    EXPECT_EQ(annotation.textColor(), RGBColor(7, 8, 9));
}

TEST(PlotAnnotation, PlainRecordKeepsTheText) {
    TextPlotAnnotation annotation = sized();
    PlotAnnotationParams plain;
    plain.center(Point(1.0f, 1.0f));
    plain.width(2.0f);
    plain.height(2.0f);
    // A plain record carries no text, so set changes only the geometry and leaves the text and its
    // colour as they were.
    annotation.set(plain);
    EXPECT_EQ(annotation.text(), "Bed 4");
    EXPECT_EQ(annotation.textColor(), RGBColor(0, 0, 255));
    EXPECT_EQ(annotation.bb(), BoundingBox(0.0f, 0.0f, 2.0f, 2.0f));

    annotation.get(plain);
    EXPECT_EQ(plain.center(), Point(1.0f, 1.0f));
}

TEST(PlotAnnotation, ClonesAreEqualSeparateTextAnnotations) {
    const TextPlotAnnotation annotation = sized();
    const auto clone = annotation.clone();
    const auto shared = annotation.cloneShared();
    for (const kxCore::PlotAnnotation* copy : {clone.get(), shared.get()}) {
        const auto* text = dynamic_cast<const TextPlotAnnotation*>(copy);
        ASSERT_TRUE(text);
        EXPECT_NE(text, &annotation);
        EXPECT_EQ(*text, annotation);
    }

    const TextPlotAnnotationParams params(Point(1.0f, 2.0f), 3.0f, 4.0f, RGBColor(1, 1, 1),
                                          RGBColor(2, 2, 2), true, true, true, "Dyke",
                                          RGBColor(3, 3, 3));
    // cloneShared on the record keeps the derived type and its text and width fields.
    const auto copy = params.cloneShared();
    const auto* text = dynamic_cast<const TextPlotAnnotationParams*>(copy.get());
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "Dyke");
    EXPECT_EQ(text->width(), 4.0f);
    EXPECT_TRUE(dynamic_cast<const TextPlotAnnotationParams*>(params.clone().get()));
    EXPECT_FALSE(
        dynamic_cast<const TextPlotAnnotationParams*>(PlotAnnotationParams().clone().get()));
}

TEST(PlotAnnotation, DrawsItsBoxInPortCoordinates) {
    testSupport::RecordingPort port;
    TextPlotAnnotation annotation = sized();
    // This draw has the frame shown and true passed; the second draw has the frame hidden and
    // false passed, and the flags below tell the two apart.
    annotation.draw(port, true);
    annotation.showFrame(false);
    annotation.draw(port, false);

    const auto rectangles = port.callsNamed("rectangle");
    ASSERT_EQ(rectangles.size(), 2u);
    for (const auto& call : rectangles) {
        // Both rectangles use the box's own coordinates. Style 0 is the outline and style 1 the
        // fill.
        EXPECT_EQ(call.points, (std::vector<Point>{Point(80.0f, 45.0f), Point(120.0f, 55.0f)}));
        ASSERT_EQ(call.styles.size(), 2u);
        EXPECT_EQ(call.styles[0].getColor(), RGBColor(0, 0, 255)) << "outline in the text colour";
        EXPECT_EQ(call.styles[1].getColor(), RGBColor(255, 255, 0));
    }
    // With the frame shown and true passed, the first and third flags are set; with neither, no
    // flag is set.
    EXPECT_EQ(rectangles[0].flags, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(rectangles[1].flags, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(port.count("text"), 0u) << "the program's subclass draws the text";
}
