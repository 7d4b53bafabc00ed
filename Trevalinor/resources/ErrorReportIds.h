#pragma once

// Dialog 951 "Error Report": the lines an import could not read, to be
// corrected and read again. Its buffer and buttons are the text entry's
// (TextEntryIds.h).
namespace ErrorReportIds {
constexpr int Dialog = 951;
constexpr int FileName = 301, ErrorCount = 954;
constexpr int FileLabel = 6090, CountLabel = 6091, Note = 6092;
}  // namespace ErrorReportIds
