/*
 * Loads the core's labels of the import and export data types from a fixed table into the base's
 * label list when an object is built. The table is in IE_Data_Type order, so a label's index is
 * its type's value. Copies and clones take the source's labels through the base's copy, without
 * reloading the table.
 */
#include "tlCore/files/kxIEDataTypeOptions.h"

#include <iterator>

namespace kxCore {

namespace {

// In IE_Data_Type order.
constexpr const char* labels[Num_IE_Data_Types] = {
    "Null",  "Attr1",  "Attr2",  "Attr3", "Attr4", "Comment", "Type",
    "Dip",   "DipDir", "Plunge", "Rake",  "Slip",  "Station", "Strike",
    "Trend", "XLoc",   "YLoc",   "ZLoc",  "MD",    "#",       "Magnitude"};

}  // namespace

kxIEDataTypeOptions::kxIEDataTypeOptions() {
    initDataTypeStrings();
}

kxIEDataTypeOptions::kxIEDataTypeOptions(const kxIEDataTypeOptions& other)
    : ornShared::ieDataTypeOptions(other) {}

kxIEDataTypeOptions& kxIEDataTypeOptions::operator=(const kxIEDataTypeOptions& other) {
    ornShared::ieDataTypeOptions::operator=(other);
    return *this;
}

kxIEDataTypeOptions::~kxIEDataTypeOptions() = default;

bool kxIEDataTypeOptions::initDataTypeStrings() {
    // assign replaces whatever labels were there, so a second call still leaves the 21 of the
    // table; "Strike", for one, sits at index 13, the value of IE_Strike.
    m_labels.assign(std::begin(labels), std::end(labels));
    return true;
}

std::unique_ptr<ornShared::ieDataTypeOptions> kxIEDataTypeOptions::clone() const {
    return std::make_unique<kxIEDataTypeOptions>(*this);
}

std::shared_ptr<ornShared::ieDataTypeOptions> kxIEDataTypeOptions::cloneShared() const {
    return std::make_shared<kxIEDataTypeOptions>(*this);
}

}  // namespace kxCore
