/*
 * Tests plot mementos, the records a plot fills in so that a change can be undone. Compile-time
 * checks pin that each memento class is default constructible, cannot be copied by value, and has
 * a virtual destructor, so copies go through clone. The as helper checks that a clone has the same
 * class as its source. The tests then show what each kind of memento records and whether its clone
 * copies the contents deeply: data snapshots, contour, annotation and style parameters, and
 * annotations. Decorations, by contrast, are shared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

#include "tests/support/core/PlotSnapshot.h"
#include "tests/support/core/TestPlot.h"
#include "tlCore/plots/AnnotationChangedPlotMemento.h"
#include "tlCore/plots/AnnotationCreatedPlotMemento.h"
#include "tlCore/plots/AnnotationDeletedPlotMemento.h"
#include "tlCore/plots/AnnotationMovedPlotMemento.h"
#include "tlCore/plots/ContourChangedPlotMemento.h"
#include "tlCore/plots/DataChangedPlotMemento.h"
#include "tlCore/plots/DecorationChangedPlotMemento.h"
#include "tlCore/plots/Memento.h"
#include "tlCore/plots/OverlaysChangedPlotMemento.h"
#include "tlCore/plots/ParamsChangedPlotMemento.h"
#include "tlCore/plots/SelectedStyleChangedPlotMemento.h"
#include "tlCore/plots/StyleChangedPlotMemento.h"
#include "tlCore/plots/TextPlotAnnotation.h"

using namespace kxCore;
using testSupport::TestPlot;

namespace {

// Holds for a memento that can be made empty and filled later, cannot be copied by value and so
// cannot be sliced through a base reference, and can be deleted through a base pointer.
template <typename T>
constexpr bool copiedOnlyThroughClone =
    std::has_virtual_destructor_v<T> && !std::is_copy_constructible_v<T> &&
    !std::is_copy_assignable_v<T> && std::is_default_constructible_v<T>;

static_assert(copiedOnlyThroughClone<AnnotationChangedPlotMemento>);
static_assert(copiedOnlyThroughClone<AnnotationCreatedPlotMemento>);
static_assert(copiedOnlyThroughClone<AnnotationDeletedPlotMemento>);
static_assert(copiedOnlyThroughClone<AnnotationMovedPlotMemento>);
static_assert(copiedOnlyThroughClone<ContourChangedPlotMemento>);
static_assert(copiedOnlyThroughClone<DataChangedPlotMemento>);
static_assert(copiedOnlyThroughClone<DecorationChangedPlotMemento>);
static_assert(copiedOnlyThroughClone<OverlaysChangedPlotMemento>);
static_assert(copiedOnlyThroughClone<ParamsChangedPlotMemento>);
static_assert(copiedOnlyThroughClone<StyleChangedPlotMemento>);
static_assert(copiedOnlyThroughClone<SelectedStyleChangedPlotMemento>);
// The core memento base cannot be made on its own, only its concrete kinds.
static_assert(std::is_abstract_v<kxCore::Memento>);
// Every base that copies go through, so that deleting through it frees the whole object.
static_assert(std::has_virtual_destructor_v<ornShared::Memento>);
static_assert(std::has_virtual_destructor_v<kxCore::Memento>);
static_assert(std::has_virtual_destructor_v<PlotAnnotation>);
static_assert(std::has_virtual_destructor_v<PlotAnnotationParams>);
static_assert(std::has_virtual_destructor_v<kxPlotDecoration>);

// Downcasts a cloned memento to the class that is expected, and flags the test when the clone
// turned out to be another class.
template <typename M>
const M& as(const std::unique_ptr<ornShared::Memento>& memento) {
    const M* typed = dynamic_cast<const M*>(memento.get());
    EXPECT_TRUE(typed) << "clone of another class";
    return *typed;
}

}  // namespace

TEST(PlotMementos, UnfilledSnapshotRecordHoldsNothingAndCopiesNothing) {
    DataChangedPlotMemento memento;
    // Nothing is captured, so the count is zero and every layer pointer is null.
    EXPECT_EQ(memento.numData(), 0u);
    const auto clone = memento.clone();
    const auto& copy = as<DataChangedPlotMemento>(clone);
    for (const DataChangedPlotMementoCore* core :
         {static_cast<const DataChangedPlotMementoCore*>(&memento),
          static_cast<const DataChangedPlotMementoCore*>(&copy)}) {
        // The clone keeps each layer null rather than making empty snapshots.
        EXPECT_FALSE(core->faults() || core->lines() || core->lineations() || core->overlays() ||
                     core->planes() || core->special());
    }
}

TEST(PlotMementos, SnapshotsAreOwnCopiesThatLaterChangesNeverReach) {
    auto plot = testSupport::makePopulatedTestPlot();
    // A copy of the lines taken before the capture, used to compare the snapshot against.
    const PlotStorage lines = plot->lines();
    DataChangedPlotMemento memento;
    plot->capture(memento);
    // A clone taken before the plot changes. The later clone must match it.
    const auto before = memento.clone();

    plot->insert(PackedOrientation(1, 1), GeoDataId(4, 4), Plot_Line, 1.0f);
    // No memento is passed, so clearing the overlays records nothing. The captured overlays must
    // keep their two entries.
    plot->clearOverlays(nullptr);
    const auto after = memento.clone();

    // The count from capture time stays the same after the insertion.
    EXPECT_EQ(memento.numData(), 9u);
    EXPECT_EQ(*memento.lines(), lines);
    EXPECT_EQ(memento.overlays()->size(), 2u);
    for (const auto* copy :
         {&as<DataChangedPlotMemento>(before), &as<DataChangedPlotMemento>(after)}) {
        EXPECT_EQ(copy->numData(), 9u);
        EXPECT_EQ(*copy->lines(), *memento.lines());
        EXPECT_EQ(*copy->overlays(), *memento.overlays());
        // Each clone holds its own snapshot object, not the memento's pointer.
        EXPECT_NE(copy->lines().get(), memento.lines().get());
    }

    // Copying the record as a value copies the snapshots again.
    DataChangedPlotMementoCore value = memento;
    // The value copy gets its own lines snapshot.
    EXPECT_NE(value.lines().get(), memento.lines().get());
    // Assigning from the clone also copies: the faults are equal in value but live in a separate
    // object.
    value = as<DataChangedPlotMemento>(after);
    EXPECT_EQ(*value.faults(), *memento.faults());
    EXPECT_NE(value.faults().get(), as<DataChangedPlotMemento>(after).faults().get());
}

// Recording one layer is enough to undo an insertion of its type: the other
// layers are left as they are.
TEST(PlotMementos, OneLayerRecordUndoesAnInsertionOfItsType) {
    // Overlays are not looped over. The test covers only the five data layers.
    for (Plot_Data_Type type : {Plot_Fault, Plot_Line, Plot_Lineation, Plot_Plane, Plot_Special}) {
        SCOPED_TRACE(type);
        auto plot = testSupport::makePopulatedTestPlot();
        const testSupport::PlotSnapshot before = testSupport::PlotSnapshot::take(*plot);
        DataChangedPlotMemento memento;
        plot->captureLayer(memento, type);
        const int recorded = (memento.faults() ? 1 : 0) + (memento.lines() ? 1 : 0) +
                             (memento.lineations() ? 1 : 0) + (memento.planes() ? 1 : 0) +
                             (memento.special() ? 1 : 0) + (memento.overlays() ? 1 : 0);
        // A single-layer capture fills exactly one snapshot pointer.
        EXPECT_EQ(recorded, 1);
        // numData still counts all the plot's data, not only the captured layer.
        EXPECT_EQ(memento.numData(), before.numData);
        // The insertion must succeed, or restoring would pass without undoing anything.
        ASSERT_TRUE(plot->insert(PackedOrientation(33, 44), GeoDataId(7, 7), type, 1.0f));
        plot->restore(memento);
        // The full snapshot comparison shows that the other layers, left uncaptured, were already
        // right.
        EXPECT_TRUE(testSupport::samePlotState(before, testSupport::PlotSnapshot::take(*plot)));
    }
}

TEST(PlotMementos, ContourSettingsAreEmptyWhenThePlotHadNoneAndCopiedOtherwise) {
    auto plot = testSupport::makePopulatedTestPlot();
    ContourChangedPlotMemento memento;
    // The populated plot holds the settings of sampleContourParams(1), and clearing them copies
    // those settings into the memento.
    plot->clearContours(false, &memento);
    ASSERT_TRUE(memento.params());
    EXPECT_TRUE(
        testSupport::sameContourParams(*memento.params(), testSupport::sampleContourParams(1)));
    const auto clone = memento.clone();
    const auto& copy = as<ContourChangedPlotMemento>(clone);
    // The clone owns a separate copy with equal settings.
    EXPECT_NE(copy.params().get(), memento.params().get());
    EXPECT_TRUE(testSupport::sameContourParams(*copy.params(), *memento.params()));

    ContourChangedPlotMemento none;
    // The plot had no contours after the clear, so this record of the earlier settings stays
    // empty, and so does its clone.
    plot->contour(testSupport::sampleContourParams(3), &none);
    EXPECT_FALSE(none.params());
    EXPECT_FALSE(as<ContourChangedPlotMemento>(none.clone()).params());
}

TEST(PlotMementos, AnnotationHoldersShareTheirAnnotationAndCloneACopy) {
    const auto annotation = std::make_shared<TextPlotAnnotation>(PlotAnnotationId(3), "Bed 12",
                                                                 ornGraphics::RGBColor(1, 2, 3));
    annotation->set({10.0f, 20.0f}, 30.0f, 8.0f);

    AnnotationCreatedPlotMemento created;
    AnnotationDeletedPlotMemento deleted;
    EXPECT_FALSE(created.hasAnnotation());
    created.annotation(annotation);
    deleted.annotation(annotation);
    EXPECT_EQ(created.annotation().get(), annotation.get());
    // Three owners: the local pointer and the two mementos. Setting an annotation shares it rather
    // than copying it.
    EXPECT_EQ(annotation.use_count(), 3);

    const auto createdClone = created.clone();
    // cloneShared gives a shared pointer instead of a unique one, and the result is checked the
    // same way.
    const auto deletedClone = deleted.cloneShared();
    const auto& createdCopy = as<AnnotationCreatedPlotMemento>(createdClone);
    ASSERT_TRUE(createdCopy.hasAnnotation());
    EXPECT_NE(createdCopy.annotation().get(), annotation.get());
    // The clone's annotation is a new object of the same kind, equal in value to the original.
    EXPECT_EQ(dynamic_cast<const TextPlotAnnotation&>(*createdCopy.annotation()), *annotation);
    const auto& deletedCopy = dynamic_cast<const AnnotationDeletedPlotMemento&>(*deletedClone);
    EXPECT_NE(deletedCopy.annotation().get(), annotation.get());
    EXPECT_EQ(dynamic_cast<const TextPlotAnnotation&>(*deletedCopy.annotation()), *annotation);
    // Cloning added no owner of the original.
    EXPECT_EQ(annotation.use_count(), 3) << "the originals still share it";
}

TEST(PlotMementos, AnnotationSettingsAreSharedAndClonedAsTheirKind) {
    AnnotationChangedPlotMemento memento;
    EXPECT_FALSE(memento.hasParams());
    // Cloning a memento without parameters gives one without parameters.
    EXPECT_FALSE(as<AnnotationChangedPlotMemento>(memento.clone()).hasParams());

    auto params = std::make_shared<TextPlotAnnotationParams>();
    params->text("Fold axis");
    memento.params(params);
    // Setting the parameters stores the given pointer itself.
    EXPECT_EQ(memento.params().get(), params.get());

    const auto clone = memento.clone();
    const auto& copy = as<AnnotationChangedPlotMemento>(clone);
    ASSERT_TRUE(copy.hasParams());
    EXPECT_NE(copy.params().get(), params.get());
    // The clone's parameters keep their dynamic type, so their text can be read back.
    const auto* text = dynamic_cast<const TextPlotAnnotationParams*>(copy.params().get());
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "Fold axis");
}

TEST(PlotMementos, MovedAnnotationPositions) {
    AnnotationMovedPlotMemento memento;
    // Both positions start at (0, 0) before they are set.
    EXPECT_EQ(memento.newPosition(), AnnotationMovedPlotMemento::Point(0.0f, 0.0f));
    EXPECT_EQ(memento.originalPosition(), AnnotationMovedPlotMemento::Point(0.0f, 0.0f));
    memento.newPosition({4.0f, 5.0f});
    memento.originalPosition({1.0f, 2.0f});
    const auto clone = memento.clone();
    EXPECT_EQ(as<AnnotationMovedPlotMemento>(clone).newPosition(),
              AnnotationMovedPlotMemento::Point(4.0f, 5.0f));
    EXPECT_EQ(as<AnnotationMovedPlotMemento>(clone).originalPosition(),
              AnnotationMovedPlotMemento::Point(1.0f, 2.0f));
}

TEST(PlotMementos, DecorationCopiesReferToTheSameDecorations) {
    auto plot = testSupport::makePopulatedTestPlot();
    DecorationChangedPlotMemento memento;
    plot->decorate({std::make_shared<testSupport::TestDecoration>("cone C")}, &memento);
    const auto clone = memento.clone();
    const auto& copy = as<DecorationChangedPlotMemento>(clone);
    // The clone lists the same decoration objects as the memento, pointer for pointer and in the
    // same order.
    ASSERT_EQ(copy.decorations().size(), 2u);
    auto original = memento.decorations().begin();
    for (const auto& decoration : copy.decorations())
        EXPECT_EQ(decoration.get(), (original++)->get());
}

TEST(PlotMementos, OverlayLayerIsCopied) {
    auto plot = testSupport::makePopulatedTestPlot();
    OverlaysChangedPlotMemento memento;
    plot->clearOverlays(&memento);
    EXPECT_EQ(memento.overlays().size(), 2u);
    // The clone's overlay layer is equal in value to the memento's.
    EXPECT_EQ(as<OverlaysChangedPlotMemento>(memento.clone()).overlays(), memento.overlays());
}

TEST(PlotMementos, StyleMementoCopiesParametersStateAndSnapshots) {
    auto plot = testSupport::makePopulatedTestPlot();
    // The plot is put in a non-default state, so that resetting it records this state as the
    // earlier one.
    plot->plotState().set(PlotState::Hemisphere_Changed);
    StyleChangedPlotMemento memento;
    testSupport::TestPlotParams params = plot->plotParams();
    // 11 is the new value. The memento keeps the earlier parameters, whose value of 4 the clone
    // shows further down.
    params.kindSetting = 11;
    plot->plotParams(params, &memento);
    // Resetting the state through the same memento adds the earlier state, Hemisphere_Changed, to
    // it.
    plot->setPlotState(PlotState(), &memento);

    const auto clone = memento.clone();
    const auto& copy = as<StyleChangedPlotMemento>(clone);
    ASSERT_TRUE(copy.params());
    // The clone's parameters are a separate object.
    EXPECT_NE(copy.params().get(), memento.params().get());
    EXPECT_EQ(dynamic_cast<testSupport::TestPlotParams&>(*copy.params()).kindSetting, 4);
    EXPECT_EQ(copy.state().get(), PlotState::Hemisphere_Changed);
    EXPECT_EQ(copy.numData(), memento.numData());
    EXPECT_EQ(*copy.planes(), *memento.planes());
    // The style memento snapshots the data layers, but not the overlays.
    EXPECT_FALSE(copy.overlays());

    // The parameters part alone copies as a parameters memento.
    ParamsChangedPlotMemento empty;
    // Cloning an empty parameters memento gives one with no parameters.
    EXPECT_FALSE(as<ParamsChangedPlotMemento>(empty.clone()).params());
}

TEST(PlotMementos, SelectedStylesStartEmpty) {
    SelectedStyleChangedPlotMemento memento;
    // A new memento has no selected styles, and neither does its clone.
    EXPECT_TRUE(memento.styles().empty());
    EXPECT_TRUE(as<SelectedStyleChangedPlotMemento>(memento.clone()).styles().empty());
}
