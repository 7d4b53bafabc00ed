#pragma once

#include <string>

#include "ornShared/ieColumnOptions.h"

namespace ornShared {

// The delimiters chosen for an import or export and a line buffer; the base of
// the text parser and of the writers' handlers.
class IEHandler {
public:
    explicit IEHandler(const ieColumnOptions& options);
    virtual ~IEHandler();
    IEHandler(const IEHandler&) = default;
    IEHandler& operator=(const IEHandler&) = default;

    // True when c is one of the selected delimiters.
    bool isDelim(char c) const;

protected:
    void init(const ieColumnOptions& options);
    void reset();
    void resetBuffers();

    static constexpr int Num_Slots = ieColumnOptions::Max_Num_Column_Delims;

    bool m_slotUsed[Num_Slots];
    char m_delims[Num_Slots];
    std::string m_buffer;
};

}  // namespace ornShared
