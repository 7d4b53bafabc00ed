#pragma once

// A refused OK, as the analysis dialog tests script it.

#include "platform/owl/Window.h"
#include "tests/support/gui/Driver.h"

namespace widgetLook {

// Presses OK expecting a refusal: the dialog is seen still open after it
// (open tells), then cancelled.
inline void RefuseOk(owl::testing::DialogScript& script, bool& open) {
    script.Press(owl::IDOK)
        .Do([&open](owl::TWindow& w) { open = w.IsWindow(); })
        .Press(owl::IDCANCEL);
}

}  // namespace widgetLook
