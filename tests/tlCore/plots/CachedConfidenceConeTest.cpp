/*
 * These tests cover kxCachedConfidenceConeDecoration, a cone decoration bound at construction to a
 * plot. It draws only on that plot's port, whatever plot draw is handed, and keeps the rings it
 * last drew as currentPath. Net sets up a TestPlot on the equal-area net with a chosen rim radius
 * and a RecordingPort. drawn() collects the first path of each "path" call, and ringsOf turns a
 * stored MultiPath into the same ring form so the two can be compared. The tests also check what
 * copies, clones, copy() and swap keep or reset, and that the cone does not keep its plot alive.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "tests/support/core/TestPlot.h"
#include "tests/support/graphics/RecordingPort.h"
#include "tlCore/plots/kxCachedConfidenceConeDecoration.h"

using kxCore::kxCachedConfidenceConeDecoration;
using ornGraphics::RGBColor;
using testSupport::RecordingPort;
using testSupport::TestPlot;
using Point = ornGraphics::TwoDPoint<float>;
using Ring = std::vector<Point>;

namespace {

// A test plot on the equal-area net with a rim of the given radius, drawing
// on a recording port.
struct Net {
    std::shared_ptr<TestPlot> plot = std::make_shared<TestPlot>();
    std::shared_ptr<RecordingPort> port = std::make_shared<RecordingPort>();

    explicit Net(double rimRadius = 1.0) {
        plot->equalAreaNet = true;
        plot->rimRadius = rimRadius;
        plot->port(port);
        // Drops any calls recorded while the port was attached, so drawn() sees only the cone's
        // output.
        port->clearCalls();
    }

    std::vector<Ring> drawn() const {
        std::vector<Ring> rings;
        // Each path call carries one ring. A cone crossing the horizon makes two calls.
        for (const auto& call : port->callsNamed("path")) rings.push_back(call.paths.at(0));
        return rings;
    }
};

std::vector<Ring> ringsOf(const ornGraphics::MultiPath& paths) {
    std::vector<Ring> rings;
    for (const auto& path : paths) rings.emplace_back(path.begin(), path.end());
    return rings;
}

// The largest distance of any vertex from the net centre. A clipped cone reaches the rim, so this
// equals the rim radius in use.
double farthest(const std::vector<Ring>& rings) {
    double out = 0.0;
    for (const Ring& ring : rings) {
        for (const Point& at : ring)
            out = std::max(out, std::hypot(static_cast<double>(at.x()), at.y()));
    }
    return out;
}

void setCone(kxCachedConfidenceConeDecoration& cone, int angle, int az, int pl) {
    // Level 95, blue fill, red stroke, unfilled and visible are fixed here; only angle, az and pl
    // vary.
    cone.init(angle, 95, az, pl, RGBColor(0, 0, 255), RGBColor(255, 0, 0), false, true);
}

}  // namespace

TEST(CachedConfidenceCone, KeepsTheOutlineItLastDrew) {
    Net net;
    kxCachedConfidenceConeDecoration cone(net.plot);
    EXPECT_TRUE(cone.currentPath().empty());

    setCone(cone, 30, 40, 60);
    cone.draw(*net.plot);
    ASSERT_EQ(net.drawn().size(), 1u);
    EXPECT_EQ(ringsOf(cone.currentPath()), net.drawn());
    // 36 points round the small circle plus the first point repeated to close the ring.
    EXPECT_EQ(net.drawn()[0].size(), 37u);

    // Crossing the horizon: both clipped parts, the lower first.
    setCone(cone, 70, 90, 0);
    net.port->clearCalls();
    cone.draw(*net.plot);
    ASSERT_EQ(net.drawn().size(), 2u);
    EXPECT_EQ(ringsOf(cone.currentPath()), net.drawn());
    EXPECT_GT(net.drawn()[0].front().x(), 0.0f) << "east, about the axis";
}

TEST(CachedConfidenceCone, DrawsOnItsOwnPlotWhateverItIsHanded) {
    Net own;
    Net other;
    kxCachedConfidenceConeDecoration cone(own.plot);
    setCone(cone, 20, 0, 90);
    // The decoration draws on its own plot's port even though another plot is passed.
    cone.draw(*other.plot);
    EXPECT_EQ(own.drawn().size(), 1u);
    EXPECT_TRUE(other.port->calls().empty());
}

TEST(CachedConfidenceCone, CopyKeepsPlotAndRimButStartsWithAnEmptyPath) {
    Net net(0.5);
    kxCachedConfidenceConeDecoration cone(net.plot);
    setCone(cone, 70, 90, 0);
    cone.draw(*net.plot);
    const auto first = ringsOf(cone.currentPath());
    ASSERT_FALSE(first.empty());

    // The copy constructor keeps plot and rim but starts with no stored path.
    kxCachedConfidenceConeDecoration copy(cone);
    EXPECT_TRUE(copy.currentPath().empty());
    const auto cloned = cone.clone();
    const auto* same = dynamic_cast<const kxCachedConfidenceConeDecoration*>(cloned.get());
    ASSERT_NE(same, nullptr);
    EXPECT_TRUE(same->currentPath().empty());
    EXPECT_EQ(same->angle(), 70);

    TestPlot elsewhere;
    // elsewhere has no port, yet the copy draws on the original plot and reproduces the first
    // outline.
    copy.draw(elsewhere);
    EXPECT_EQ(ringsOf(copy.currentPath()), first) << "same plot, same rim, same settings";
}

TEST(CachedConfidenceCone, CopyTakesTheRimOnlyWhenAsked) {
    Net wide(1.0);
    Net narrow(0.5);
    kxCachedConfidenceConeDecoration source(wide.plot);
    setCone(source, 70, 90, 0);
    source.strokeColor() = RGBColor(9, 9, 9);
    kxCachedConfidenceConeDecoration cone(narrow.plot);
    setCone(cone, 20, 10, 80);
    cone.draw(*narrow.plot);
    const auto before = ringsOf(cone.currentPath());

    // Without the rim flag, settings and colours are taken, but the stored path stays until the
    // next draw.
    cone.copy(source, false);
    EXPECT_EQ(cone.angle(), 70);
    EXPECT_EQ(cone.az(), 90);
    EXPECT_EQ(cone.pl(), 0);
    EXPECT_EQ(cone.strokeColor(), RGBColor(9, 9, 9));
    EXPECT_EQ(ringsOf(cone.currentPath()), before) << "copy leaves the current path";
    cone.draw(*narrow.plot);
    EXPECT_NEAR(farthest(ringsOf(cone.currentPath())), 0.5, 1e-3) << "its own rim";

    // With the flag, the source's rim of 1.0 is taken too, but drawing still goes to the narrow
    // plot's port.
    cone.copy(source, true);
    narrow.port->clearCalls();
    cone.draw(*narrow.plot);
    EXPECT_NEAR(farthest(ringsOf(cone.currentPath())), 1.0, 1e-3) << "the source's rim";
    EXPECT_EQ(narrow.drawn().size(), 2u) << "still on its own plot";
    EXPECT_TRUE(wide.port->calls().empty());
}

TEST(CachedConfidenceCone, SwapExchangesSettingsButNotPlotsOrRims) {
    Net wide(1.0);
    Net narrow(0.5);
    kxCachedConfidenceConeDecoration a(wide.plot);
    kxCachedConfidenceConeDecoration b(narrow.plot);
    a.init(70, 95, 90, 0, RGBColor(1, 1, 1), RGBColor(2, 2, 2), true, false);
    b.init(65, 99, 270, 5, RGBColor(3, 3, 3), RGBColor(4, 4, 4), false, true);

    // The swap exchanges settings only, so a keeps the wide plot and its rim of 1.0.
    a.swap(b);
    EXPECT_EQ(a.angle(), 65);
    EXPECT_EQ(a.level(), 99);
    EXPECT_EQ(a.az(), 270);
    EXPECT_EQ(a.pl(), 5);
    EXPECT_EQ(a.fillColor(), RGBColor(3, 3, 3));
    EXPECT_EQ(a.strokeColor(), RGBColor(4, 4, 4));
    EXPECT_FALSE(a.isFilled());
    EXPECT_TRUE(a.isVisible());
    EXPECT_EQ(b.angle(), 70);
    EXPECT_EQ(b.level(), 95);
    EXPECT_EQ(b.az(), 90);
    EXPECT_EQ(b.pl(), 0);
    EXPECT_EQ(b.fillColor(), RGBColor(1, 1, 1));
    EXPECT_EQ(b.strokeColor(), RGBColor(2, 2, 2));
    EXPECT_TRUE(b.isFilled());
    EXPECT_FALSE(b.isVisible());

    // Each cone draws on its own plot regardless of the argument, so a reaches the wide port.
    a.draw(*narrow.plot);
    b.draw(*wide.plot);
    EXPECT_FALSE(wide.port->calls().empty());
    EXPECT_FALSE(narrow.port->calls().empty());
    EXPECT_NEAR(farthest(ringsOf(a.currentPath())), 1.0, 1e-3);
    EXPECT_NEAR(farthest(ringsOf(b.currentPath())), 0.5, 1e-3);
}

TEST(CachedConfidenceCone, DoesNotKeepItsPlotAlive) {
    auto plot = std::make_shared<TestPlot>();
    plot->equalAreaNet = true;
    plot->port(std::make_shared<RecordingPort>());
    auto cone = std::make_shared<kxCachedConfidenceConeDecoration>(plot);
    setCone(*cone, 30, 0, 90);
    cone->draw(*plot);
    const auto before = ringsOf(cone->currentPath());
    // The plot now holds the cone through its decorations.
    plot->decorate({cone}, nullptr);

    const std::weak_ptr<TestPlot> watch = plot;
    plot.reset();
    EXPECT_TRUE(watch.expired()) << "the plot holds the cone, not the other way round";

    Net other;
    // With its plot gone, drawing does nothing and leaves the last path in place.
    cone->draw(*other.plot);
    EXPECT_TRUE(other.port->calls().empty());
    EXPECT_EQ(ringsOf(cone->currentPath()), before);
}

TEST(CachedConfidenceCone, DrawsNothingWithoutAPortOrAPlot) {
    const auto bare = std::make_shared<TestPlot>();
    bare->equalAreaNet = true;
    kxCachedConfidenceConeDecoration cone(bare);
    setCone(cone, 70, 90, 0);
    // A plot with no port gives nothing to draw on, so the path stays empty.
    cone.draw(*bare);
    EXPECT_TRUE(cone.currentPath().empty());

    // A cone with no plot at all also draws nothing.
    kxCachedConfidenceConeDecoration orphan(nullptr);
    setCone(orphan, 20, 0, 90);
    orphan.draw(*bare);
    EXPECT_TRUE(orphan.currentPath().empty());
}
