/*
 * These are unit tests for AnnotationManager, which keeps an ordered list of shared annotations
 * and one optional current entry. Each test builds boxes with boxAt and adds them. It then checks
 * hit-testing by point, selection, moving, showing, removal, drawing and remapping.
 * LoggedAnnotation writes each draw and remap call to a shared log, so tests can assert the order
 * in which the manager visits its entries. Draw output also goes to a RecordingPort, whose call
 * names and group depths are checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/graphics/RecordingPort.h"
#include "tlCore/plots/AnnotationManager.h"
#include "tlCore/plots/TextPlotAnnotation.h"

using kxCore::AnnotationManager;
using kxCore::PlotAnnotation;
using kxCore::PlotAnnotationId;
using kxCore::TextPlotAnnotation;
using testSupport::RecordingPort;
using Point = ornGraphics::TwoDPoint<float>;

namespace {

using Log = std::vector<std::string>;

// A text annotation that notes its drawing (with the mode) and its remapping.
class LoggedAnnotation : public TextPlotAnnotation {
public:
    // Every instance gets id 1 and black colour. The log is shared, so several annotations can
    // write into one ordered list.
    LoggedAnnotation(const std::string& label, std::shared_ptr<Log> log)
        : TextPlotAnnotation(PlotAnnotationId(1), label, ornGraphics::RGBColor(0, 0, 0)),
          m_log(std::move(log)) {}

    // The mode is logged as "on" or "off" so tests can check the flag the manager passes through,
    // then the base drawing still runs.
    void draw(ornGraphics::GraphicsPort& port, bool mode) override {
        m_log->push_back("draw " + text() + (mode ? " on" : " off"));
        TextPlotAnnotation::draw(port, mode);
    }
    // Only logs. The base remapping is not called, so boxes keep their positions.
    void remapToPort(const ornGraphics::GraphicsPort&, const ornGraphics::GraphicsPort&) override {
        m_log->push_back("remap " + text());
    }

private:
    std::shared_ptr<Log> m_log;
};

// A box 40 wide and 10 high about the centre.
std::shared_ptr<LoggedAnnotation> boxAt(const std::string& label, float x, float y,
                                        std::shared_ptr<Log> log = std::make_shared<Log>()) {
    // The default log is private to each call, so tests that never inspect drawing need not pass
    // one.
    auto annotation = std::make_shared<LoggedAnnotation>(label, std::move(log));
    annotation->set(Point(x, y), 40.0f, 10.0f);
    return annotation;
}

}  // namespace

TEST(AnnotationManager, AddAppendsAndMakesCurrent) {
    AnnotationManager manager;
    EXPECT_FALSE(manager.hasAnnotations());
    EXPECT_EQ(manager.current(), nullptr);
    // A null pointer is refused and leaves the list empty.
    EXPECT_FALSE(manager.add(nullptr));
    EXPECT_FALSE(manager.hasAnnotations());

    const auto a = boxAt("a", 100, 50);
    const auto b = boxAt("b", 300, 50);
    EXPECT_TRUE(manager.add(a));
    EXPECT_EQ(manager.current(), a);
    // Each add makes the new entry current, replacing the previous one.
    EXPECT_TRUE(manager.add(b));
    EXPECT_EQ(manager.current(), b);
    EXPECT_TRUE(manager.hasAnnotations());
    // The const reference exercises the const overload of current.
    const AnnotationManager& view = manager;
    EXPECT_EQ(view.current().get(), b.get());
}

TEST(AnnotationManager, FindsTheFirstBoxHoldingThePointEdgesIncluded) {
    // Box of a: x 80..120, y 45..55. b overlaps its right half, added later.
    AnnotationManager manager;
    const auto a = boxAt("a", 100, 50);
    const auto b = boxAt("b", 120, 50);
    manager.add(a);
    manager.add(b);

    struct Case {
        int x, y;
        const PlotAnnotation* expected;
    };
    // Box a spans x 80..120 and b spans x 100..140, both y 45..55. The point (110,50) lies in both
    // and yields a, the earlier entry. (120,50) is a's right edge and still counts. (121,50) is
    // only in b, and (141,50) is just past b's edge.
    const Case cases[] = {
        {80, 45, a.get()},    {80, 55, a.get()},  {100, 45, a.get()}, {100, 55, a.get()},
        {120, 50, a.get()},   {79, 50, nullptr},  {100, 44, nullptr}, {100, 56, nullptr},
        {121, 50, b.get()},   {140, 55, b.get()}, {141, 50, nullptr}, {110, 50, a.get()},
        {-100, -50, nullptr},
    };
    const AnnotationManager& view = manager;
    for (const Case& c : cases) {
        // Both overloads of get must agree for every case.
        EXPECT_EQ(manager.get(c.x, c.y).get(), c.expected) << c.x << "," << c.y;
        EXPECT_EQ(view.get(c.x, c.y).get(), c.expected) << c.x << "," << c.y;
    }
}

TEST(AnnotationManager, FindsHiddenAnnotationsButNeverAnEmptyBox) {
    AnnotationManager manager;
    const auto hidden = boxAt("hidden", 100, 50);
    // Being hidden does not stop a hit.
    hidden->visible(false);
    manager.add(hidden);
    // Never given a centre or size, so its box is empty and no point hits it, not even the origin.
    const auto unsized = std::make_shared<LoggedAnnotation>("new", std::make_shared<Log>());
    manager.add(unsized);
    EXPECT_EQ(manager.get(100, 50), hidden);
    EXPECT_EQ(manager.get(0, 0), nullptr) << "a new annotation's box is empty";

    const auto retexted = boxAt("sized", 300, 50);
    manager.add(retexted);
    EXPECT_EQ(manager.get(300, 50), retexted);
    // Setting new text empties the box, so the earlier hit at 300,50 goes away.
    retexted->text("longer text");
    EXPECT_EQ(manager.get(300, 50), nullptr) << "a new text empties the box";
}

TEST(AnnotationManager, SetCurrentPicksTheHitOrClears) {
    AnnotationManager manager;
    const auto a = boxAt("a", 100, 50);
    const auto b = boxAt("b", 300, 50);
    manager.add(a);
    manager.add(b);

    // (81,54) is just inside a's corner region of x 80..120, y 45..55.
    EXPECT_TRUE(manager.setCurrent(81, 54));
    EXPECT_EQ(manager.current(), a);
    // 200,50 lies between the boxes, so the miss returns false and also clears the current entry.
    EXPECT_FALSE(manager.setCurrent(200, 50));
    EXPECT_EQ(manager.current(), nullptr);
    EXPECT_TRUE(manager.setCurrent(320, 45));
    EXPECT_EQ(manager.current(), b);
}

TEST(AnnotationManager, MovesOnlyTheCurrentAnnotation) {
    AnnotationManager manager;
    const auto a = boxAt("a", 100, 50);
    const auto b = boxAt("b", 300, 50);
    manager.add(a);
    manager.add(b);
    // With nothing current, moveCurrent returns false and moves no annotation.
    manager.releaseCurrent();

    EXPECT_FALSE(manager.moveCurrent(10.0f, 10.0f));
    EXPECT_EQ(a->centerPoint(), Point(100, 50));
    EXPECT_EQ(b->centerPoint(), Point(300, 50));

    ASSERT_TRUE(manager.setCurrent(100, 50));
    // Centre 100,50 moves by -30,20 to 70,70. The box becomes x 50..90, y 65..75, so 90,75 is its
    // far corner and 91,75 misses.
    EXPECT_TRUE(manager.moveCurrent(-30.0f, 20.0f));
    EXPECT_EQ(a->centerPoint(), Point(70, 70));
    EXPECT_EQ(b->centerPoint(), Point(300, 50));
    EXPECT_EQ(manager.get(100, 50), nullptr) << "the box moved with the centre";
    EXPECT_EQ(manager.get(50, 65), a) << "new corner";
    EXPECT_EQ(manager.get(90, 75), a) << "new corner";
    EXPECT_EQ(manager.get(91, 75), nullptr);
}

TEST(AnnotationManager, ShowsAndReleasesTheCurrentAnnotation) {
    AnnotationManager manager;
    const auto a = boxAt("a", 100, 50);
    const auto b = boxAt("b", 300, 50);
    manager.add(a);
    manager.add(b);

    // b is current because it was added last.
    manager.showCurrent(false);
    EXPECT_FALSE(b->visible());
    EXPECT_TRUE(a->visible());
    manager.showCurrent(true);
    EXPECT_TRUE(b->visible());

    manager.releaseCurrent();
    EXPECT_EQ(manager.current(), nullptr);
    // With no current entry, showCurrent changes no annotation.
    manager.showCurrent(false);
    EXPECT_TRUE(a->visible());
    EXPECT_TRUE(b->visible());
    EXPECT_EQ(manager.get(300, 50), b) << "released, still listed";
}

TEST(AnnotationManager, DestroyRemovesTheFirstEntryOfThatObject) {
    const auto log = std::make_shared<Log>();
    AnnotationManager manager;
    const auto a = boxAt("a", 100, 50, log);
    const auto b = boxAt("b", 300, 50, log);
    const auto c = boxAt("c", 500, 50, log);
    manager.add(a);
    manager.add(b);
    // a is listed twice, giving the order a, b, a, c.
    manager.add(a);
    manager.add(c);
    RecordingPort port;

    EXPECT_FALSE(manager.destroy(nullptr));
    // Matching is by object identity: a fresh box with the same label and position is not found.
    EXPECT_FALSE(manager.destroy(boxAt("a", 100, 50))) << "an equal copy is not listed";
    EXPECT_EQ(manager.current(), c);

    // Only the first a entry goes, leaving b, a, c, as the draw log shows.
    EXPECT_TRUE(manager.destroy(a));
    EXPECT_EQ(manager.current(), c) << "another annotation stays current";
    manager.draw(port, false);
    EXPECT_EQ(*log, (Log{"draw b off", "draw a off", "draw c off"}));

    // Removing the object that is current clears the current entry.
    EXPECT_TRUE(manager.destroy(c));
    EXPECT_EQ(manager.current(), nullptr);
    // The second a entry is removed now, and after it none remain, so the next call fails.
    EXPECT_TRUE(manager.destroy(a));
    EXPECT_FALSE(manager.destroy(a));
    log->clear();
    manager.draw(port, false);
    EXPECT_EQ(*log, (Log{"draw b off"}));
}

TEST(AnnotationManager, DestroyCurrentRemovesExactlyThatEntry) {
    const auto log = std::make_shared<Log>();
    AnnotationManager manager;
    EXPECT_FALSE(manager.destroyCurrent());
    const auto a = boxAt("a", 100, 50, log);
    const auto b = boxAt("b", 300, 50, log);
    const auto c = boxAt("c", 500, 50, log);
    manager.add(a);
    manager.add(b);
    manager.add(c);

    // Selects b, so destroyCurrent removes exactly that entry.
    ASSERT_TRUE(manager.setCurrent(300, 50));
    EXPECT_TRUE(manager.destroyCurrent());
    EXPECT_EQ(manager.current(), nullptr);
    EXPECT_FALSE(manager.destroyCurrent());
    EXPECT_EQ(manager.get(300, 50), nullptr);
    RecordingPort port;
    manager.draw(port, true);
    EXPECT_EQ(*log, (Log{"draw a on", "draw c on"}));
    // Only the test's local pointer still owns b.
    EXPECT_EQ(b.use_count(), 1) << "the manager let go of it";
}

TEST(AnnotationManager, DrawsVisibleAnnotationsAsOneGroup) {
    const auto log = std::make_shared<Log>();
    AnnotationManager manager;
    RecordingPort port;
    // An empty list makes no port calls at all, not even a group.
    manager.draw(port, false);
    EXPECT_TRUE(port.calls().empty()) << "no group for an empty list";

    const auto a = boxAt("a", 100, 50, log);
    a->visible(false);
    manager.add(a);
    // A list holding only hidden annotations still opens and closes the group, but draws no
    // annotation.
    manager.draw(port, false);
    EXPECT_EQ(port.names(), (std::vector<std::string>{"beginGroup", "endGroup"}));
    EXPECT_TRUE(log->empty());

    const auto b = boxAt("b", 300, 50, log);
    manager.add(b);
    port.clearCalls();
    manager.draw(port, true);
    EXPECT_EQ(port.names(), (std::vector<std::string>{"beginGroup", "rectangle", "endGroup"}));
    // The visible box's rectangle is nested one level deep inside the group.
    EXPECT_EQ(port.calls()[1].groupDepth, 1);
    EXPECT_EQ(*log, (Log{"draw b on"}));
}

TEST(AnnotationManager, RemapsEveryAnnotationHiddenOrNot) {
    const auto log = std::make_shared<Log>();
    AnnotationManager manager;
    const auto a = boxAt("a", 100, 50, log);
    const auto b = boxAt("b", 300, 50, log);
    b->visible(false);
    manager.add(a);
    manager.add(b);
    const RecordingPort from;
    const RecordingPort to({0.0f, 0.0f}, 50.0f, 50.0f);
    // Remapping visits both entries in list order, including the hidden b.
    manager.remapToPort(from, to);
    EXPECT_EQ(*log, (Log{"remap a", "remap b"}));
}

TEST(AnnotationManager, LetsGoOfItsAnnotationsWhenDestroyed) {
    const auto a = boxAt("a", 100, 50);
    {
        AnnotationManager manager;
        manager.add(a);
        manager.add(a);
        // The test's own pointer plus three references held by the manager.
        EXPECT_EQ(a.use_count(), 4);
    }
    // Destroying the manager releases every reference it held.
    EXPECT_EQ(a.use_count(), 1);
}
