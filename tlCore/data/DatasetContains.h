#pragma once

#include "ornShared/MaskedBase.h"

namespace kxCore {

// The kinds of data that a dataset or a selection of data turned out to hold.
class DatasetContains : public ornShared::MaskedBase<unsigned int> {
public:
    static constexpr unsigned int Faults = 0x1;
    static constexpr unsigned int Lines = 0x10;
    static constexpr unsigned int Planes = 0x100;
    static constexpr unsigned int Lineations = 0x1000;  // slip lines of faults
    static constexpr unsigned int Special = 0x10000;

    DatasetContains() = default;
    explicit DatasetContains(unsigned int mask) : MaskedBase(mask) {}

    void setHasFaults() { set(Faults); }
    void setHasLines() { set(Lines); }
    void setHasPlanes() { set(Planes); }
    void setHasLineations() { set(Lineations); }
    void setHasSpecial() { set(Special); }

    bool getHasFaults() const { return has(Faults); }
    bool getHasLines() const { return has(Lines); }
    bool getHasPlanes() const { return has(Planes); }
    bool getHasLineations() const { return has(Lineations); }
    bool getHasSpecial() const { return has(Special); }

    bool hasData() const { return good(); }
};

}  // namespace kxCore
