/*
 * Tests the plot and plot-parameter factories, which are looked up by kind name, and the
 * PlotManager singleton. The manager builds plots through the factories, gives them increasing
 * DocumentIds and keeps them until they are destroyed. construct takes a new id on every call,
 * even when it fails, and ids are never reused. destroy only drops the manager's own reference.
 * Each test starts counting ids at 1 again, which relies on the CleanCoreTest fixture resetting
 * the core state between tests. Extra factories register themselves under a name in their
 * constructors.
 */
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <utility>

#include "tests/support/core/CoreReset.h"
#include "tlCore/plots/PlotFactory.h"
#include "tlCore/plots/PlotManager.h"
#include "tlCore/plots/PlotParamsFactory.h"
#include "tlCore/plots/StereoPlot.h"
#include "tlCore/plots/StereoPlotParams.h"

using kxCore::DocumentId;
using kxCore::PlotManager;

namespace {

// Runs each test on a freshly reset core, so ids and registrations left by other tests do not leak
// in.
class PlotManagerTest : public testSupport::CleanCoreTest {};

// A parameter factory for a kind that has no plot factory.
class OrphanParamsFactory : public kxCore::PlotParamsFactory {
public:
    // Registers this very object, so the factory has to outlive every lookup. The test keeps its
    // instances as function statics.
    OrphanParamsFactory() { registerCreator("Orphan", this); }

private:
    std::unique_ptr<kxCore::PlotParams> createImpl() const override {
        // Returns real parameters, so that only the missing plot factory can make construct fail.
        return std::make_unique<kxCore::StereoPlotParams>();
    }
};

// A plot factory whose plots cannot be made, with parameters registered too.
class BrokenPlotFactory : public kxCore::PlotFactory {
public:
    BrokenPlotFactory() { registerCreator("Broken", this); }

private:
    // Gives no plot, so that construct fails after the parameter factory has succeeded.
    std::unique_ptr<kxCore::Plot> createImpl() const override { return nullptr; }
};

class BrokenParamsFactory : public kxCore::PlotParamsFactory {
public:
    // Uses the same name as BrokenPlotFactory, so a lookup of "Broken" finds both factories.
    BrokenParamsFactory() { registerCreator("Broken", this); }

private:
    std::unique_ptr<kxCore::PlotParams> createImpl() const override {
        return std::make_unique<kxCore::StereoPlotParams>();
    }
};

}  // namespace

TEST_F(PlotManagerTest, TheStereoFactoriesAreRegisteredAtLoad) {
    EXPECT_TRUE(kxCore::PlotFactory::canCreate("Stereo"));
    EXPECT_TRUE(kxCore::PlotParamsFactory::canCreate("Stereo"));

    const auto plot = kxCore::PlotFactory::create("Stereo");
    ASSERT_NE(plot, nullptr);
    EXPECT_EQ(plot->plotType(), kxCore::Stereo_Plot);
    // A plot made straight from the factory has no id yet. Only the manager assigns ids.
    EXPECT_TRUE(plot->id().bad());
    EXPECT_NE(dynamic_cast<kxCore::StereoPlot*>(plot.get()), nullptr);

    const auto params = kxCore::PlotParamsFactory::createShared("Stereo");
    ASSERT_NE(params, nullptr);
    const auto* stereo = dynamic_cast<const kxCore::StereoPlotParams*>(params.get());
    ASSERT_NE(stereo, nullptr);
    EXPECT_TRUE(stereo->getIsEqualArea());
    // The default stereo parameters are equal area with a frame width of 2.
    EXPECT_EQ(stereo->getPlotFrameWidth(), 2u);

    // createUnmanaged hands back a raw pointer that the caller must free, so it is wrapped here.
    std::unique_ptr<kxCore::Plot> raw(kxCore::PlotFactory::createUnmanaged("Stereo"));
    EXPECT_NE(raw, nullptr);
}

TEST_F(PlotManagerTest, UnknownTypesCreateNothing) {
    EXPECT_FALSE(kxCore::PlotFactory::canCreate("Unknown"));
    // Lower-case "stereo" is not found: names match case by case.
    EXPECT_FALSE(kxCore::PlotParamsFactory::canCreate("stereo"));
    EXPECT_EQ(kxCore::PlotFactory::create("Unknown"), nullptr);
    EXPECT_EQ(kxCore::PlotParamsFactory::createShared("Unknown"), nullptr);
    EXPECT_EQ(kxCore::PlotFactory::createUnmanaged(""), nullptr);
}

