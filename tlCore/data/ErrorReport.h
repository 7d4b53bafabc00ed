#pragma once

#include <string>

namespace kxCore {

// One faulty input line of an import: its code, its number and its text.
class ErrorReport {
public:
    ErrorReport() = default;
    ErrorReport(const ErrorReport&) = default;
    ErrorReport& operator=(const ErrorReport&) = default;
    ~ErrorReport() = default;

    int GetErrorCode() const { return m_errorCode; }
    int GetLineNumber() const { return m_lineNumber; }
    const std::string& GetLineBuffer() const { return m_lineBuffer; }
    void SetErrorCode(int code) { m_errorCode = code; }
    void SetLineNumber(int lineNumber) { m_lineNumber = lineNumber; }
    void SetLineBuffer(const std::string& text) { m_lineBuffer = text; }

    // Sets all three; a null text counts as an empty line.
    void Init(int code, unsigned int lineNumber, const char* lineText);

private:
    int m_errorCode = 1;
    int m_lineNumber = 0;
    std::string m_lineBuffer;
};

}  // namespace kxCore
