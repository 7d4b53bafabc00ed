/*
 * Turns the delimiter options into delimiter characters held in slots filled in a fixed order, and
 * keeps a line buffer for the derived classes. init starts from reset, so new options replace
 * earlier ones.
 */
#include "ornShared/IEHandler.h"

#include "ornShared/ornIEConstants.h"

namespace ornShared {

IEHandler::IEHandler(const ieColumnOptions& options) : m_slotUsed{}, m_delims{} {
    init(options);
}

IEHandler::~IEHandler() = default;

void IEHandler::init(const ieColumnOptions& options) {
    reset();
    struct Entry {
        ieColumnOptions::Column_Delim delim;
        char c;
    };
    // The fixed order in which selected delimiters take the slots.
    static constexpr Entry order[] = {
        {ieColumnOptions::Tab_Delim, ornIEConstants::Tab_Delim_Char},
        {ieColumnOptions::Space_Delim, ornIEConstants::Space_Delim_Char},
        {ieColumnOptions::Comma_Delim, ornIEConstants::Comma_Delim_Char},
        {ieColumnOptions::Colon_Delim, ornIEConstants::Colon_Delim_Char},
        {ieColumnOptions::Semicolon_Delim, ornIEConstants::Semicolon_Delim_Char},
        {ieColumnOptions::Period_Delim, ornIEConstants::Period_Delim_Char}};
    int next = 0;
    for (const Entry& entry : order) {
        if (!options.getColumnDelim(entry.delim)) continue;
        // Later slots repeat the last delimiter placed until they are needed.
        for (int slot = next; slot < Num_Slots; ++slot) m_delims[slot] = entry.c;
        m_slotUsed[next++] = true;
    }
}

void IEHandler::reset() {
    for (int slot = 0; slot < Num_Slots; ++slot) {
        m_slotUsed[slot] = false;
        m_delims[slot] = ornIEConstants::Null_Delim_Char;
    }
    resetBuffers();
}

void IEHandler::resetBuffers() {
    // Sized to Max_Long_Line_Size characters, all '0'.
    m_buffer.assign(ornIEConstants::Max_Long_Line_Size, '0');
}

bool IEHandler::isDelim(char c) const {
    // With nothing selected every slot holds Null_Delim_Char, and this early return keeps that
    // character from matching those slots.
    if (c == ornIEConstants::Null_Delim_Char) return false;
    for (char d : m_delims)
        if (d == c) return true;
    return false;
}

}  // namespace ornShared
