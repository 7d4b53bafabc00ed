#pragma once

// Shared steps of the tests of typed text, saving and exporting: a main
// window with the program's client, lines of column text, and the custom
// format dialog answered with the kinds of its first columns.

#include <string>
#include <vector>

#include "Trevalinor/resources/CustomFormatIds.h"
#include "Trevalinor/resources/TextEntryIds.h"
#include "tests/Trevalinor/windows/DataWindowFixture.h"
#include "tests/support/gui/Driver.h"
#include "tlCore/files/kxIEDataTypeOptions.h"

namespace textEntryTest {

// Lines "strike<TAB>dip" of planes with these strikes (dip 40).
inline std::string PlaneLines(const std::vector<int>& strikes) {
    std::string text;
    for (int strike : strikes) text += std::to_string(strike) + "\t40\n";
    return text;
}

// The custom format dialog: its first columns get these kinds, then steps
// adds what else the test does, then OK.
inline owl::testing::DialogScript& FormatColumns(owl::testing::Driver& driver,
                                                 const std::vector<kxCore::IE_Data_Type>& kinds) {
    owl::testing::DialogScript& steps = driver.ExpectDialog(CustomFormatIds::Dialog);
    for (std::size_t column = 0; column < kinds.size(); ++column)
        steps.Select(CustomFormatIds::Columns[column], kinds[column]);
    return steps;
}

using ClientWindowTest = dataWindowTest::WindowTest<TTalvioMDIClient>;

}  // namespace textEntryTest
