#pragma once

// Reading a dialog's controls from a test, as a person would see them: the
// text an edit, label, combo or button shows, whether a button is checked or
// a control enabled or shown, and the entries (or the selected entries) of a
// list or combo. A control that does not exist reads as empty, unchecked,
// disabled and hidden (and fails the test).

#include <string>
#include <vector>

#include "platform/owl/Color.h"

namespace owl {
class TWindow;
}

namespace owl::testing {

std::string ControlText(owl::TWindow& window, int id);
bool IsChecked(owl::TWindow& window, int id);
bool IsEnabled(owl::TWindow& window, int id);
// Shown when its window is: a page or dialog not yet on screen still tells.
bool IsVisible(owl::TWindow& window, int id);
std::vector<std::string> ListEntries(owl::TWindow& window, int id);
std::vector<std::string> SelectedEntries(owl::TWindow& window, int id);
// The colour a control shows just inside its top-left corner, as drawn now
// (a colour swatch's colour, or its dialog's background where it shows none).
owl::TColor ShownColour(owl::TWindow& window, int id);

}  // namespace owl::testing
