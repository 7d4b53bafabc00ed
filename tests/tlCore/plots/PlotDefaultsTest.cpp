/*
 * Pins the numbers behind the plot default constants and the values of the plot data type
 * enumerators, so that any change to them fails a test and names the constant involved.
 */
#include <gtest/gtest.h>

#include "tlCore/plots/PlotDataType.h"
#include "tlCore/plots/kxPlotDefaults.h"

using kxCore::kxPlotDefaults;

TEST(kxPlotDefaults, Constants) {
    // One table row per constant. The name is printed on failure, because all rows are checked in
    // a single loop.
    struct Row {
        const char* name;
        // Stored as a double so that integer and floating constants fit in one table. Whole
        // numbers this small convert to double exactly, so the equality check is exact.
        double value;
        double expected;
    };
    const Row rows[] = {
        {"Default_Plot_Half_Width", kxPlotDefaults::Default_Plot_Half_Width, 200},
        {"Default_Plot_Size", kxPlotDefaults::Default_Plot_Size, 400},
        {"Default_Plot_Window_Delta_X", kxPlotDefaults::Default_Plot_Window_Delta_X, 43},
        {"Default_Plot_Window_Delta_Y", kxPlotDefaults::Default_Plot_Window_Delta_Y, 48},
        {"Plot_Frame_Offset", kxPlotDefaults::Plot_Frame_Offset, 22},
        {"Max_Dip_For_Arc_Plot", kxPlotDefaults::Max_Dip_For_Arc_Plot, 87},
        {"Default_Line_Width", kxPlotDefaults::Default_Line_Width, 1},
        {"Default_Fault_Symbol", kxPlotDefaults::Default_Fault_Symbol, 2},
        {"Default_Highlight_Symbol", kxPlotDefaults::Default_Highlight_Symbol, 7},
        {"Default_Plane_Symbol", kxPlotDefaults::Default_Plane_Symbol, 6},
        {"Default_Line_Symbol", kxPlotDefaults::Default_Line_Symbol, 3},
        {"Default_Lineation_Symbol", kxPlotDefaults::Default_Lineation_Symbol, 0},
        {"Default_Special_Symbol", kxPlotDefaults::Default_Special_Symbol, 1},
        {"Default_Plot_Symbol_Size", kxPlotDefaults::Default_Plot_Symbol_Size, 3},
        {"Default_Larger_Plot_Symbol_Size", kxPlotDefaults::Default_Larger_Plot_Symbol_Size, 5},
        {"Default_Plot_Tick_Size", kxPlotDefaults::Default_Plot_Tick_Size, 5.0},
        {"Num_Valid_Plot_Symbols", kxPlotDefaults::Num_Valid_Plot_Symbols, 11},
        {"Num_Valid_Plot_Symbol_Sizes", kxPlotDefaults::Num_Valid_Plot_Symbol_Sizes, 10},
    };
    // The streamed name tells which row failed, since the loop itself gives no position.
    for (const Row& row : rows) EXPECT_EQ(row.value, row.expected) << row.name;
}

TEST(kxPlotDefaults, PlotDataTypeValues) {
    // Each enumerator is checked against its number, so reordering the enumeration or inserting
    // into it is caught.
    EXPECT_EQ(kxCore::Plot_Fault, 0);
    EXPECT_EQ(kxCore::Plot_Line, 1);
    EXPECT_EQ(kxCore::Plot_Lineation, 2);
    EXPECT_EQ(kxCore::Plot_Plane, 3);
    EXPECT_EQ(kxCore::Plot_Overlay, 4);
    EXPECT_EQ(kxCore::Plot_Special, 5);
}
