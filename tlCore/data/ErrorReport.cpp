/*
 * Fills one report entry in a single call; the unsigned line number is cast to the signed field.
 */
#include "tlCore/data/ErrorReport.h"

namespace kxCore {

void ErrorReport::Init(int code, unsigned int lineNumber, const char* lineText) {
    m_errorCode = code;
    m_lineNumber = static_cast<int>(lineNumber);
    m_lineBuffer = lineText != nullptr ? lineText : "";
}

}  // namespace kxCore
