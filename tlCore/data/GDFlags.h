#pragma once

namespace kxCore {

// The flag word of a datum's records: bits 0 to 6 below, bits 7 to 15 the
// length of the attached comment.
struct GDFlags {
    static constexpr unsigned short Comment = 0x1;
    static constexpr unsigned short Attributes = 0x2;
    static constexpr unsigned short Station = 0x4;
    static constexpr unsigned short CWSlip = 0x8;
    static constexpr unsigned short CCWSlip = 0x10;
    static constexpr unsigned short SlipInStrikeDirection = 0x20;
    static constexpr unsigned short SlipSet = 0x40;
    static constexpr unsigned int Comment_Size_Shift = 7;
    static constexpr unsigned short Comment_Size_Field = 0xFF80;
};

}  // namespace kxCore
