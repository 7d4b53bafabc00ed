#pragma once

// Gives an MDI child the activation again after a modal sheet, dialog or
// drag, as the user's click would (WM_MDIACTIVATE to the client). A child
// that has no window yet is left alone.

namespace owl {
class TMDIClient;
class TWindow;
}  // namespace owl

void ActivateMDIChild(owl::TMDIClient& client, owl::TWindow& child);
