/*
 * Tests that WhatToPlot keeps each plotting choice in its own bit of flags(), that clearing one
 * choice leaves the other bits as they were, and that equality, copy, assignment and reset all
 * take in the flag bits together with the types() object.
 */
#include <gtest/gtest.h>

#include "tlCore/plots/WhatToPlot.h"

using kxCore::WhatToPlot;

TEST(WhatToPlot, EachAccessorOwnsOneBit) {
    struct Row {
        unsigned int bit;
        bool (WhatToPlot::*get)() const;
        void (WhatToPlot::*set)(bool);
    };
    // Each row pairs a mask with a getter and setter, called through member-function pointers; a
    // fresh object starts at flags 0, so set(true) must give exactly the row's bit (e.g. 0x40 for
    // poles to faults) and set(false) must return flags to 0.
    const Row rows[] = {
        {0x1, &WhatToPlot::getPlotByAttribute, &WhatToPlot::setPlotByAttribute},
        {0x2, &WhatToPlot::getPlotByStation, &WhatToPlot::setPlotByStation},
        {0x40, &WhatToPlot::getPlotPolesToFaults, &WhatToPlot::setPlotPolesToFaults},
        {0x80, &WhatToPlot::getPlotPolesToPlanes, &WhatToPlot::setPlotPolesToPlanes},
        {0x100, &WhatToPlot::getPlotDipDirFaults, &WhatToPlot::setPlotDipDirFaults},
        {0x200, &WhatToPlot::getPlotDipDirPlanes, &WhatToPlot::setPlotDipDirPlanes},
        {0x4000, &WhatToPlot::getQuickPlotAttribute, &WhatToPlot::setQuickPlotAttribute},
        {0x40000, &WhatToPlot::getQuickPlotStation, &WhatToPlot::setQuickPlotStation},
    };
    for (const Row& row : rows) {
        WhatToPlot what;
        EXPECT_FALSE((what.*row.get)());
        (what.*row.set)(true);
        EXPECT_TRUE((what.*row.get)());
        EXPECT_EQ(what.flags(), row.bit);
        (what.*row.set)(false);
        EXPECT_EQ(what.flags(), 0u);
    }
}

TEST(WhatToPlot, ClearingOneBitKeepsTheOthers) {
    WhatToPlot what;
    what.setPlotPolesToPlanes(true);
    what.setPlotDipDirPlanes(true);
    what.setPlotPolesToPlanes(false);
    // 0x80 and 0x200 are set, then 0x80 is cleared, so only 0x200 may remain.
    EXPECT_EQ(what.flags(), 0x200u);
}

TEST(WhatToPlot, EqualityCoversBitsTypesAndCollectorFlags) {
    WhatToPlot a;
    a.setPlotByStation(true);
    a.types().planes(true);
    WhatToPlot b(a);
    EXPECT_EQ(a, b);
    b.types().lineations(true);
    EXPECT_NE(a, b);
    b = a;
    EXPECT_EQ(a, b);
    b.types().faults(true);
    EXPECT_NE(a, b);

    // reset() must also clear the special flag and empty the types list, not only the bits.
    a.types().special(true);
    a.reset();
    EXPECT_EQ(a, WhatToPlot());
    EXPECT_FALSE(a.types().special());
    EXPECT_TRUE(a.types().types().empty());
}
