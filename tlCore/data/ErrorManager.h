#pragma once

#include <string>

#include "ornShared/Singleton.h"
#include "ornShared/ornErrorTable.h"
#include "tlCore/data/ErrorCodes.h"
#include "tlCore/data/ErrorReport.h"

namespace kxCore {

// The central error table (the codes of ErrorCodes.h) and the one path by which the
// core shows messages and asks questions: the "Message" service of ornGui.
// Also collects the per-line problems of an import into a bounded report.
class ErrorManager : public ornShared::Singleton<ErrorManager>,
                     public ornShared::ornErrorTable<int> {
public:
    static constexpr unsigned int Max_Reported_Errors = 250;

    // Empties the report text; the entry count stays.
    void initializeErrorHandler();
    // Empties the report text and sets the entry count to 0.
    void resetErrorHandler();
    bool errorsOccurred() const { return m_errorCount != 0; }
    unsigned int errorCount() const { return m_errorCount; }
    const std::string& errorReportBuffer() const { return m_reportBuffer; }
    // Only codes below the table stop an import.
    bool isFatal(int code) const { return code < Error_Code::Lowest_Nonfatal; }
    // Appends one entry: the line, "<Line n> :" and the code's message; past
    // 250 entries one terminating line instead.
    void reportError(ErrorReport& report);

private:
    friend class ornShared::Singleton<ErrorManager>;

    ErrorManager();
    ~ErrorManager() override;

    void initErrorTables();

    void notifyImpl(const std::string& title, const std::string& message,
                    const std::string& buttons) const override;
    int queryImpl(const std::string& title, const std::string& message,
                  const std::string& buttons) const override;

    unsigned int m_errorCount = 0;
    std::string m_reportBuffer;
    bool m_reportTerminated = false;
};

}  // namespace kxCore
