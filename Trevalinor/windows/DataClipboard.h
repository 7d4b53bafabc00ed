#pragma once

// DataClipboard: the mark a copy of data rows leaves under the program's own
// clipboard format. The rows themselves travel through the core's scratch
// file, which only this program instance can read and which holds only its
// last copy; so the mark names the instance and the copy: the marker text
// "Trevalinor Binary Data", a NUL, then "<instance> <copy>". A paste takes
// the rows from the scratch file only when the mark names this instance's
// copy that the file holds; otherwise (another instance's copy, a copy whose
// file was replaced since) the clipboard's text is what there is to paste.

#include <string>

namespace DataClipboard {

constexpr const char* Marker_Text = "Trevalinor Binary Data";

// A copy is about to replace the scratch file: no copy is held until
// CopyWritten.
void CopyStarting();
// The scratch file now holds a new copy; its number.
unsigned long CopyWritten();
// The mark of a copy of this instance.
std::string Mark(unsigned long copy);
// Whether mark (as read from the clipboard, whatever its length) names the
// copy the scratch file holds.
bool MarksHeldCopy(const std::string& mark);

}  // namespace DataClipboard
