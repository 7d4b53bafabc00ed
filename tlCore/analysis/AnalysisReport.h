#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace kxCore {

class AnalyzeParams;

// The reporting rules every analysis that writes text follows.
namespace AnalysisReport {

// A text stream for result texts and export rows: numbers in the C locale,
// whatever the user's locale.
std::ostringstream textStream();

// The label's prefix of a result datum's comment: the label and ", ", or
// nothing without a label.
std::string labelPrefix(const AnalyzeParams& params);

}  // namespace AnalysisReport

// The export file of an analysis: when the parameters ask for export to a file
// and name one, the file is created or emptied when this object is made (it is
// the user's own file, written where the user asked). What is written goes
// out in the C locale. A file that cannot be opened takes nothing, silently:
// file problems never change an analysis's result code.
class AnalysisExportFile {
public:
    explicit AnalysisExportFile(const AnalyzeParams& params);
    ~AnalysisExportFile();
    AnalysisExportFile(const AnalysisExportFile&) = delete;
    AnalysisExportFile& operator=(const AnalysisExportFile&) = delete;

    bool isOpen() const { return m_file.is_open(); }
    // The stream to write to; writes go nowhere while the file is not open.
    std::ostream& stream() { return m_file; }

    // The result text, a newline, the header line and the rows (each row a
    // complete line with its newline), then flushes and closes.
    void writeReport(const std::string& text, const std::string& header, const std::string& rows);
    // Flushes and closes; nothing when not open.
    void close();

private:
    std::ofstream m_file;
};

}  // namespace kxCore
