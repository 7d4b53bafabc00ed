#pragma once

namespace kxCore {

// One request to sort a dataset: by the field of a kxDefaultPropertyList key,
// or back to the order of entry. Without useDirection the key's remembered
// direction is used, so repeated requests alternate.
struct SortByField {
    // The keys that sort something; any other key leaves the order alone.
    enum Sort_Key : unsigned int {
        Sort_Comment = 5,
        Sort_Type = 6,
        Sort_Dip = 7,
        Sort_DipDir = 8,
        Sort_Plunge = 9,
        Sort_Rake = 10,
        Sort_Slip = 11,
        Sort_Station = 12,
        Sort_Strike = 13,
        Sort_Trend = 14,
        Sort_XLoc = 15,
        Sort_YLoc = 16,
        Sort_ZLoc = 17,
        Sort_MD = 18,
        Sort_Id = 19,
        Sort_Magnitude = 20
    };

    bool ascending = true;
    bool originalOrder = false;
    unsigned int key = 0;
    bool useDirection = false;
};

}  // namespace kxCore
