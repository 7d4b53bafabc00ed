/*
 * Checks that InteractivePlotParams starts from the generic plot defaults plus three flags of its
 * own. It also checks that copy, assignment and equality cover both the base fields and the
 * derived fields. Finally it checks that clones made through the base keep their derived type and
 * can be destroyed through a base pointer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

#include "tlCore/plots/GenericBasePlotParams.h"
#include "tlCore/plots/InteractivePlotParams.h"

using kxCore::GenericBasePlotParams;
using kxCore::InteractivePlotParams;
using ornGraphics::RGBColor;

TEST(InteractivePlotParams, Defaults) {
    const GenericBasePlotParams generic;
    EXPECT_EQ(generic.getColor(), RGBColor(255, 0, 0));
    EXPECT_EQ(generic.getStyle().getStyle(), ornGraphics::Style_Solid);
    EXPECT_EQ(generic.getSize(), ornGraphics::Size_5);
    EXPECT_EQ(generic.getSymbol(), ornGraphics::Symbol_X);
    EXPECT_EQ(generic.getType(), kxCore::Plot_Line);

    const InteractivePlotParams interactive;
    // The slice to the base must equal a plain GenericBasePlotParams, so the derived class adds no
    // defaults of its own to the shared fields.
    EXPECT_EQ(static_cast<const GenericBasePlotParams&>(interactive), generic);
    EXPECT_TRUE(interactive.getAddToPlot());
    EXPECT_TRUE(interactive.getIsGreatCircle());
    EXPECT_FALSE(interactive.getAddToDataset());
}

TEST(InteractivePlotParams, CopyAndEquality) {
    InteractivePlotParams a;
    a.setColor(RGBColor(1, 2, 3));
    a.setType(kxCore::Plot_Special);
    a.setAddToDataset(true);
    InteractivePlotParams b(a);
    EXPECT_EQ(a, b);
    // isGreatCircle belongs to the derived class, while symbol (changed later) belongs to the
    // base, so the comparison must cover both parts.
    b.setIsGreatCircle(false);
    EXPECT_NE(a, b);
    b = a;
    EXPECT_EQ(a, b);
    b.setSymbol(ornGraphics::Symbol_Cross);
    EXPECT_NE(a, b);
}

// Clones are owned through the base: without a virtual destructor there,
// destroying one is undefined (AddressSanitizer reports a bad free).
TEST(InteractivePlotParams, ClonesAreDestroyedThroughTheBase) {
    EXPECT_TRUE(std::has_virtual_destructor_v<GenericBasePlotParams>);
    InteractivePlotParams source;
    source.setAddToPlot(false);
    std::unique_ptr<GenericBasePlotParams> copy = source.clone();
    const auto* interactive = dynamic_cast<const InteractivePlotParams*>(copy.get());
    ASSERT_NE(interactive, nullptr);
    EXPECT_EQ(*interactive, source);
    copy.reset();

    const std::shared_ptr<GenericBasePlotParams> shared = source.cloneShared();
    // A dynamic_cast to a reference throws std::bad_cast on a wrong type, so a clone of the wrong
    // type fails the test rather than reading through null.
    EXPECT_FALSE(dynamic_cast<const InteractivePlotParams&>(*shared).getAddToPlot());
}
