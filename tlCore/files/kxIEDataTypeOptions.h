#pragma once

#include <memory>

#include "ornShared/ieDataTypeOptions.h"

namespace kxCore {

// The data types a column of an import or export can carry; each value is the index
// of its label in kxIEDataTypeOptions.
enum IE_Data_Type : int {
    IE_Null = 0,  // a column that is read and ignored
    IE_Attr1 = 1,
    IE_Attr2 = 2,
    IE_Attr3 = 3,
    IE_Attr4 = 4,
    IE_Comment = 5,
    IE_Type = 6,
    IE_Dip = 7,
    IE_DipDir = 8,
    IE_Plunge = 9,
    IE_Rake = 10,
    IE_Slip = 11,
    IE_Station = 12,
    IE_Strike = 13,
    IE_Trend = 14,
    IE_XLoc = 15,
    IE_YLoc = 16,
    IE_ZLoc = 17,
    IE_MD = 18,
    IE_Row_Number = 19,  // "#": the running number of a written row
    IE_Magnitude = 20,
    Num_IE_Data_Types = 21
};

// The core's labels of the data types: "Null", "Attr1" ... "Magnitude".
class kxIEDataTypeOptions : public ornShared::ieDataTypeOptions {
public:
    kxIEDataTypeOptions();
    kxIEDataTypeOptions(const kxIEDataTypeOptions& other);
    kxIEDataTypeOptions& operator=(const kxIEDataTypeOptions& other);
    ~kxIEDataTypeOptions() override;

    // Replaces any earlier labels by the 21 labels of IE_Data_Type.
    bool initDataTypeStrings() override;

    std::unique_ptr<ornShared::ieDataTypeOptions> clone() const override;
    std::shared_ptr<ornShared::ieDataTypeOptions> cloneShared() const override;
};

}  // namespace kxCore
