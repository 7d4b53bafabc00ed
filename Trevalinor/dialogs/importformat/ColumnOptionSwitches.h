#pragma once

// Sets or clears one switch of a set of column options, as a check box says.

#include "tlCore/files/kxIEColumnOptions.h"

inline void SwitchIEOption(kxCore::kxIEColumnOptions& columns,
                           kxCore::kxIEColumnOptions::IE_Option option, bool on) {
    if (on)
        columns.setIEOption(option);
    else
        columns.unsetIEOption(option);
}

inline void SwitchColumnOption(kxCore::kxIEColumnOptions& columns,
                               ornShared::ieColumnOptions::Column_Option option, bool on) {
    if (on)
        columns.setColumnOption(option);
    else
        columns.unsetColumnOption(option);
}
