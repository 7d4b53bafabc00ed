/*
 * Helpers shared by the analyses' text output: a stream fixed to the C locale for result texts, a
 * label prefix for result comments, and an export file that opens on construction, takes one
 * report and then closes itself.
 */
#include "tlCore/analysis/AnalysisReport.h"

#include <locale>

#include "tlCore/analysis/AnalyzeParams.h"

namespace kxCore {

std::ostringstream AnalysisReport::textStream() {
    std::ostringstream out;
    // The classic locale writes numbers with a '.' decimal point and no digit grouping, so texts
    // match whatever locale the program runs in.
    out.imbue(std::locale::classic());
    return out;
}

std::string AnalysisReport::labelPrefix(const AnalyzeParams& params) {
    const std::string& label = params.getResultLabel();
    // A label "Set A" gives "Set A, "; an empty label gives an empty prefix, not a lone ", ".
    return label.empty() ? std::string() : label + ", ";
}

AnalysisExportFile::AnalysisExportFile(const AnalyzeParams& params) {
    // Set before opening so every later write already uses the C locale.
    m_file.imbue(std::locale::classic());
    const std::string& name = params.getExportFileName();
    // Without export, or without a name, the stream stays unopened and writes to it are dropped.
    if (!params.getExportToFile() || name.empty()) return;
    m_file.open(name, std::ios::out | std::ios::trunc);
}

AnalysisExportFile::~AnalysisExportFile() {
    close();
}

void AnalysisExportFile::writeReport(const std::string& text, const std::string& header,
                                     const std::string& rows) {
    if (!isOpen()) return;
    m_file << text << '\n' << header << '\n' << rows;
    // Closing here makes any second writeReport on the same object do nothing.
    close();
}

void AnalysisExportFile::close() {
    if (!isOpen()) return;
    m_file.flush();
    m_file.close();
}

}  // namespace kxCore
