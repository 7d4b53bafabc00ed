#pragma once

// Reading a dialog's controls from a test, as a person would see them: the
// text an edit, label, combo or button shows, whether a button is checked or
// a control enabled, and the entries of a list or combo. A control that does
// not exist reads as empty, unchecked and disabled (and fails the test).

#include <string>
#include <vector>

namespace owl {
class TWindow;
}

namespace owl::testing {

std::string ControlText(owl::TWindow& window, int id);
bool IsChecked(owl::TWindow& window, int id);
bool IsEnabled(owl::TWindow& window, int id);
std::vector<std::string> ListEntries(owl::TWindow& window, int id);

}  // namespace owl::testing
