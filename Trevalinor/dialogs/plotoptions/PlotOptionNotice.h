#pragma once

// How a plot-type option page tells the MDI client that it applied: the
// command (CM_APPLYROSE, CM_APPLYSTEREO or CM_APPLYTANGENT) goes to the
// application's main window, which passes it on to the client; without a
// main window (a sheet run on its own) it goes to the sheet's parent. The
// client has acted on it when this returns.

namespace owl {
class TPropertyPage;
}

void SendApplyNotice(owl::TPropertyPage& page, int command);
