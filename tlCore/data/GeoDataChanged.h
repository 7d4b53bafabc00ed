/*
 * Names one bit per datum field for the change masks that edits carry; GeoDataParams::setChanged
 * sets a bit for each field that differs between two parameter sets.
 */
#pragma once

#include "ornShared/MaskedBase.h"

namespace kxCore {

// The fields of one datum that an edit changed, one bit per field.
class GeoDataChanged : public ornShared::MaskedBase<unsigned int> {
public:
    static constexpr unsigned int Strike = 0x1;
    static constexpr unsigned int Dip = 0x2;
    static constexpr unsigned int Rake = 0x4;
    static constexpr unsigned int Trend = 0x8;
    static constexpr unsigned int Plunge = 0x10;
    static constexpr unsigned int Slip = 0x20;
    static constexpr unsigned int Type = 0x40;
    static constexpr unsigned int X = 0x80;
    static constexpr unsigned int Y = 0x100;
    static constexpr unsigned int Z = 0x200;
    static constexpr unsigned int Station = 0x400;
    static constexpr unsigned int Comment = 0x800;
    static constexpr unsigned int Attributes = 0x1000;
    // No name here uses bit 0x2000; MD takes 0x4000.
    static constexpr unsigned int MD = 0x4000;
    static constexpr unsigned int WellAz = 0x8000;
    static constexpr unsigned int WellPl = 0x10000;
    static constexpr unsigned int Magnitude = 0x20000;

    // Not explicit, so a plain mask such as Strike | Dip converts to a GeoDataChanged; the default
    // 0 means nothing changed.
    GeoDataChanged(unsigned int mask = 0) : MaskedBase<unsigned int>(mask) {}
};

}  // namespace kxCore