TEST_F(PlotManagerTest, IdsFollowTheOrderOfConstructionAndFailuresUseThemUp) {
    // Statics, so that the registered object pointers stay valid beyond this test and each factory
    // registers only once.
    static OrphanParamsFactory orphan;
    static BrokenPlotFactory brokenPlots;
    static BrokenParamsFactory brokenParams;
    PlotManager& manager = PlotManager::instance();

    const auto first = manager.construct("Stereo");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->id(), DocumentId(1));
    // A failed construct still uses up an id, which is why the next plot gets 5 and not 2.
    EXPECT_EQ(manager.construct("Unknown"), nullptr);  // id 2
    EXPECT_EQ(manager.construct("Orphan"), nullptr);   // id 3: no plot factory
    EXPECT_EQ(manager.construct("Broken"), nullptr);   // id 4: the factory made nothing
    const auto next = manager.construct("Stereo");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->id(), DocumentId(5));

    // Only the two plots that were actually built are held.
    EXPECT_EQ(manager.size(), 2u);
    EXPECT_EQ(manager.plot(DocumentId(1)), first);
    EXPECT_EQ(manager.plot(DocumentId(5)), next);
    EXPECT_EQ(manager.plot(DocumentId(2)), nullptr);
    EXPECT_TRUE(manager.valid(DocumentId(5)));
    EXPECT_FALSE(manager.valid(DocumentId(4)));
    const PlotManager& constManager = manager;
    EXPECT_EQ(constManager.plot(DocumentId(1)), first);
    EXPECT_EQ(constManager.plot(DocumentId(77)), nullptr);
}

TEST_F(PlotManagerTest, AfterTheLastIdConstructionReturnsNothing) {
    PlotManager& manager = PlotManager::instance();
    // Unknown types use ids up as fast as plots do, without building plots.
    for (unsigned i = 1; i < DocumentId::maxId().value(); ++i) manager.construct("Unknown");
    const auto last = manager.construct("Stereo");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->id(), DocumentId::maxId());

    // No id is left. Construction keeps failing, the ids do not wrap round, and no plot is added.
    EXPECT_EQ(manager.construct("Stereo"), nullptr);
    EXPECT_EQ(manager.construct("Stereo"), nullptr);
    EXPECT_EQ(manager.size(), 1u);
    EXPECT_EQ(manager.plot(DocumentId::maxId()), last);
}

// A closed window's plot is freed once no window or command holds it, and
// its id is not handed out again.
TEST_F(PlotManagerTest, DestroyReleasesThePlotOnceNoOneElseHoldsIt) {
    PlotManager& manager = PlotManager::instance();
    // Only the manager holds this plot strongly, so destroying it in the manager frees it.
    std::weak_ptr<kxCore::Plot> watched = manager.construct("Stereo");
    std::shared_ptr<kxCore::Plot> window = manager.construct("Stereo");
    ASSERT_FALSE(watched.expired());

    manager.destroy(DocumentId(1));
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(manager.plot(DocumentId(1)), nullptr);
    EXPECT_FALSE(manager.valid(DocumentId(1)));

    // A plot still held elsewhere lives on, and stays usable.
    manager.destroy(window->id());
    EXPECT_EQ(manager.plot(DocumentId(2)), nullptr);
    EXPECT_TRUE(manager.empty());
    window->name("Still here");
    EXPECT_EQ(window->name(), "Still here");
    std::weak_ptr<kxCore::Plot> held = window;
    window.reset();
    // Releasing the last outside holder frees the plot.
    EXPECT_TRUE(held.expired());

    manager.destroy(DocumentId(2));   // twice: nothing happens
    manager.destroy(DocumentId(99));  // never handed out
    const auto third = manager.construct("Stereo");
    ASSERT_NE(third, nullptr);
    // Id 3 follows the last one handed out. Destroyed ids 1 and 2 are not reused.
    EXPECT_EQ(third->id(), DocumentId(3));
}

TEST_F(PlotManagerTest, EnumerateListsNamesInIdOrderAndReplacesTheList) {
    PlotManager& manager = PlotManager::instance();
    // The stale entry must be gone even when there are no plots.
    std::list<std::pair<std::string, DocumentId>> listed = {{"old", DocumentId(9)}};
    manager.enumerate(listed);
    EXPECT_TRUE(listed.empty());

    manager.construct("Stereo")->name("first");
    manager.construct("Stereo")->name("second");
    manager.construct("Stereo")->name("third");
    manager.destroy(DocumentId(2));
    manager.enumerate(listed);
    const std::list<std::pair<std::string, DocumentId>> expected = {{"first", DocumentId(1)},
                                                                    {"third", DocumentId(3)}};
    EXPECT_EQ(listed, expected);

    std::list<unsigned> forward;
    // Iterates id-to-plot pairs in ascending id order. The destroyed id 2 is absent.
    for (auto it = manager.begin(); it != manager.end(); ++it) forward.push_back(it->first.value());
    EXPECT_EQ(forward, (std::list<unsigned>{1, 3}));
    // Reverse iteration starts at the highest live id.
    EXPECT_EQ(manager.rbegin()->first, DocumentId(3));
}
