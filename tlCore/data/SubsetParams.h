#pragma once

#include <string>
#include <vector>

#include "ornShared/MaskedBase.h"
#include "ornShared/Range.h"
#include "tlCore/data/AttrGroup.h"

namespace kxCore {

// The criteria of a subset, as the "Select Subset" dialog edits them in
// place. The mask holds the chosen range criteria; a range criterion takes
// effect only when its group switch is on as well. The attribute and
// station criteria have only their switch. Intervals are closed. A strike
// or trend range whose first bound is the higher (350, 10) is the arc through
// north; any other range given high to low means the same as low to high.
class SubsetParams : public ornShared::MaskedBase<unsigned int> {
public:
    enum Subset_Criteria : unsigned int {
        Plane_Strike = 0x1,
        Plane_Dip = 0x10,
        X_Location = 0x20,
        Line_Trend = 0x100,
        Y_Location = 0x200,
        Line_Plunge = 0x1000,
        Z_Location = 0x2000,
        Fault_Strike = 0x10000,
        Measured_Depth = 0x20000,
        Fault_Dip = 0x100000,
        Fault_Rake = 0x1000000,
        Fault_Slip = 0x10000000
    };

    SubsetParams();
    SubsetParams(const SubsetParams& other) = default;
    SubsetParams& operator=(const SubsetParams& other) = default;
    ~SubsetParams() = default;

    // Station names compare as sets; reals exactly.
    bool operator==(const SubsetParams& other) const;
    bool operator!=(const SubsetParams& other) const { return !(*this == other); }

    bool getCriteria(Subset_Criteria criterion) const { return has(criterion); }
    // Only the mask: intervals, switches, names and masks stay.
    void resetCriteria() { reset(); }

    std::vector<std::string> stations;
    bool selectFaults = false;
    bool selectLines = false;
    bool selectPlanes = false;
    bool selectAttributes = false;
    bool selectStations = false;
    bool selectX = false;
    bool selectY = false;
    bool selectZ = false;
    bool selectMD = false;
    // Kept and compared with the criteria; the subset does not read it.
    bool selectReserved = false;
    ornShared::Range<int> planeStrike{-1, -1};
    ornShared::Range<int> planeDip{-1, -1};
    ornShared::Range<int> faultRake{-1, -1};
    ornShared::Range<int> lineTrend{-1, -1};
    ornShared::Range<int> linePlunge{-1, -1};
    ornShared::Range<int> faultStrike{-1, -1};
    ornShared::Range<int> faultDip{-1, -1};
    ornShared::Range<double> xRange{0.0, 0.0};
    ornShared::Range<double> yRange{0.0, 0.0};
    ornShared::Range<double> zRange{0.0, 0.0};
    ornShared::Range<double> mdRange{0.0, 0.0};
    // Kept and compared with the criteria; the subset does not read it.
    ornShared::Range<double> reservedRange{0.0, 0.0};
    // Bad_Attr_Mask: no attribute to select by.
    unsigned int attributeMask = Bad_Attr_Mask;
    unsigned char slipMask = 0;
    bool createNew = true;
};

}  // namespace kxCore
